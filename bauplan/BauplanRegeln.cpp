/*
 * Learns how the core brackets operands by running a TermStapel on sample slots. For each of the
 * seven marks, with and without a leading "-", it negates a slot and joins it with a plain "y" as
 * each side of each of the five operations, recording which results came out bracketed. The table
 * is built on the first call of Regeln and then kept. MarkenNummer and MarkeMitNummer convert
 * between a mark character and its index in Marken.
 */
#include "BauplanRegeln.h"

#include "term/Slot.h"
#include "term/TermStapel.h"

#include <algorithm>
#include <string>

namespace quirlan::bauplan {
namespace {

constexpr std::array<char, AnzahlMarken> Marken{Marke::Leer,      Marke::Minus,   Marke::Summe,
                                                Marke::Differenz, Marke::Produkt, Marke::Quotient,
                                                Marke::Potenz};

} // namespace

int MarkenNummer(char marke) {
    const auto* it = std::find(Marken.begin(), Marken.end(), marke);
    // A character not in Marken counts as blank, number 0.
    return it == Marken.end() ? MarkeLeer : static_cast<int>(it - Marken.begin());
}

namespace {

bool Beginnt(const std::string& text, const std::string& anfang) {
    return text.compare(0, anfang.size(), anfang) == 0;
}

// The core decides from an operand's mark and first character only, and each operand on its own.
Klammerregeln RegelnErfragen() {
    Klammerregeln regeln{};
    for (int a = 0; a < 5; ++a) {
        regeln.ergebnis[a] =
            static_cast<std::uint8_t>(MarkenNummer(Ergebnismarke(static_cast<Rechenart>(a))));
    }
    const Slot y{"y", Marke::Leer};
    for (int m = 0; m < AnzahlMarken; ++m) {
        for (const bool minus : {false, true}) {
            const Slot x{minus ? "-x" : "x", Marken[m]};
            // Mark number m sets bit m; seven marks fit in the uint8_t sets.
            const auto bit = static_cast<std::uint8_t>(1U << m);
            TermStapel st;
            st.Mem0 = x;
            st.Gegenzahl();
            // A bracketed negation shows as "-( " at the start of the result.
            if (Beginnt(st.Mem0.Text, "-( ")) {
                regeln.gegenzahl[minus] |= bit;
            }
            for (int a = 0; a < 5; ++a) {
                const auto art = static_cast<Rechenart>(a);
                // The stack is reset before each join so that no earlier result stays in a slot.
                st = {};
                st.Mem1 = x;
                st.Mem0 = y;
                st.Verknuepfen(art);
                // x sits in Mem1 and the plain "y" in Mem0; a result starting "( " means x was
                // bracketed.
                if (Beginnt(st.Mem0.Text, "( ")) {
                    regeln.links[a][minus] |= bit;
                }
                st = {};
                st.Mem1 = y;
                st.Mem0 = x;
                st.Verknuepfen(art);
                // With x now in Mem0, a closing bracket at the end can only belong to x, since "y"
                // is never bracketed.
                if (st.Mem0.Text.back() == ')') {
                    regeln.rechts[a][minus] |= bit;
                }
            }
        }
    }
    return regeln;
}

} // namespace

char MarkeMitNummer(int nummer) {
    return Marken[static_cast<std::size_t>(nummer)];
}

const Klammerregeln& Regeln() {
    // Built once, on the first call; later calls return the same table.
    static const Klammerregeln regeln = RegelnErfragen();
    return regeln;
}

} // namespace quirlan::bauplan
