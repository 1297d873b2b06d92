#include "Zitat.h"

namespace quirlan {
namespace {

constexpr std::size_t Hoechstens = 40; // bytes of the term shown before " …"
constexpr std::string_view Nbsp = "\u00A0";
constexpr std::string_view WortVerbinder = "\u2060";
constexpr std::string_view Auf = "„";
constexpr std::string_view Zu = "“";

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
    std::string zitat(Auf);
    for (const char c : anfang) {
        if (c == ' ') {
            zitat += Nbsp;
        } else {
            zitat += c;
            if (c == '-') {
                zitat += WortVerbinder;
            }
        }
    }
    if (anfang.size() < term.size()) {
        zitat += Nbsp;
        zitat += "…";
    }
    zitat += Zu;
    return zitat;
}

} // namespace quirlan
