/*
 * Describes the whole window as one constant table, with a row per control, and answers questions
 * about it. Each row gives the control's kind, the panel it lies on, its rectangle relative to
 * that parent, its caption with '&' before the accelerator, and its colours and font, or erbt to
 * take the parent's. It also gives its tab position, extras such as a button picture, and, for
 * title labels, the control whose value they name. Each panel's row comes before the rows of the
 * controls on it, so a front end that creates widgets in the order Formular() gives always finds
 * the parent already made. FormularZeile resolves parent names back to rows, Ausdehnung measures
 * the top-level controls, and the two caption helpers strip and locate the accelerator marker by
 * the same rule.
 */
#include "Formular.h"

#include "DokuText.h"

#include "texte/Texte.h"

#include <algorithm>

namespace quirlan {
namespace {

using enum Steuerart;
using enum Familie;
using enum Stil;
using enum Knopfbild;

// clang-format off
const Formularzeile Tabelle[] = {
//   name               art           eltern       links oben breite hoehe  text                                                               farbe      schrift                          schriftfarbe tab besonderes                                   benennt
    {"TitelL",          TLabel,       nullptr,     {272, 16, 209, 33},   "Quirlan",                                                         clBlue,    {Arial, 32, Fett},               clYellow, -1, {},                                                nullptr},
    {"vekL",            TLabel,       nullptr,     {32, 24, 193, 33},    "v 1.1 - vekSoft iii/mmiv",                                        erbt,      {System, 13, Fett},              clSilver, -1, {},                                                nullptr},
    // wwwL stays empty: there is no web address to show.
    {"wwwL",            TLabel,       nullptr,     {504, 24, 209, 33},   "",                                                                erbt,      {System, 13, Fett},              clSilver, -1, {},                                                nullptr},
    {"UTitelL",         TLabel,       nullptr,     {272, 48, 209, 16},   QUIRLAN_TEXT("Steuerelemente", "zu Wendrin..."),                   clBlue,    {System, 13, Fett},              clYellow, -1, {},                                                nullptr},
    {"AufgabenP",       TPanel,       nullptr,     {288, 264, 425, 121}, "",                                                                clFuchsia, erbt,                            erbt,     4,  {},                                                nullptr},
    {"AufgabeL",        TLabel,       "AufgabenP", {16, 32, 393, 17},    "",                                                                erbt,      {System, 13, Fett},              clMaroon, -1, {},                                                nullptr},
    {"PunkteTL",        TLabel,       "AufgabenP", {16, 88, 57, 25},     QUIRLAN_TEXT("Steuerelemente", "Punkte:"),                         erbt,      erbt,                            erbt,     -1, {},                                                "PunkteL"},
    {"PunkteL",         TLabel,       "AufgabenP", {104, 88, 81, 25},    "",                                                                erbt,      {Arial, 21, Normal},             clBlack,  -1, {},                                                nullptr},
    {"LevelTL",         TLabel,       "AufgabenP", {240, 88, 49, 25},    QUIRLAN_TEXT("Steuerelemente", "Level:"),                          erbt,      erbt,                            erbt,     -1, {},                                                "LevelL"},
    {"LevelL",          TLabel,       "AufgabenP", {328, 88, 81, 25},    "",                                                                erbt,      {Arial, 21, Normal},             clBlack,  -1, {},                                                nullptr},
    {"AufgabeTitelL",   TLabel,       "AufgabenP", {16, 8, 393, 16},     QUIRLAN_TEXT("Steuerelemente", "Dieser Term soll gebaut werden:"), erbt,      erbt,                            erbt,     -1, {},                                                "AufgabeL"},
    {"SignalL",         TLabel,       "AufgabenP", {192, 88, 41, 25},    "",                                                                erbt,      {Arial, 16, FettKursiv},         clBlack,  -1, {},                                                nullptr},
    {"AufgabeBB",       TBitBtn,      "AufgabenP", {232, 56, 177, 25},   QUIRLAN_TEXT("Steuerelemente", "neue &Aufgabe"),                   erbt,      erbt,                            erbt,     0,  {.bild = OK, .bildRechts = true, .vorgabe = true}, nullptr},
    {"CheckBB",         TBitBtn,      "AufgabenP", {16, 56, 177, 25},    QUIRLAN_TEXT("Steuerelemente", "&Terme vergleichen"),              erbt,      erbt,                            erbt,     1,  {.bild = Retry, .gesperrt = true},                 nullptr},
    {"cupP",            TPanel,       nullptr,     {240, 80, 49, 305},   "",                                                                erbt,      erbt,                            erbt,     8,  {},                                                nullptr},
    {"cupL",            TLabel,       "cupP",      {0, 0, 49, 305},      "",                                                                clNavy,    {Webdings, 32, Normal},          clYellow, -1, {},                                                nullptr},
    {"TermeP",          TPanel,       nullptr,     {288, 80, 425, 177},  "",                                                                clGreen,   {System, 13, Fett},              clWhite,  2,  {},                                                nullptr},
    {"Mem1L",           TLabel,       "TermeP",    {16, 88, 393, 16},    "",                                                                clLime,    {System, 13, Fett},              clBlack,  -1, {},                                                nullptr},
    {"Mem2TitelL",      TLabel,       "TermeP",    {16, 8, 393, 16},     QUIRLAN_TEXT("Steuerelemente", "Speicher 2"),                      erbt,      erbt,                            erbt,     -1, {},                                                "Mem2L"},
    {"Mem2L",           TLabel,       "TermeP",    {16, 32, 393, 16},    "",                                                                clLime,    {System, 13, Fett},              clBlack,  -1, {},                                                nullptr},
    {"Mem1titelL",      TLabel,       "TermeP",    {16, 64, 393, 16},    QUIRLAN_TEXT("Steuerelemente", "Speicher 1"),                      erbt,      erbt,                            erbt,     -1, {},                                                "Mem1L"},
    {"Mem0TitelL",      TLabel,       "TermeP",    {18, 120, 391, 16},   QUIRLAN_TEXT("Steuerelemente", "Term (Arbeitsfeld)"),              erbt,      erbt,                            erbt,     -1, {},                                                "Mem0L"},
    {"Mem0L",           TLabel,       "TermeP",    {16, 144, 393, 16},   "",                                                                clLime,    {System, 13, Fett},              clPurple, -1, {},                                                nullptr},
    {"EingabeP",        TPanel,       nullptr,     {8, 392, 481, 89},    "",                                                                clMaroon,  erbt,                            erbt,     0,  {},                                                nullptr},
    {"EingabeMeldungL", TLabel,       "EingabeP",  {240, 52, 225, 25},   "",                                                                erbt,      {System, 13, Fett},              clRed,    -1, {},                                                nullptr},
    {"ZahlB",           TButton,      "EingabeP",  {8, 48, 217, 33},     QUIRLAN_TEXT("Steuerelemente", "positive &Zahl eintippen"),        erbt,      erbt,                            erbt,     1,  {},                                                nullptr},
    {"EingabeE",        TEdit,        "EingabeP",  {240, 12, 225, 24},   "",                                                                erbt,      erbt,                            erbt,     2,  {},                                                nullptr},
    {"VarB",            TButton,      "EingabeP",  {8, 8, 217, 33},      QUIRLAN_TEXT("Steuerelemente", "&Variable eintippen"),             erbt,      erbt,                            erbt,     0,  {},                                                nullptr},
    {"AktionsP",        TPanel,       nullptr,     {8, 72, 233, 313},    "",                                                                clPurple,  {Arial, 13, Fett},               clWhite,  1,  {},                                                nullptr},
    {"AktionsRG",       TRadioGroup,  "AktionsP",  {0, 0, 233, 313},     QUIRLAN_TEXT("Steuerelemente", "Aktion"),                          erbt,      {System, 13, Fett},              clWhite,  0,  {},                                                "AktionsP"},
    {"AktionsRB1",      TRadioButton, "AktionsP",  {16, 24, 209, 17},    QUIRLAN_TEXT("Steuerelemente", "Variable übernehmen"),             erbt,      erbt,                            erbt,     1,  {},                                                nullptr},
    {"AktionsRB2",      TRadioButton, "AktionsP",  {16, 48, 209, 17},    QUIRLAN_TEXT("Steuerelemente", "Zahl übernehmen"),                 erbt,      erbt,                            erbt,     2,  {},                                                nullptr},
    {"AktionsRB3",      TRadioButton, "AktionsP",  {16, 96, 209, 17},    QUIRLAN_TEXT("Steuerelemente", "&Summe"),                          erbt,      erbt,                            erbt,     3,  {},                                                nullptr},
    {"AktionsRB4",      TRadioButton, "AktionsP",  {16, 120, 209, 17},   QUIRLAN_TEXT("Steuerelemente", "&Differenz"),                      erbt,      erbt,                            erbt,     4,  {},                                                nullptr},
    {"AktionsRB5",      TRadioButton, "AktionsP",  {16, 144, 209, 17},   QUIRLAN_TEXT("Steuerelemente", "&Produkt"),                        erbt,      erbt,                            erbt,     5,  {},                                                nullptr},
    {"AktionsRB6",      TRadioButton, "AktionsP",  {16, 168, 209, 17},   QUIRLAN_TEXT("Steuerelemente", "&Quotient"),                       erbt,      erbt,                            erbt,     6,  {},                                                nullptr},
    {"AktionsRB7",      TRadioButton, "AktionsP",  {16, 192, 209, 17},   QUIRLAN_TEXT("Steuerelemente", "P&otenz"),                         erbt,      erbt,                            erbt,     7,  {},                                                nullptr},
    {"AktionsRB8",      TRadioButton, "AktionsP",  {16, 216, 209, 17},   QUIRLAN_TEXT("Steuerelemente", "Term <-> Speicher 1"),             erbt,      erbt,                            erbt,     8,  {},                                                nullptr},
    {"AktionsRB9",      TRadioButton, "AktionsP",  {16, 264, 209, 17},   QUIRLAN_TEXT("Steuerelemente", "Speicher 1 <-> Speicher 2"),       erbt,      erbt,                            erbt,     9,  {},                                                nullptr},
    {"AktionsRB10",     TRadioButton, "AktionsP",  {16, 240, 209, 17},   QUIRLAN_TEXT("Steuerelemente", "Term <-> Speicher 2"),             erbt,      erbt,                            erbt,     10, {},                                                nullptr},
    {"AktionsRB11",     TRadioButton, "AktionsP",  {16, 288, 209, 17},   QUIRLAN_TEXT("Steuerelemente", "Letzte Aktion widerrufen"),        erbt,      erbt,                            erbt,     11, {},                                                nullptr},
    {"AktionsRB0",      TRadioButton, "AktionsP",  {16, 72, 209, 17},    QUIRLAN_TEXT("Steuerelemente", "&Gegenzahl: Term -> -Term"),       erbt,      erbt,                            erbt,     12, {},                                                nullptr},
    {"ClearP",          TPanel,       nullptr,     {496, 392, 217, 89},  "",                                                                clBlack,   erbt,                            erbt,     3,  {},                                                nullptr},
    // ClearBB is the window's cancel button: Escape clicks it (keyboard rule of the window).
    {"ClearBB",         TBitBtn,      "ClearP",    {16, 8, 185, 33},     QUIRLAN_TEXT("Steuerelemente", "Terme löschen"),                   erbt,      erbt,                            erbt,     0,  {.bild = No},                                      nullptr},
    {"EndeBB",          TBitBtn,      "ClearP",    {16, 48, 185, 33},    QUIRLAN_TEXT("Steuerelemente", "Programm-Ende"),                   erbt,      erbt,                            erbt,     1,  {.bild = Abort},                                   nullptr},
    {"DokuB",           TButton,      nullptr,     {544, 48, 129, 17},   QUIRLAN_TEXT("Steuerelemente", "Doku-Text"),                       erbt,      {TimesNewRoman, 16, Kursiv},     clMaroon, 7,  {.vorgabe = true},                                 nullptr},
    {"DokuP",           TPanel,       nullptr,     {256, 80, 457, 305},  "",                                                                clPurple,  erbt,                            erbt,     6,  {},                                                nullptr},
    {"DokuM",           TMemo,        "DokuP",     {8, 8, 441, 289},     DokuText,                                                          clFuchsia, {TimesNewRoman, 16, Normal},     clBlack,  0,  {},                                                nullptr},
    {"ExitP",           TPanel,       nullptr,     {288, 80, 417, 265},  "",                                                                clYellow,  {TimesNewRoman, 32, FettKursiv}, clYellow, 5,  {.unsichtbar = true},                              nullptr},
    {"ExitL",           TLabel,       "ExitP",     {8, 8, 401, 249},     "",                                                                clRed,     {TimesNewRoman, 32, FettKursiv}, clYellow, -1, {},                                                nullptr},
};
// clang-format on

} // namespace

// Only the memo row, DokuM, carries its caption from the help text, which is marked with the
// context "DokuText". Every other caption in the table, the empty ones included, is looked up
// under "Steuerelemente", which matches the context each QUIRLAN_TEXT call in the table names. Any
// further memo row would also get the help text's context.
const char* Formularzeile::Kontext() const {
    return art == TMemo ? "DokuText" : "Steuerelemente";
}

// Hands out the static table itself, so the span stays valid for the whole run. Row order is the
// stacking order: DokuP, at 256,80 with size 457×305, comes after AufgabenP and TermeP, so it
// covers them. That includes CheckBB at 304,320 on the window (AufgabenP's 288,264 plus its own
// 16,56), which is why the help text says that button lies hidden under it. ExitP follows DokuP
// and so lies above it, but it starts invisible.
std::span<const Formularzeile> Formular() {
    return Tabelle;
}

// A linear search that compares the whole name, case-sensitive. The table's names are all
// distinct, so at most one row matches. An unknown name yields nullptr, which callers must check;
// the contrast code stops climbing through parents when this happens.
const Formularzeile* FormularZeile(std::string_view name) {
    const auto zeile = std::find_if(std::begin(Tabelle), std::end(Tabelle),
                                    [name](const Formularzeile& z) { return z.name == name; });
    return zeile == std::end(Tabelle) ? nullptr : zeile;
}

// Only rows without a parent count, because a child's rectangle is relative to its panel and would
// give wrong edges. The result keeps links and oben at zero and takes the furthest right edge
// (links + breite) and bottom edge (oben + hoehe). With this table several rows reach 713 on the
// right: AufgabenP 288+425, ClearP 496+217, DokuP 256+457 and wwwL 504+209. EingabeP and ClearP
// reach 481 at the bottom (392+89). So the result is 0,0,713,481, which lies inside the 725×491
// drawing area. The invisible ExitP is counted as well.
Rechteck Ausdehnung() {
    Rechteck flaeche;
    for (const Formularzeile& zeile : Tabelle) {
        if (zeile.eltern == nullptr) {
            flaeche.breite = std::max(flaeche.breite, zeile.lage.links + zeile.lage.breite);
            flaeche.hoehe = std::max(flaeche.hoehe, zeile.lage.oben + zeile.lage.hoehe);
        }
    }
    return flaeche;
}

// Copies the text byte by byte. At an '&' with a character after it, the '&' is dropped and that
// next character is copied as it is, so the second '&' of "&&" is kept and not read as a new
// marker. For example, "neue &Aufgabe" gives "neue Aufgabe", and "a&&b" gives "a&b". UTF-8 passes
// through unchanged, since '&' never occurs inside a multibyte sequence.
std::string OhneKurzzeichen(std::string_view text) {
    std::string ohne;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An '&' as the last character has nothing after it, so it is not skipped and stays in the
        // result.
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
        }
        ohne += text[i];
    }
    return ohne;
}

// Walks the text by the same rule as OhneKurzzeichen, and stelle counts the characters
// OhneKurzzeichen would write, one per loop round, so the result indexes that string. For "neue
// &Aufgabe", the '&' is met at i = 5 with stelle 5, and the next byte is 'A', so 5 is returned;
// index 5 of "neue Aufgabe" is 'A'. The index counts bytes, so a letter that follows an "ü" lies
// one place further than its character count.
std::optional<std::size_t> Kurzzeichenstelle(std::string_view text) {
    std::size_t stelle = 0;
    for (std::size_t i = 0; i < text.size(); ++i, ++stelle) {
        if (text[i] == '&' && i + 1 < text.size()) {
            ++i;
            // An escaped "&&" is a literal '&' and marks nothing, so the search goes on, and only
            // the first real marker is reported. A text with no marker, or one ending in a lone
            // '&', gives nullopt.
            if (text[i] != '&') {
                return stelle;
            }
        }
    }
    return std::nullopt;
}

} // namespace quirlan
