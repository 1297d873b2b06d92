#pragma once

#include "partie/Tastenregel.h"

#include <string>

namespace quirlan {

// A key press as a browser reports it (KeyboardEvent's key, code, modifiers and repeat).
struct Browserereignis {
    std::string key;  // what the key types or names: "a", "A", "Enter", "ArrowUp", "F11", ...
    std::string code; // the key's place on the keyboard: "KeyA", "Enter", ...
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool repeat = false;
};

// The press as the keyboard rule tells keys apart. A letter is the letter typed; with Alt, which
// may type another sign on some keyboards, the letter of the key's place.
[[nodiscard]] Tastendruck BrowserTaste(const Browserereignis& e);

} // namespace quirlan
