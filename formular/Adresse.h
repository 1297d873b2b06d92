#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// What the web page's address asks for after its '#', as the game's command line does: "level=N"
// as --level N, "saat=N" a fixed seed, so that a worksheet or a test meets the same tasks, and
// "liste=..." a teacher's list's text, percent-encoded (ListenLink).
// "sprache=en" or "sprache=de" the language to speak, as --sprache does.
// Parts are joined by '&'; a part the page does not know is left alone, as is a language the game
// does not speak.
struct Seitenauftrag {
    std::optional<int> level;
    std::optional<std::uint32_t> saat;
    std::optional<std::string> liste; // the list's text, unchecked
    std::optional<std::string> sprache;
    std::string meldung; // a wrong value, said for the pupil; empty when all is well
    bool operator==(const Seitenauftrag&) const = default;
};

[[nodiscard]] Seitenauftrag AdresseLesen(std::string_view anker);

// The language the page speaks: the one the pupil last chose on this device (gemerkt, empty when
// none), else the address's, else the first of the browser's that the game speaks.
[[nodiscard]] std::string Seitensprache(std::string_view anker, std::string_view gemerkt,
                                        const std::vector<std::string>& browser);

} // namespace quirlan
