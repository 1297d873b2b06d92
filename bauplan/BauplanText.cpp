/*
 * Turns a term text into tokens and precomputes what the planner asks of their stretches. Aus
 * splits at single spaces with LexemAnhaengen, pairs the brackets with a stack, fills prefix
 * counts of actions, operands and depth, and links the operators at each depth from right to left.
 * Gliederung's inline queries read these arrays in constant time, and GelesenerOperator walks the
 * operator links.
 */
#include "BauplanText.h"

#include "term/Operand.h"

#include <optional>

namespace quirlan::bauplan {
namespace {

// Only a one-character token can be an operator. It is matched against the character at index 1 of
// Verbinder's result for each of the kinds 0 to 4.
std::optional<Rechenart> OperatorZeichen(std::string_view token) {
    if (token.size() != 1) {
        return std::nullopt;
    }
    for (int a = 0; a < 5; ++a) {
        const auto art = static_cast<Rechenart>(a);
        if (Verbinder(art)[1] == token.front()) {
            return art;
        }
    }
    return std::nullopt;
}

// Precondition: token is not empty, since Aus rejects empty tokens first, so front() is valid. The
// single-character operator check comes before the '-' check, so only a longer token starting with
// '-' is split.
bool LexemAnhaengen(std::vector<Lexem>& lexeme, std::string_view token, std::size_t von) {
    const std::size_t bis = von + token.size();
    if (token == "(") {
        lexeme.push_back({Sorte::Auf, {}, von, bis});
    } else if (token == ")") {
        lexeme.push_back({Sorte::Zu, {}, von, bis});
    } else if (const auto art = OperatorZeichen(token)) {
        lexeme.push_back({Sorte::Operator, *art, von, bis});
    } else if (token.front() == '-') {
        // The minus covers just its own character. For "-(" at von 4 this gives Minus [4, 5) and
        // Auf [5, 6).
        lexeme.push_back({Sorte::Minus, {}, von, von + 1});
        const std::string_view rest = token.substr(1);
        if (rest == "(") {
            lexeme.push_back({Sorte::Auf, {}, von + 1, bis});
        } else if (IstVariable(rest) || IstZahl(rest)) {
            lexeme.push_back({Sorte::Operand, {}, von + 1, bis});
        } else {
            return false;
        }
    } else if (IstVariable(token) || IstZahl(token)) {
        lexeme.push_back({Sorte::Operand, {}, von, bis});
    } else {
        return false;
    }
    return true;
}

} // namespace

int Rang(Rechenart art) {
    switch (art) {
    case Rechenart::Summe:
    case Rechenart::Differenz:
        return 1;
    case Rechenart::Produkt:
    case Rechenart::Quotient:
        return 2;
    case Rechenart::Potenz:
        return 3;
    }
    // Reached only for a value outside the five listed kinds.
    return 0;
}

int Gliederung::GelesenerOperator(int von, int bis) const {
    int gelesen = -1;
    int rang = 0;
    // Ties keep the rightmost operator, because a later one replaces it only when it binds
    // strictly more loosely. The walk stops at rank 1, since nothing binds more loosely. For "a -
    // b * c ^ d" it takes ^ (3), then * (2), then - (1) and returns 1. For "a * b : c" it keeps
    // ":" at 3.
    for (int p = LetzterOperator(bis); p > von && rang != 1; p = VorigerOperator(p)) {
        const int r = Rang(lexeme_[static_cast<std::size_t>(p)].art);
        if (gelesen < 0 || r < rang) {
            gelesen = p;
            rang = r;
        }
    }
    return gelesen;
}

std::variant<Gliederung, Fremd, Ungepaart> Gliederung::Aus(std::string_view text) {
    Gliederung g;
    g.text_ = text;
    std::size_t von = 0;
    while (true) {
        const std::size_t leer = text.find(' ', von);
        const std::size_t bis = leer == std::string_view::npos ? text.size() : leer;
        // An empty token is a doubled, leading or trailing space: no operation writes that.
        if (bis == von || !LexemAnhaengen(g.lexeme_, text.substr(von, bis - von), von)) {
            return Fremd{von, bis};
        }
        if (leer == std::string_view::npos) {
            break;
        }
        von = leer + 1;
    }

    const auto n = g.lexeme_.size();
    // The prefix arrays have n + 1 entries, so Aktionen(von, bis) and Operanden(von, bis) are a
    // subtraction for any 0 <= von <= bis <= n.
    g.partner_.assign(n, -1);
    g.aktionenVor_.assign(n + 1, 0);
    g.operandenVor_.assign(n + 1, 0);
    std::vector<int> offen;
    for (std::size_t i = 0; i < n; ++i) {
        const Sorte s = g.lexeme_[i].sorte;
        if (s == Sorte::Auf) {
            offen.push_back(static_cast<int>(i));
        } else if (s == Sorte::Zu) {
            if (offen.empty()) {
                // A closing bracket with nothing open reports its own position. An opening bracket
                // left open reports the last one still open.
                return Ungepaart{g.lexeme_[i].von};
            }
            g.partner_[static_cast<std::size_t>(offen.back())] = static_cast<int>(i);
            g.partner_[i] = offen.back();
            offen.pop_back();
        }
        const bool aktion = s == Sorte::Operand || s == Sorte::Minus || s == Sorte::Operator;
        g.aktionenVor_[i + 1] = g.aktionenVor_[i] + (aktion ? 1 : 0);
        g.operandenVor_[i + 1] = g.operandenVor_[i] + (s == Sorte::Operand ? 1 : 0);
    }
    if (!offen.empty()) {
        return Ungepaart{g.lexeme_[static_cast<std::size_t>(offen.back())].von};
    }

    // The depth never goes below zero here, because the pairing above succeeded. zuletzt, with n +
    // 1 entries, therefore covers every depth.
    g.tiefe_.assign(n + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Sorte s = g.lexeme_[i].sorte;
        g.tiefe_[i + 1] = g.tiefe_[i] + (s == Sorte::Auf ? 1 : s == Sorte::Zu ? -1 : 0);
    }
    // From the left: the last operator at each depth, forgotten on entering a bracket pair, so
    // that no operator is linked to one in another pair.
    std::vector<int> zuletzt(n + 1, -1);
    g.letzterOperator_.assign(n + 1, -1);
    g.vorigerOperator_.assign(n, -1);
    for (std::size_t i = 0; i <= n; ++i) {
        const auto t = static_cast<std::size_t>(g.tiefe_[i]);
        // This is recorded before token i is handled, so it is the last operator strictly before i
        // at i's depth. At i == n, the slot is filled and then the loop stops.
        g.letzterOperator_[i] = zuletzt[t];
        if (i == n) {
            break;
        }
        switch (g.lexeme_[i].sorte) {
        case Sorte::Operator:
            g.vorigerOperator_[i] = zuletzt[t];
            zuletzt[t] = static_cast<int>(i);
            break;
        case Sorte::Auf:
            // In "( a + b ) * ( c - d )", this reset makes "-" at 8 have no previous operator
            // instead of "+" at 2.
            zuletzt[t + 1] = -1;
            break;
        default:
            break;
        }
    }
    return g;
}

} // namespace quirlan::bauplan
