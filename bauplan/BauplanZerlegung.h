// Internal to the build planner: every node a stretch of a text's tokens can be (a slot's text
// with its mark that some build makes), with the ways of making it. Used by the search from a
// given stack.
#pragma once

#include "BauplanText.h"

#include <string_view>
#include <vector>

namespace quirlan::bauplan {

// A node is a stretch of tokens [von, bis) with a mark; its text is that stretch of the text.
struct Knoten {
    int von;
    int bis;
    char marke;
    bool minus;          // text begins with "-"
    int groesse;         // actions that build it: operands, negations and operations in it
    int weiter = -1;     // next node of the same stretch
    bool noetig = false; // part of some build of the whole text
};

// One way to make a node: negate links (rechts < 0), or join links and rechts.
struct Ableitung {
    int ergebnis;
    int links;
    int rechts;
    Rechenart art;
    bool gelesen = true; // a join at the operator a reader takes as the last of ergebnis
};

// All nodes of a text, found bottom-up with the core's own bracketing.
class Zerlegung {
public:
    explicit Zerlegung(const Gliederung& g);

    // False when no node covers the whole text.
    bool Aufbauen();

    [[nodiscard]] const std::vector<Knoten>& Knotenliste() const { return knoten_; }
    [[nodiscard]] const std::vector<Ableitung>& Ableitungen() const { return ableitungen_; }
    [[nodiscard]] int Laenge() const { return l_; }
    [[nodiscard]] bool OperandZwischen(int von, int bis) const {
        return g_.Operanden(von, bis) > 0;
    }
    [[nodiscard]] std::string_view Text(const Knoten& k) const { return g_.Text(k.von, k.bis); }
    // The nodes of a stretch, linked by Knoten::weiter; -1 when there is none.
    [[nodiscard]] int Erster(int von, int bis) const {
        return ersterKnoten_[static_cast<std::size_t>(von) * static_cast<std::size_t>(l_ + 1) +
                             static_cast<std::size_t>(bis)];
    }

private:
    int KnotenFuer(int von, int bis, char marke);
    void Negationen(int von, int bis);
    void Verknuepfungen(int von, int bis, int p);

    const Gliederung& g_;
    int l_;
    std::vector<int> ersterKnoten_;
    std::vector<Knoten> knoten_;
    std::vector<Ableitung> ableitungen_;
};

} // namespace quirlan::bauplan
