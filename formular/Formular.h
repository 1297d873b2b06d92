#pragma once

#include "Farben.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quirlan {

// The kinds of control the window's layout is drawn with.
enum class Steuerart { TLabel, TPanel, TButton, TBitBtn, TRadioButton, TRadioGroup, TEdit, TMemo };

// The font families the layout names; each front end maps them to fonts it has.
enum class Familie { System, Arial, TimesNewRoman, Webdings };
enum class Stil { Normal, Fett, Kursiv, FettKursiv };

// The small picture on a button beside its caption.
enum class Knopfbild { Keines, OK, Retry, No, Abort };

// Marks a colour or font that comes from the parent.
struct Erbt {};
inline constexpr Erbt erbt;

struct Farbwahl {
    bool eigen = false;
    std::uint32_t rgb = 0;
    constexpr Farbwahl(Erbt) {}
    constexpr Farbwahl(std::uint32_t farbe) : eigen(true), rgb(farbe) {}
};

// A font of the layout, its height in pixels as on a 96-dpi screen.
struct Schriftwahl {
    bool eigen = false;
    Familie familie = Familie::System;
    int pixel = 0;
    Stil stil = Stil::Normal;
    constexpr Schriftwahl(Erbt) {}
    constexpr Schriftwahl(Familie f, int p, Stil s) : eigen(true), familie(f), pixel(p), stil(s) {}
};

struct Besonderes {
    Knopfbild bild = Knopfbild::Keines;
    bool bildRechts = false;
    bool vorgabe = false; // marked as default button
    bool gesperrt = false;
    bool unsichtbar = false;
};

struct Rechteck {
    int links = 0, oben = 0, breite = 0, hoehe = 0;
    bool operator==(const Rechteck&) const = default;
};

// One control of the window's form.
struct Formularzeile {
    const char* name;
    Steuerart art;
    const char* eltern; // the panel it lies on, or nullptr for the window
    Rechteck lage;      // in its parent
    // As written, in UTF-8, with '&' before the accelerator letter; translated under the
    // context of Kontext().
    const char* text;
    Farbwahl farbe;
    Schriftwahl schrift;
    Farbwahl schriftfarbe;
    int tab; // place in the parent's tab order, -1 where the control takes no focus
    Besonderes besonderes;
    const char* benennt; // a title label: the control whose value it names, or nullptr

    // The translation context of the text: the help text has its own.
    [[nodiscard]] const char* Kontext() const;
};

// Every control of the window in creation order, which is also the stacking order: later rows lie
// on top of earlier siblings.
[[nodiscard]] std::span<const Formularzeile> Formular();

// The row of the control with this name, if there is one.
[[nodiscard]] const Formularzeile* FormularZeile(std::string_view name);

// The area the controls on the window cover, from its top left corner.
[[nodiscard]] Rechteck Ausdehnung();

// The client area the layout is drawn for, a little larger than the controls reach, on navy.
inline constexpr Rechteck Entwurfsflaeche{0, 0, 725, 491};
inline constexpr std::uint32_t Fenstergrund = clNavy;

// Where the note to the pupil stands in the input area when the input field is closed.
inline constexpr Rechteck HinweisFlaeche{236, 2, 241, 85};

// Where a teacher's list's progress stands: right of the subtitle's left edge, above the stack
// area, left of "Doku-Text"; bold and yellow.
inline constexpr Rechteck FortschrittFlaeche{288, 64, 256, 16};
inline constexpr Schriftwahl FortschrittSchrift{Familie::System, 13, Stil::Fett};
inline constexpr std::uint32_t FortschrittFarbe = clYellow;

// Where the input field and its message stand in the input area and how the field writes, as
// the field opens for a variable or for a number.
struct Feldlage {
    int feldOben;
    int meldungOben;
    std::uint32_t schriftfarbe;
};
inline constexpr Feldlage FeldFuerVariable{12, 52, clPurple};
inline constexpr Feldlage FeldFuerZahl{52, 12, clGreen};

// The verdict's label after "ja!" and after "nein!".
inline constexpr std::uint32_t FarbeRichtig = clLime;
inline constexpr std::uint32_t FarbeFalsch = clRed;

// A caption as shown and as read out: without the '&' that marks the accelerator ("&&" is one
// '&').
[[nodiscard]] std::string OhneKurzzeichen(std::string_view text);
// The place of the accelerator letter in OhneKurzzeichen(text), if the text has one.
[[nodiscard]] std::optional<std::size_t> Kurzzeichenstelle(std::string_view text);

} // namespace quirlan
