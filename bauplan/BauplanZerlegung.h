// Internal to the build planner. A task text split into tokens, and every node a stretch of those
// tokens can be: a slot's text with its mark that some build makes, with the ways of making it.
#pragma once

#include "term/Rechenart.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace quirlan::bauplan {

// A term text is tokens separated by single spaces; the minus of a negation sticks to what follows
// it ("-3", "-("), so it is a token of its own here.
enum class Sorte : std::uint8_t { Operand, Minus, Auf, Zu, Operator };

struct Lexem {
    Sorte sorte;
    Rechenart art; // for operators
    std::size_t von;
    std::size_t bis; // characters [von, bis) of the text
};

// The tokens of a text; nullopt for what no operation writes (doubled spaces, "a+b", "a_b").
[[nodiscard]] std::optional<std::vector<Lexem>> Zerlegen(std::string_view text);

// Nodes: what a slot can hold on the way to the task. A node is a stretch of tokens [von, bis)
// with a mark; its text is that stretch of the task text.
struct Knoten {
    int von;
    int bis;
    char marke;
    bool minus;          // text begins with "-"
    int groesse;         // actions that build it: operands, negations and operations in it
    int weiter = -1;     // next node of the same stretch
    bool noetig = false; // part of some build of the whole task
};

// One way to make a node: negate links (rechts < 0), or join links and rechts.
struct Ableitung {
    int ergebnis;
    int links;
    int rechts;
    Rechenart art;
};

// All nodes of a text, found bottom-up with the core's own bracketing.
class Zerlegung {
public:
    Zerlegung(std::string_view text, std::vector<Lexem> lexeme)
        : text_(text), lexeme_(std::move(lexeme)), l_(static_cast<int>(lexeme_.size())),
          ersterKnoten_(static_cast<std::size_t>((l_ + 1) * (l_ + 1)), -1) {
        knoten_.reserve(static_cast<std::size_t>(2 * l_));
        ableitungen_.reserve(static_cast<std::size_t>(2 * l_));
    }

    bool Aufbauen();

    [[nodiscard]] const std::vector<Knoten>& Knotenliste() const { return knoten_; }
    [[nodiscard]] const std::vector<Ableitung>& Ableitungen() const { return ableitungen_; }
    [[nodiscard]] int Laenge() const { return l_; }
    [[nodiscard]] bool OperandZwischen(int von, int bis) const {
        return operandenVor_[bis] > operandenVor_[von];
    }
    [[nodiscard]] std::string_view Text(const Knoten& k) const {
        const std::size_t von = lexeme_[k.von].von;
        return text_.substr(von, lexeme_[k.bis - 1].bis - von);
    }

private:
    int Erster(int von, int bis) const {
        return ersterKnoten_[static_cast<std::size_t>(von * (l_ + 1) + bis)];
    }
    int KnotenFuer(int von, int bis, char marke);
    void Negationen(int von, int bis);
    void Verknuepfungen(int von, int bis, int p);
    [[nodiscard]] bool Klammerpaar(int auf, int zu) const {
        return auf >= 0 && zu < l_ && lexeme_[auf].sorte == Sorte::Auf && partner_[auf] == zu;
    }

    std::string_view text_;
    std::vector<Lexem> lexeme_;
    int l_;
    std::vector<int> partner_;
    std::vector<int> aktionenVor_;  // actions in the tokens before position i
    std::vector<int> operandenVor_; // operands in the tokens before position i
    std::vector<int> ersterKnoten_;
    std::vector<Knoten> knoten_;
    std::vector<Ableitung> ableitungen_;
};

} // namespace quirlan::bauplan
