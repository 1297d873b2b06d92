#pragma once

#include "bauplan/Unterschied.h"
#include "term/Aufbau.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// A term text as a tree, as Lesen reads it, laid out in abstract units: one column per leaf, one
// row per level. Screen and paper draw the same layout, each at its own scale.
struct Baum {
    struct Knoten {
        // "Summe", "Differenz", "Produkt", "Quotient", "Potenz", "Gegenzahl", "Variable a",
        // "Zahl 3", in the language in use; "…" for parts left out.
        std::string name;
        std::string zeichen; // what is drawn: the operation's name, the operand, "…"
        Stelle stelle;       // in the text, without brackets; the parts' stretch for "…"
        std::vector<int> kinder;
        bool erledigt = false; // a slot holds this part built
        double x = 0;          // centre column
        int ebene = 0;         // row, 0 for the root

        bool operator==(const Knoten&) const = default;
    };
    std::vector<Knoten> knoten; // the root first, each node before its children
    double spalten = 0;         // columns the layout covers
    int ebenen = 0;             // rows the layout covers

    [[nodiscard]] bool Leer() const { return knoten.empty(); }
    bool operator==(const Baum&) const = default;
};

// The layout's units at full size, for screen pixels and SVG alike: a node is a box of
// KnotenBreite x KnotenHoehe centred in its column and row.
inline constexpr double SpaltenBreite = 84;
inline constexpr double EbenenHoehe = 52;
inline constexpr double KnotenBreite = 76;
inline constexpr double KnotenHoehe = 26;

// Nodes and rows of nodes drawn at most; beyond that, the parts of a node show as one "…" node
// (in one more row), so that a tree costs the same for any length of term and stays readable.
inline constexpr std::size_t HoechstensKnoten = 40;
inline constexpr int HoechstensEbenen = 6;

// A slot's term: its text and, where known, how it was built.
struct GebauterTerm {
    GebauterTerm(std::string_view text, const Aufbau* aufbau = nullptr)
        : text(text), aufbau(aufbau) {}
    GebauterTerm(const char* text) : GebauterTerm(std::string_view(text)) {}
    std::string_view text;
    const Aufbau* aufbau;
};

// The tree of text as Lesen reads it; a text Lesen does not read (empty, or past the planner's
// limits) gives an empty tree, or for a long one a single "…". A part of the text that equals, by
// structure, a part of one of the gebaute terms (as it was built, where known) is marked erledigt.
[[nodiscard]] Baum BaumAus(std::string_view text, const std::vector<GebauterTerm>& gebaute = {});
// The tree of a slot's term as it was built: ( n + v ) + u and n + ( v + u ) are two trees of
// "n + v + u". As BaumAus where the structure is not known.
[[nodiscard]] Baum BaumGebaut(const GebauterTerm& term);
// Whether the term was built otherwise than the task reads, where both are written alike.
[[nodiscard]] bool AndersGebaut(std::string_view aufgabe, const GebauterTerm& term);

// The tree view's four trees, in the order task, working term, first and second store: the task's
// with the parts the slots hold built marked, and each slot's as it was built.
[[nodiscard]] std::array<Baum, 4> Ansichtsbaeume(std::string_view aufgabe, const GebauterTerm& term,
                                                 const GebauterTerm& speicher1,
                                                 const GebauterTerm& speicher2);

// The node whose stretch is stelle, or the "…" that stands for it; -1 if none.
[[nodiscard]] int KnotenAn(const Baum& baum, Stelle stelle);

} // namespace quirlan
