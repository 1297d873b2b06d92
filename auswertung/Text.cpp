/*
 * Prepares record texts and durations for display: Anzeigbar passes the text through Lesbar and
 * then masks control bytes, and Dauer splits seconds into hours, minutes and seconds.
 */
#include "Text.h"

#include "aufgabenliste/Utf8.h"

#include <algorithm>

namespace quirlan {
namespace {

std::string ZweiStellen(long long zahl) {
    std::string text = std::to_string(zahl);
    if (text.size() < 2) {
        text.insert(0, 1, '0');
    }
    return text;
}

} // namespace

std::string Anzeigbar(std::string_view text) {
    std::string anzeige = Lesbar(text);
    // The cast to unsigned char keeps the bytes of multi-byte UTF-8 characters, which are 0x80 and
    // above, from counting as control bytes.
    std::replace_if(
        anzeige.begin(), anzeige.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, '?');
    return anzeige;
}

std::string Dauer(long long sekunden) {
    const long long stunden = sekunden / 3600;
    const long long minuten = sekunden / 60 % 60;
    // 3725 seconds give 1 hour, 62 % 60 = 2 minutes and "05", so the result is "1:02:05"; 125
    // seconds give "2:05".
    const std::string rest = ZweiStellen(sekunden % 60);
    if (stunden == 0) {
        return std::to_string(minuten) + ":" + rest;
    }
    return std::to_string(stunden) + ":" + ZweiStellen(minuten) + ":" + rest;
}

} // namespace quirlan
