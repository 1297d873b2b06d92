// A loose spelling first put into the game's tokens, one space apart, then read and written again
// by the reading that explains the game's own texts.
#include "Umschreiben.h"

#include "bauplan/Termlesen.h"
#include "term/Operand.h"

#include <algorithm>
#include <string_view>

namespace quirlan {
namespace {

// What ends an operand: a space, a bracket or an operator.
constexpr std::string_view Trenner = " \t()+-*:^";

} // namespace

std::optional<std::string> Umschreiben(std::string_view zeile) {
    std::string text;
    // Whether the next "-" negates: at the start, after "(" and after an operator.
    bool verneint = true;
    bool nachMinus = false; // a negation is written against what it negates
    while (!zeile.empty()) {
        const char c = zeile.front();
        if (c == ' ' || c == '\t') {
            zeile.remove_prefix(1);
            continue;
        }
        if (c == '-' && verneint) {
            text += nachMinus || text.empty() ? "-" : " -";
            nachMinus = true;
            zeile.remove_prefix(1);
            continue;
        }
        std::size_t laenge = 1;
        if (std::string_view("+-*:^(").find(c) != std::string_view::npos) {
            verneint = true;
        } else if (c == ')') {
            verneint = false;
        } else {
            laenge = std::min(zeile.find_first_of(Trenner), zeile.size());
            const std::string_view operand = zeile.substr(0, laenge);
            if (!IstVariable(operand) && !IstZahl(operand)) {
                return std::nullopt;
            }
            verneint = false;
        }
        if (!nachMinus && !text.empty()) {
            text += ' ';
        }
        text += zeile.substr(0, laenge);
        nachMinus = false;
        zeile.remove_prefix(laenge);
    }
    const auto lesung = Lesen(text);
    if (!lesung) {
        return std::nullopt;
    }
    return Schreibweise(*lesung);
}

} // namespace quirlan
