// Internal to the build planner: the cheapest build from the empty stack, found by a table over
// the stretches of the text, shorter ones first. Its time grows with the ways of splitting the
// stretches, at most with the cube of the text's length.
#pragma once

#include "Bauplan.h"
#include "BauplanText.h"

#include <memory>
#include <optional>
#include <string_view>
#include <variant>

namespace quirlan::bauplan {

struct Tabellenergebnis {
    bool geschrieben = false;    // some build writes this text, given slots enough
    std::optional<Bauplan> plan; // the cheapest one on the three slots
};

// The filled table of a text, asked node by node: how a part of the text is built on its own,
// with one, two or three slots free (two terms, one or none waiting below it).
class Bautabelle {
public:
    // The table keeps a reference to the text, which must outlive it.
    explicit Bautabelle(const Gliederung& text);
    ~Bautabelle();
    Bautabelle(const Bautabelle&) = delete;
    Bautabelle& operator=(const Bautabelle&) = delete;

    // The cheapest build of the whole text on the three slots.
    [[nodiscard]] Tabellenergebnis Ergebnis() const;
    // What the cheapest build of the node of [von, bis) with this mark number (BauplanRegeln)
    // costs, built with raum slots free: its exchanges, and then its joins that group otherwise
    // than the text reads; nullopt when it cannot be built so.
    struct Kosten {
        int tausche;
        int abweichungen;
    };
    [[nodiscard]] std::optional<Kosten> Baukosten(int von, int bis, int marke, int raum) const;
    // Appends such a cheapest build; only for a node Baukosten answers.
    void Bauen(int von, int bis, int marke, int raum, Bauplan& plan) const;

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};

// Planen for a text already read, handing on the table it fills: tabelle holds it when the text
// got that far (within the limits and written by some build).
[[nodiscard]] Planung PlanenGelesen(std::string_view text,
                                    const std::variant<Gliederung, Fremd, Ungepaart>& gelesen,
                                    std::optional<Bautabelle>& tabelle);

} // namespace quirlan::bauplan
