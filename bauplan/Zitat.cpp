#include "Zitat.h"

#include "texte/Texte.h"

namespace quirlan {
namespace {

constexpr std::size_t Hoechstens = 40; // bytes of the term shown before " …"
constexpr std::string_view Nbsp = "\u00A0";
constexpr std::string_view WortVerbinder = "\u2060";

bool Folgebyte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The longest beginning of at most Hoechstens bytes that ends before a space, or else before the
// start of a character.
std::string_view Anfang(std::string_view term) {
    if (term.size() <= Hoechstens) {
        return term;
    }
    const std::size_t leer = term.rfind(' ', Hoechstens);
    if (leer != std::string_view::npos && leer > 0) {
        return term.substr(0, leer);
    }
    std::size_t ende = Hoechstens;
    while (ende > 0 && Folgebyte(term[ende])) {
        --ende;
    }
    return term.substr(0, ende);
}

} // namespace

std::string Zitat(std::string_view term) {
    const std::string_view anfang = Anfang(term);
    std::string innen;
    for (const char c : anfang) {
        if (c == ' ') {
            innen += Nbsp;
        } else {
            innen += c;
            if (c == '-') {
                innen += WortVerbinder;
            }
        }
    }
    if (anfang.size() < term.size()) {
        innen += Nbsp;
        innen += "…";
    }
    // The quote marks are the language's own.
    return Einsetzen(Uebersetzt("Zitat", "„%1“"), {innen});
}

} // namespace quirlan
