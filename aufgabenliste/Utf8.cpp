// UTF-8 as the list's text and the file names in messages need it.
#include "Utf8.h"

namespace quirlan {

std::size_t Zeichenlaenge(std::string_view text) {
    const auto byte = [&](std::size_t i) {
        return static_cast<unsigned char>(text[i]);
    };
    // Reads text[0] without a check, so text must not be empty; IstUtf8 and Lesbar call it only
    // while i is below the size.
    const unsigned char erstes = byte(0);
    if (erstes < 0x80) {
        return 1;
    }
    std::size_t laenge = 0;
    unsigned char unten = 0x80; // the range of the second byte
    unsigned char oben = 0xBF;
    // C0 and C1 could only start overlong two-byte forms, so they fall through to 0 with the other
    // bytes that start nothing.
    if (erstes >= 0xC2 && erstes <= 0xDF) {
        laenge = 2;
    } else if (erstes >= 0xE0 && erstes <= 0xEF) {
        laenge = 3;
        // The lead byte narrows the second byte's range: E0 needs A0 or more (no overlong form),
        // and ED allows at most 9F (no surrogates). F0 and F4 work the same way below. For
        // example, E2 88 92 for "−" has 88 within 80 to BF, so it has length 3.
        unten = erstes == 0xE0 ? 0xA0 : 0x80;
        oben = erstes == 0xED ? 0x9F : 0xBF;
    } else if (erstes >= 0xF0 && erstes <= 0xF4) {
        laenge = 4;
        unten = erstes == 0xF0 ? 0x90 : 0x80;
        oben = erstes == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Checking the size first keeps byte(1) and every byte(i) in the loop inside text.
    if (text.size() < laenge || byte(1) < unten || byte(1) > oben) {
        return 0;
    }
    for (std::size_t i = 2; i < laenge; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return laenge;
}

bool IstUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t laenge = Zeichenlaenge(text.substr(i));
        if (laenge == 0) {
            return false;
        }
        i += laenge;
    }
    return true;
}

std::size_t Zeichenzahl(std::string_view text) {
    std::size_t zahl = 0;
    for (const char c : text) {
        // Counts every byte that is not a continuation byte (10xxxxxx), without checking the form;
        // a stray continuation byte is not counted.
        zahl += (static_cast<unsigned char>(c) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return zahl;
}

std::string Lesbar(std::string_view text) {
    std::string lesbar;
    lesbar.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t laenge = Zeichenlaenge(text.substr(i));
        if (laenge == 0) {
            lesbar += "\xEF\xBF\xBD";
            ++i;
        } else {
            lesbar += text.substr(i, laenge);
            i += laenge;
        }
    }
    return lesbar;
}

} // namespace quirlan
