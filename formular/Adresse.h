#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quirlan {

// What the web page's address asks for after its '#', as the game's command line does: "level=N"
// as --level N, "saat=N" a fixed seed, so that a worksheet or a test meets the same tasks, and
// "liste=..." a teacher's list's text, percent-encoded (ListenLink).
// Parts are joined by '&'; a part the page does not know is left alone.
struct Seitenauftrag {
    std::optional<int> level;
    std::optional<std::uint32_t> saat;
    std::optional<std::string> liste; // the list's text, unchecked
    std::string meldung;              // a wrong value, said for the pupil; empty when all is well
    bool operator==(const Seitenauftrag&) const = default;
};

[[nodiscard]] Seitenauftrag AdresseLesen(std::string_view anker);

} // namespace quirlan
