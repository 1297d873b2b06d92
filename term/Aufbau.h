#pragma once

#include "Rechenart.h"
#include "TermStapel.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace quirlan {

// How a slot's term was built: its parts as the actions made them, each with its stretch in the
// slot's text. Two builds may write one text ("n + v + u" from ( n + v ) + u and from
// n + ( v + u )); the text alone does not tell which.
struct Aufbau {
    enum class Art : unsigned char { Operand, Gegenzahl, Verknuepfung };
    struct Teil {
        Art art = Art::Operand;
        Rechenart rechenart = Rechenart::Summe; // for Verknuepfung
        std::size_t von = 0;                    // the part in the slot's text, [von, bis)
        std::size_t bis = 0;
        std::size_t klammerVon = 0; // the same with the brackets an operation set around it
        std::size_t klammerBis = 0;
        int links = -1; // the negated part, or the left part
        int rechts = -1;

        bool operator==(const Teil&) const = default;
    };
    std::vector<Teil> teile; // parts before wholes, the whole last; none for an empty slot

    bool operator==(const Aufbau&) const = default;
};

// The term stack together with how each slot's term was built. It acts as TermStapel does, to the
// same texts and marks, and carries each slot's Aufbau with it: exchanged, pushed, pulled down,
// saved for undo and brought back. Code that acts on it through a TermStapel& changes texts only
// (the task generator does, and then empties the slots): AufbauVon then answers nullptr for a slot
// whose text the structure no longer fits.
class AufbauStapel : public TermStapel {
public:
    void Sichern();
    void Zuruecknehmen();
    void Uebernehmen(const std::string& operand);
    void Tauschen(Paar paar);
    void Leeren();
    void Gegenzahl();
    void Verknuepfen(Rechenart art);

    // How the term of slot 0 (Mem0), 1 or 2 was built; nullptr for an empty slot and for one
    // whose text was set around this class.
    [[nodiscard]] const Aufbau* AufbauVon(int slot) const;

    bool operator==(const AufbauStapel&) const = default;

private:
    std::array<Aufbau, 3> aufbau_;     // Mem0, Mem1, Mem2
    std::array<Aufbau, 3> undoAufbau_; // beside Undo
};

} // namespace quirlan
