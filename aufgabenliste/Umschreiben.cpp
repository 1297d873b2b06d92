// A loose spelling first put into the game's tokens, one space apart, then read and written again
// by the reading that explains the game's own texts.
#include "Umschreiben.h"

#include "bauplan/Termlesen.h"

#include <string_view>

namespace quirlan {
namespace {

bool IstBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The length of the operand at the start of text, 0 for none; its rule is the input field's.
std::size_t Operandlaenge(std::string_view text) {
    std::size_t n = 0;
    if (IstBuchstabe(text.front())) {
        while (n < text.size() && (IstBuchstabe(text[n]) || IstZiffer(text[n]))) {
            ++n;
        }
    } else if (IstZiffer(text.front())) {
        while (n < text.size() && (IstZiffer(text[n]) || text[n] == ',' || text[n] == '.')) {
            ++n;
        }
    }
    return n;
}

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
        } else if ((laenge = Operandlaenge(zeile)) > 0) {
            verneint = false;
        } else {
            return std::nullopt;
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
