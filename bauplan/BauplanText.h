// Internal to the build planner: a term text split into tokens, with its brackets paired.
#pragma once

#include "term/Rechenart.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <variant>
#include <vector>

namespace quirlan::bauplan {

// A term text is tokens separated by single spaces; the minus of a negation sticks to what follows
// it ("-3", "-("), so it is a token of its own here.
enum class Sorte : std::uint8_t { Operand, Minus, Auf, Zu, Operator };

// How loosely an operator binds where no brackets are written: 1 for "+" and "-", 2 for "*" and
// ":", 3 for "^".
[[nodiscard]] int Rang(Rechenart art);

struct Lexem {
    Sorte sorte;
    Rechenart art; // for operators
    std::size_t von;
    std::size_t bis; // characters [von, bis) of the text
};

// Characters [von, bis) that no operation writes: an unknown token, or, where von == bis, a space
// too many (doubled, leading or trailing).
struct Fremd {
    std::size_t von;
    std::size_t bis;
};

// A bracket whose partner is missing: the character where it stands.
struct Ungepaart {
    std::size_t stelle;
};

class Gliederung {
public:
    // The tokens of a text, or what stops it from being one.
    [[nodiscard]] static std::variant<Gliederung, Fremd, Ungepaart> Aus(std::string_view text);

    [[nodiscard]] int Laenge() const { return static_cast<int>(lexeme_.size()); }
    [[nodiscard]] const Lexem& operator[](int i) const {
        return lexeme_[static_cast<std::size_t>(i)];
    }
    [[nodiscard]] bool Klammerpaar(int auf, int zu) const {
        return auf >= 0 && auf < Laenge() && zu > auf && partner_[auf] == zu;
    }
    // Operations: operators and negations.
    [[nodiscard]] int Rechenschritte() const {
        return Aktionen(0, Laenge()) - Operanden(0, Laenge());
    }
    // Whether the text has more tokens than any term the operations write with as many
    // operations: each operator brings one operand and at most two bracket pairs, each negation
    // at most one pair. Brackets around brackets, which no operation writes, are caught by this
    // before they cost anything.
    [[nodiscard]] bool MehrTokensAlsGeschrieben() const {
        return Laenge() > 6 * Rechenschritte() + 1;
    }
    // Operands, and actions (operands, negations, operations), in the tokens [von, bis).
    [[nodiscard]] int Operanden(int von, int bis) const {
        return operandenVor_[bis] - operandenVor_[von];
    }
    [[nodiscard]] int Aktionen(int von, int bis) const {
        return aktionenVor_[bis] - aktionenVor_[von];
    }
    // Whether [von, bis) may be a term: it begins with an operand, a minus or an opening bracket,
    // ends with an operand or a closing bracket, and opens as many brackets as it closes.
    [[nodiscard]] bool KannTermSein(int von, int bis) const {
        const Sorte erste = lexeme_[von].sorte;
        const Sorte letzte = lexeme_[bis - 1].sorte;
        return (erste == Sorte::Operand || erste == Sorte::Minus || erste == Sorte::Auf) &&
               (letzte == Sorte::Operand || letzte == Sorte::Zu) && tiefe_[von] == tiefe_[bis];
    }
    // The operators of a balanced stretch [von, bis) outside its own brackets, from the right:
    // the last before bis at the depth of bis, and each one's previous at its depth, as long as
    // they are > von; -1 for none.
    [[nodiscard]] int LetzterOperator(int bis) const { return letzterOperator_[bis]; }
    [[nodiscard]] int VorigerOperator(int p) const { return vorigerOperator_[p]; }
    // The operator a reader takes as the last one of the balanced stretch [von, bis): the
    // rightmost of those outside its brackets that bind most loosely; -1 for none.
    [[nodiscard]] int GelesenerOperator(int von, int bis) const;
    // Calls f(von, bis) for every stretch that may be a term, shorter ones first, so that the
    // parts of a stretch come before it.
    template <class F> void Termstrecken(F&& f) const {
        for (int laenge = 1; laenge <= Laenge(); ++laenge) {
            for (int von = 0; von + laenge <= Laenge(); ++von) {
                if (KannTermSein(von, von + laenge)) {
                    f(von, von + laenge);
                }
            }
        }
    }
    // The text of the tokens [von, bis).
    [[nodiscard]] std::string_view Text(int von, int bis) const {
        return text_.substr(lexeme_[von].von, lexeme_[bis - 1].bis - lexeme_[von].von);
    }

private:
    std::string_view text_;
    std::vector<Lexem> lexeme_;
    std::vector<int> partner_;
    std::vector<int> aktionenVor_;
    std::vector<int> operandenVor_;
    std::vector<int> tiefe_; // brackets open before position i
    std::vector<int> letzterOperator_;
    std::vector<int> vorigerOperator_;
};

} // namespace quirlan::bauplan
