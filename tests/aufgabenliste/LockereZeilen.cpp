// Random trees, written loosely: brackets where the usual reading needs them, and sometimes where
// it does not.
#include "LockereZeilen.h"

#include <array>
#include <string_view>

namespace quirlan {
namespace {

constexpr std::array<std::string_view, 8> Variablen = {"a", "b", "c", "x", "y", "z", "m", "n"};

// An operation with its rank in the usual reading and the ways it is typed.
struct Zeichen {
    char art;
    int rang;
    std::array<std::string_view, 3> schreibweisen;
};
constexpr std::array<Zeichen, 5> Operationen = {{
    {'+', 1, {"+", "+", "+"}},
    {'-', 1, {"-", "\u2212", "-"}},
    {'*', 2, {"*", "\u00B7", "\u00D7"}},
    {':', 2, {":", "/", ":"}},
    {'^', 3, {"^", "^", "^"}},
}};

} // namespace

bool LockereZeilen::Negiert(const Teil& t) {
    return t.text.starts_with('-') || t.text.starts_with("\u2212");
}

std::string LockereZeilen::Leer() {
    switch (zufall_() % 6) {
    case 0:
    case 1:
        return " ";
    case 2:
        return "  ";
    default:
        return "";
    }
}

LockereZeilen::Teil LockereZeilen::Geklammert(const Teil& t) {
    return {"(" + Leer() + t.text + Leer() + ")", t.baum, 4};
}

LockereZeilen::Teil LockereZeilen::Operand() {
    const std::string text = Mal(60) ? std::string(Variablen[zufall_() % Variablen.size()])
                                     : std::to_string(1 + zufall_() % 12);
    return {text, text, 4};
}

LockereZeilen::Teil LockereZeilen::Term(int tiefe) {
    Teil teil;
    if (tiefe == 0 || Mal(25)) {
        teil = Operand();
    } else if (Mal(15)) {
        // A negation binds to what directly follows it: an operand, a bracket, or a power, which
        // "−2²" negates as a whole.
        Teil innen = Term(tiefe - 1);
        const bool potenz = innen.rang == 3;
        if (innen.rang < 4 && !potenz) {
            innen = Geklammert(innen);
        }
        teil = {std::string(Mal(50) ? "-" : "\u2212") + Leer() + innen.text,
                "(-" + innen.baum + ")", potenz ? 3 : 4};
    } else {
        const Zeichen& z = Operationen[zufall_() % Operationen.size()];
        Teil links = Term(tiefe - 1);
        Teil rechts = Term(tiefe - 1);
        // Read from the left: the left part needs brackets below the rank, the right part also
        // at it. A power's negated base or exponent is bracketed too: "−2²" negates the power.
        if (links.rang < z.rang || (z.art == '^' && (links.rang == 3 || Negiert(links)))) {
            links = Geklammert(links);
        }
        if (rechts.rang <= z.rang || (z.art == '^' && Negiert(rechts))) {
            rechts = Geklammert(rechts);
        }
        const std::string baum = "(" + links.baum + z.art + rechts.baum + ")";
        if (z.art == '^' && (rechts.text == "2" || rechts.text == "3") && Mal(50)) {
            teil = {links.text + (rechts.text == "2" ? "\u00B2" : "\u00B3"), baum, 3};
        } else {
            teil = {links.text + Leer() +
                        std::string(z.schreibweisen[zufall_() % z.schreibweisen.size()]) + Leer() +
                        rechts.text,
                    baum, z.rang};
        }
    }
    return Mal(10) ? Geklammert(teil) : teil;
}

LockereZeile LockereZeilen::Naechste() {
    const Teil t = Term(1 + static_cast<int>(zufall_() % 4));
    return {t.text, t.baum};
}

} // namespace quirlan
