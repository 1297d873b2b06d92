// The game's terms hold "*" and "-" only as operators: operands are letters, digits, "," and ".".
#include "Schulschrift.h"

namespace quirlan {
namespace {

constexpr std::string_view Mal = "\u00B7";   // MIDDLE DOT
constexpr std::string_view Minus = "\u2212"; // MINUS SIGN

// The school sign for a character of a term, or the character itself.
std::string_view Zeichen(const char& c) {
    switch (c) {
    case '*':
        return Mal;
    case '-':
        return Minus;
    default:
        return {&c, 1};
    }
}

constexpr std::string_view Auf[] = {"\u201E", "\u201C"}; // „ German, “ English
constexpr std::string_view Zu[] = {"\u201C", "\u201D"};  // “ German, ” English

// The length of the quote mark at the start of text, out of marks, or 0.
std::size_t Anfuehrung(std::string_view text, const std::string_view (&marken)[2]) {
    for (const std::string_view marke : marken) {
        if (text.starts_with(marke)) {
            return marke.size();
        }
    }
    return 0;
}

} // namespace

std::string Schulschrift(std::string_view term) {
    std::string schule;
    schule.reserve(term.size() + term.size() / 2);
    for (const char& c : term) {
        schule += Zeichen(c);
    }
    return schule;
}

std::size_t SchulschriftStelle(std::string_view gezeigt, std::size_t stelle) {
    // The game's writing never holds the school signs, so each stands for one of its bytes.
    std::size_t byte = 0;
    for (; stelle > 0 && byte < gezeigt.size(); --stelle) {
        const std::string_view rest = gezeigt.substr(byte);
        byte += rest.starts_with(Mal) ? Mal.size() : rest.starts_with(Minus) ? Minus.size() : 1;
    }
    return byte + stelle;
}

std::string Spielschrift(std::string_view text) {
    std::string spiel;
    spiel.reserve(text.size());
    while (!text.empty()) {
        const bool mal = text.starts_with(Mal);
        const bool minus = text.starts_with(Minus);
        spiel += mal ? '*' : minus ? '-' : text.front();
        text.remove_prefix(mal ? Mal.size() : minus ? Minus.size() : 1);
    }
    return spiel;
}

std::string SchulschriftInZitaten(std::string_view text) {
    std::string schule;
    schule.reserve(text.size() + text.size() / 4);
    bool zitiert = false;
    while (!text.empty()) {
        const std::size_t marke = Anfuehrung(text, zitiert ? Zu : Auf);
        if (marke > 0) {
            zitiert = !zitiert;
            schule += text.substr(0, marke);
            text.remove_prefix(marke);
            continue;
        }
        schule += zitiert ? Zeichen(text.front()) : text.substr(0, 1);
        text.remove_prefix(1);
    }
    return schule;
}

} // namespace quirlan
