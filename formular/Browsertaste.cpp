/*
 * Turns a browser's key event into the Tastendruck the keyboard rule compares. Modifiers and
 * repeat are copied as they are; then the first matching case sets taste and zeichen, in order: a
 * typed letter, an Alt letter by its place, named keys, function keys, modifier keys, and any
 * other key. Letters become upper case, so "a" and "A" give 'A'.
 */
#include "Browsertaste.h"

#include <functional>
#include <string_view>

namespace quirlan {
namespace {

bool IstBuchstabe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char Gross(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// F1 to F24 by number, or 0.
int Funktionsnummer(std::string_view key) {
    // Takes "F" and one or two digits: "F11" gives 11, while "F0" gives 0 and so falls through to
    // the other keys in BrowserTaste.
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') {
        return 0;
    }
    int n = 0;
    for (const char c : key.substr(1)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        n = n * 10 + (c - '0');
    }
    return n;
}

// Keys the rule does not name apart are told apart by their place.
int Kennzahl(const std::string& name) {
    // Keeps the hash's low 16 bits, a value from 0 to 65535.
    return static_cast<int>(std::hash<std::string>{}(name)&0xFFFF);
}

} // namespace

Tastendruck BrowserTaste(const Browserereignis& e) {
    Tastendruck d{.umschalt = e.shift,
                  .strg = e.ctrl,
                  .alt = e.alt,
                  .meta = e.meta,
                  .wiederholung = e.repeat};
    const std::string_view key = e.key;
    if (key.size() == 1 && IstBuchstabe(key[0])) {
        d.taste = Taste::Buchstabe;
        d.zeichen = Gross(key[0]);
    } else if (e.alt && e.code.size() == 4 && e.code.starts_with("Key") &&
               IstBuchstabe(e.code[3])) {
        d.taste = Taste::Buchstabe;
        d.zeichen = Gross(e.code[3]);
    } else if (key == "Enter") {
        d.taste = Taste::Enter;
        d.zeichen = '\r';
    } else if (key == "Escape") {
        d.taste = Taste::Escape;
        d.zeichen = 27;
    } else if (key == "ArrowUp") {
        d.taste = Taste::Hoch;
    } else if (key == "ArrowDown") {
        d.taste = Taste::Runter;
    } else if (key == "ArrowLeft") {
        d.taste = Taste::Links;
    } else if (key == "ArrowRight") {
        d.taste = Taste::Rechts;
    } else if (const int f = Funktionsnummer(key); f > 0) {
        d.taste = Taste::Funktion;
        d.zeichen = f;
    } else if (key == "Shift" || key == "Control" || key == "Alt" || key == "AltGraph" ||
               key == "Meta") {
        d.taste = Taste::Umschalt;
        // Modifier keys are numbered by their name, so left and right Shift, whose codes differ,
        // give the same value.
        d.zeichen = Kennzahl(e.key);
    } else {
        d.taste = Taste::Andere;
        // Other keys are numbered by their code, their place, whatever sign the layout types
        // there.
        d.zeichen = Kennzahl(e.code);
    }
    return d;
}

} // namespace quirlan
