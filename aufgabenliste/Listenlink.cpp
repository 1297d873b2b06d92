/*
 * Carries a list's text in a link's '#' part and reads it back. ListenLink appends "#liste=", or
 * "&liste=" when the address already has a '#', then copies unreserved bytes and writes each other
 * byte as '%' with two uppercase hex digits. ListeAusLink undoes only the '%' escapes and passes
 * every other byte through unchanged.
 */
#include "Listenlink.h"

namespace quirlan {
namespace {

constexpr std::string_view Hexziffern = "0123456789ABCDEF";

bool Unreserviert(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

int Hexwert(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace

std::string ListenLink(std::string_view adresse, std::string_view inhalt) {
    std::string link(adresse);
    link += adresse.find('#') == std::string_view::npos ? "#liste=" : "&liste=";
    for (const char zeichen : inhalt) {
        const auto c = static_cast<unsigned char>(zeichen);
        if (Unreserviert(c)) {
            link += zeichen;
        } else {
            link += '%';
            // A line end, byte 0x0A, gives Hexziffern[0] and Hexziffern[10], so it is written
            // "%0A".
            link += Hexziffern[c >> 4U];
            link += Hexziffern[c & 0xFU];
        }
    }
    return link;
}

std::optional<std::string> ListeAusLink(std::string_view wert) {
    std::string text;
    text.reserve(wert.size());
    for (std::size_t i = 0; i < wert.size(); ++i) {
        if (wert[i] != '%') {
            text += wert[i];
            continue;
        }
        // Both hex digits must be inside wert: for "ab%4", i is 2 and i + 2 equals the size, so
        // the value is refused.
        if (i + 2 >= wert.size()) {
            return std::nullopt;
        }
        const int hoch = Hexwert(wert[i + 1]);
        const int tief = Hexwert(wert[i + 2]);
        if (hoch < 0 || tief < 0) {
            return std::nullopt;
        }
        // Lowercase digits are taken too, so "%0a" also gives a line end.
        text += static_cast<char>(hoch * 16 + tief);
        i += 2;
    }
    return text;
}

} // namespace quirlan
