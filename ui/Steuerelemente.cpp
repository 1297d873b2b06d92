#include "Steuerelemente.h"

#include "Bausteine.h"
#include "Bilder.h"
#include "DokuText.h"
#include "Skalierung.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <type_traits>
#include <variant>
#include <vector>

namespace quirlan {

QFont Schrift(Familie familie, int pixel, Stil stil) {
    QFont schrift;
    switch (familie) {
    case Familie::System:
        // A plain sans with a real bold face stands in for the old raster font.
        schrift.setFamily(QStringLiteral("DejaVu Sans"));
        schrift.setStyleHint(QFont::SansSerif);
        break;
    case Familie::Arial:
        schrift.setFamily(QStringLiteral("Liberation Sans")); // metric-compatible
        schrift.setStyleHint(QFont::SansSerif);
        break;
    case Familie::TimesNewRoman:
        schrift.setFamily(QStringLiteral("Liberation Serif")); // metric-compatible
        schrift.setStyleHint(QFont::Serif);
        break;
    case Familie::Webdings:
        // Only blanks are written in it; the cups are drawn (Pokalsaeule).
        schrift.setFamily(QStringLiteral("DejaVu Sans"));
        schrift.setStyleHint(QFont::SansSerif);
        break;
    }
    schrift.setPixelSize(pixel);
    schrift.setBold(stil == Stil::Fett || stil == Stil::FettKursiv);
    schrift.setItalic(stil == Stil::Kursiv || stil == Stil::FettKursiv);
    return schrift;
}

namespace {

bool IstEingabe(const QWidget* steuerelement) {
    return qobject_cast<const QLineEdit*>(steuerelement) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(steuerelement) != nullptr;
}

} // namespace

void FarbeSetzen(QWidget* steuerelement, const QColor& farbe) {
    const bool eingabe = IstEingabe(steuerelement);
    QPalette palette = steuerelement->palette();
    palette.setColor(eingabe ? QPalette::Base : QPalette::Window, farbe);
    steuerelement->setPalette(palette);
    if (!eingabe) {
        steuerelement->setAutoFillBackground(true);
    }
}

void SchriftfarbeSetzen(QWidget* steuerelement, const QColor& farbe) {
    // Edit fields write in the text colour. Elsewhere that colour is left alone: the style draws
    // the dot of a checked radio button with it.
    const bool eingabe = IstEingabe(steuerelement);
    QPalette palette = steuerelement->palette();
    for (const auto gruppe : {QPalette::Active, QPalette::Inactive}) {
        if (eingabe) {
            palette.setColor(gruppe, QPalette::Text, farbe);
        } else {
            palette.setColor(gruppe, QPalette::WindowText, farbe);
            palette.setColor(gruppe, QPalette::ButtonText, farbe);
        }
    }
    // Unavailable controls write in the classic grey, which stands apart from the light font
    // colours on the coloured panels; the style's own light grey hardly does.
    for (const auto rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) {
        palette.setColor(QPalette::Disabled, rolle, QColor(clGray));
    }
    steuerelement->setPalette(palette);
}

namespace {

using S = Steuerelemente;

// The kinds of control the layout is drawn with.
enum class Art { TLabel, TPanel, TButton, TBitBtn, TRadioButton, TRadioGroup, TEdit, TMemo };

// Marks a colour or font that comes from the parent.
struct Erbt {};
constexpr Erbt erbt;

struct Farbwahl {
    bool eigen = false;
    QRgb rgb = 0;
    constexpr Farbwahl(Erbt) {}
    constexpr Farbwahl(QRgb farbe) : eigen(true), rgb(farbe) {}
};

struct Schriftwahl {
    bool eigen = false;
    Familie familie = Familie::System;
    int pixel = 0;
    Stil stil = Stil::Normal;
    constexpr Schriftwahl(Erbt) {}
    constexpr Schriftwahl(Familie f, int p, Stil s) : eigen(true), familie(f), pixel(p), stil(s) {}
};

struct Besonderes {
    Glyph glyph = Glyph::Keine;
    bool glyphRechts = false;
    bool vorgabe = false; // marked as default button
    bool gesperrt = false;
    bool unsichtbar = false;
};

// Where the loop stores the new control; its type is the class that gets created.
using Ziel = std::variant<Beschriftung * S::*, Pokalsaeule * S::*, QFrame * S::*, Knopf * S::*,
                          RadioTextLinks * S::*, Gruppenrahmen * S::*, QLineEdit * S::*,
                          QPlainTextEdit * S::*>;

struct Zeile {
    const char* name;
    Ziel ziel;
    Art art;
    QFrame* S::*eltern;
    int links, oben, breite, hoehe;
    const char* text; // UTF-8, as written; shown in the pupil's language
    Farbwahl farbe;
    Schriftwahl schrift;
    Farbwahl schriftfarbe;
    int tab; // place in the parent's tab order, -1 where the control takes no focus
    Besonderes besonderes;
};

constexpr QFrame* S::*Fenster = nullptr;

using enum Art;
using enum Familie;
using enum Stil;
using enum Glyph;

// Creation order is stacking order: later rows lie on top of earlier siblings.
// clang-format off
const Zeile Tabelle[] = {
//   name               ziel                 art           eltern          links oben breite hoehe text                                                                 farbe      schrift                           schriftfarbe tab besonderes
    {"TitelL",          &S::TitelL,          TLabel,       Fenster,        272,  16, 209,  33, "Quirlan",                                                               clBlue,    {Arial, 32, Fett},                clYellow,  -1, {}},
    {"vekL",            &S::vekL,            TLabel,       Fenster,         32,  24, 193,  33, "v 1.1 - vekSoft iii/mmiv",                                              erbt,      {System, 13, Fett},               clSilver,  -1, {}},
    // wwwL stays empty: there is no web address to show.
    {"wwwL",            &S::wwwL,            TLabel,       Fenster,        504,  24, 209,  33, "",                                                                      erbt,      {System, 13, Fett},               clSilver,  -1, {}},
    {"UTitelL",         &S::UTitelL,         TLabel,       Fenster,        272,  48, 209,  16, QT_TRANSLATE_NOOP("Steuerelemente", "zu Wendrin..."),                    clBlue,    {System, 13, Fett},               clYellow,  -1, {}},
    {"AufgabenP",       &S::AufgabenP,       TPanel,       Fenster,        288, 264, 425, 121, "",                                                                      clFuchsia, erbt,                             erbt,       4, {}},
    {"AufgabeL",        &S::AufgabeL,        TLabel,       &S::AufgabenP,   16,  32, 393,  17, "",                                                                      erbt,      {System, 13, Fett},               clMaroon,  -1, {}},
    {"PunkteTL",        &S::PunkteTL,        TLabel,       &S::AufgabenP,   16,  88,  57,  25, QT_TRANSLATE_NOOP("Steuerelemente", "Punkte:"),                          erbt,      erbt,                             erbt,      -1, {}},
    {"PunkteL",         &S::PunkteL,         TLabel,       &S::AufgabenP,  104,  88,  81,  25, "",                                                                      erbt,      {Arial, 21, Normal},              clBlack,   -1, {}},
    {"LevelTL",         &S::LevelTL,         TLabel,       &S::AufgabenP,  240,  88,  49,  25, QT_TRANSLATE_NOOP("Steuerelemente", "Level:"),                           erbt,      erbt,                             erbt,      -1, {}},
    {"LevelL",          &S::LevelL,          TLabel,       &S::AufgabenP,  328,  88,  81,  25, "",                                                                      erbt,      {Arial, 21, Normal},              clBlack,   -1, {}},
    {"AufgabeTitelL",   &S::AufgabeTitelL,   TLabel,       &S::AufgabenP,   16,   8, 393,  16, QT_TRANSLATE_NOOP("Steuerelemente", "Dieser Term soll gebaut werden:"),  erbt,      erbt,                             erbt,      -1, {}},
    {"SignalL",         &S::SignalL,         TLabel,       &S::AufgabenP,  192,  88,  41,  25, "",                                                                      erbt,      {Arial, 16, FettKursiv},          clBlack,   -1, {}},
    {"AufgabeBB",       &S::AufgabeBB,       TBitBtn,      &S::AufgabenP,  232,  56, 177,  25, QT_TRANSLATE_NOOP("Steuerelemente", "neue &Aufgabe"),                    erbt,      erbt,                             erbt,       0, {.glyph = OK, .glyphRechts = true, .vorgabe = true}},
    {"CheckBB",         &S::CheckBB,         TBitBtn,      &S::AufgabenP,   16,  56, 177,  25, QT_TRANSLATE_NOOP("Steuerelemente", "&Terme vergleichen"),               erbt,      erbt,                             erbt,       1, {.glyph = Retry, .gesperrt = true}},
    {"cupP",            &S::cupP,            TPanel,       Fenster,        240,  80,  49, 305, "",                                                                      erbt,      erbt,                             erbt,       8, {}},
    {"cupL",            &S::cupL,            TLabel,       &S::cupP,         0,   0,  49, 305, "",                                                                      clNavy,    {Webdings, 32, Normal},           clYellow,  -1, {}},
    {"TermeP",          &S::TermeP,          TPanel,       Fenster,        288,  80, 425, 177, "",                                                                      clGreen,   {System, 13, Fett},               clWhite,    2, {}},
    {"Mem1L",           &S::Mem1L,           TLabel,       &S::TermeP,      16,  88, 393,  16, "",                                                                      clLime,    {System, 13, Fett},               clBlack,   -1, {}},
    {"Mem2TitelL",      &S::Mem2TitelL,      TLabel,       &S::TermeP,      16,   8, 393,  16, QT_TRANSLATE_NOOP("Steuerelemente", "Speicher 2"),                       erbt,      erbt,                             erbt,      -1, {}},
    {"Mem2L",           &S::Mem2L,           TLabel,       &S::TermeP,      16,  32, 393,  16, "",                                                                      clLime,    {System, 13, Fett},               clBlack,   -1, {}},
    {"Mem1titelL",      &S::Mem1titelL,      TLabel,       &S::TermeP,      16,  64, 393,  16, QT_TRANSLATE_NOOP("Steuerelemente", "Speicher 1"),                       erbt,      erbt,                             erbt,      -1, {}},
    {"Mem0TitelL",      &S::Mem0TitelL,      TLabel,       &S::TermeP,      18, 120, 391,  16, QT_TRANSLATE_NOOP("Steuerelemente", "Term (Arbeitsfeld)"),               erbt,      erbt,                             erbt,      -1, {}},
    {"Mem0L",           &S::Mem0L,           TLabel,       &S::TermeP,      16, 144, 393,  16, "",                                                                      clLime,    {System, 13, Fett},               clPurple,  -1, {}},
    {"EingabeP",        &S::EingabeP,        TPanel,       Fenster,          8, 392, 481,  89, "",                                                                      clMaroon,  erbt,                             erbt,       0, {}},
    {"EingabeMeldungL", &S::EingabeMeldungL, TLabel,       &S::EingabeP,   240,  52, 225,  25, "",                                                                      erbt,      {System, 13, Fett},               clRed,     -1, {}},
    {"ZahlB",           &S::ZahlB,           TButton,      &S::EingabeP,     8,  48, 217,  33, QT_TRANSLATE_NOOP("Steuerelemente", "positive &Zahl eintippen"),         erbt,      erbt,                             erbt,       1, {}},
    {"EingabeE",        &S::EingabeE,        TEdit,        &S::EingabeP,   240,  12, 225,  24, "",                                                                      erbt,      erbt,                             erbt,       2, {}},
    {"VarB",            &S::VarB,            TButton,      &S::EingabeP,     8,   8, 217,  33, QT_TRANSLATE_NOOP("Steuerelemente", "&Variable eintippen"),              erbt,      erbt,                             erbt,       0, {}},
    {"AktionsP",        &S::AktionsP,        TPanel,       Fenster,          8,  72, 233, 313, "",                                                                      clPurple,  {Arial, 13, Fett},                clWhite,    1, {}},
    {"AktionsRG",       &S::AktionsRG,       TRadioGroup,  &S::AktionsP,     0,   0, 233, 313, QT_TRANSLATE_NOOP("Steuerelemente", "Aktion"),                           erbt,      {System, 13, Fett},               clWhite,    0, {}},
    {"AktionsRB1",      &S::AktionsRB1,      TRadioButton, &S::AktionsP,    16,  24, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "Variable übernehmen"),              erbt,      erbt,                             erbt,       1, {}},
    {"AktionsRB2",      &S::AktionsRB2,      TRadioButton, &S::AktionsP,    16,  48, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "Zahl übernehmen"),                  erbt,      erbt,                             erbt,       2, {}},
    {"AktionsRB3",      &S::AktionsRB3,      TRadioButton, &S::AktionsP,    16,  96, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "&Summe"),                           erbt,      erbt,                             erbt,       3, {}},
    {"AktionsRB4",      &S::AktionsRB4,      TRadioButton, &S::AktionsP,    16, 120, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "&Differenz"),                       erbt,      erbt,                             erbt,       4, {}},
    {"AktionsRB5",      &S::AktionsRB5,      TRadioButton, &S::AktionsP,    16, 144, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "&Produkt"),                         erbt,      erbt,                             erbt,       5, {}},
    {"AktionsRB6",      &S::AktionsRB6,      TRadioButton, &S::AktionsP,    16, 168, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "&Quotient"),                        erbt,      erbt,                             erbt,       6, {}},
    {"AktionsRB7",      &S::AktionsRB7,      TRadioButton, &S::AktionsP,    16, 192, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "P&otenz"),                          erbt,      erbt,                             erbt,       7, {}},
    {"AktionsRB8",      &S::AktionsRB8,      TRadioButton, &S::AktionsP,    16, 216, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "Term <-> Speicher 1"),              erbt,      erbt,                             erbt,       8, {}},
    {"AktionsRB9",      &S::AktionsRB9,      TRadioButton, &S::AktionsP,    16, 264, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "Speicher 1 <-> Speicher 2"),        erbt,      erbt,                             erbt,       9, {}},
    {"AktionsRB10",     &S::AktionsRB10,     TRadioButton, &S::AktionsP,    16, 240, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "Term <-> Speicher 2"),              erbt,      erbt,                             erbt,      10, {}},
    {"AktionsRB11",     &S::AktionsRB11,     TRadioButton, &S::AktionsP,    16, 288, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "Letzte Aktion widerrufen"),         erbt,      erbt,                             erbt,      11, {}},
    {"AktionsRB0",      &S::AktionsRB0,      TRadioButton, &S::AktionsP,    16,  72, 209,  17, QT_TRANSLATE_NOOP("Steuerelemente", "&Gegenzahl: Term -> -Term"),        erbt,      erbt,                             erbt,      12, {}},
    {"ClearP",          &S::ClearP,          TPanel,       Fenster,        496, 392, 217,  89, "",                                                                      clBlack,   erbt,                             erbt,       3, {}},
    // ClearBB is the window's cancel button: Escape clicks it (keyboard rule of the window).
    {"ClearBB",         &S::ClearBB,         TBitBtn,      &S::ClearP,      16,   8, 185,  33, QT_TRANSLATE_NOOP("Steuerelemente", "Terme löschen"),                    erbt,      erbt,                             erbt,       0, {.glyph = No}},
    {"EndeBB",          &S::EndeBB,          TBitBtn,      &S::ClearP,      16,  48, 185,  33, QT_TRANSLATE_NOOP("Steuerelemente", "Programm-Ende"),                    erbt,      erbt,                             erbt,       1, {.glyph = Abort}},
    {"DokuB",           &S::DokuB,           TButton,      Fenster,        544,  48, 129,  17, QT_TRANSLATE_NOOP("Steuerelemente", "Doku-Text"),                        erbt,      {TimesNewRoman, 16, Kursiv},      clMaroon,   7, {.vorgabe = true}},
    {"DokuP",           &S::DokuP,           TPanel,       Fenster,        256,  80, 457, 305, "",                                                                      clPurple,  erbt,                             erbt,       6, {}},
    {"DokuM",           &S::DokuM,           TMemo,        &S::DokuP,        8,   8, 441, 289, DokuText,                                                                clFuchsia, {TimesNewRoman, 16, Normal},      clBlack,    0, {}},
    {"ExitP",           &S::ExitP,           TPanel,       Fenster,        288,  80, 417, 265, "",                                                                      clYellow,  {TimesNewRoman, 32, FettKursiv},  clYellow,   5, {.unsichtbar = true}},
    {"ExitL",           &S::ExitL,           TLabel,       &S::ExitP,        8,   8, 401, 249, "",                                                                      clRed,     {TimesNewRoman, 32, FettKursiv},  clYellow,  -1, {}},
};
// clang-format on

QWidget* Erzeugen(S& c, const Zeile& zeile, QWidget* eltern) {
    return std::visit(
        [&](auto ziel) -> QWidget* {
            using Klasse = std::remove_pointer_t<std::remove_cvref_t<decltype(c.*ziel)>>;
            auto* steuerelement = new Klasse(eltern);
            c.*ziel = steuerelement;
            return steuerelement;
        },
        zeile.ziel);
}

// The design text in the pupil's language. The help text is marked in its own file, under its
// name; the version and the program's name stand as they are in every language.
QString Text(const Zeile& zeile) {
    return QCoreApplication::translate(zeile.art == TMemo ? "DokuText" : "Steuerelemente",
                                       zeile.text);
}

// The look and the start state that each kind of control needs beyond position, colours, font.
void ArtEinrichten(QWidget* steuerelement, const Zeile& zeile) {
    const QString text = Text(zeile);
    switch (zeile.art) {
    case TLabel: {
        auto* label = qobject_cast<QLabel*>(steuerelement);
        Q_ASSERT(label);
        label->setText(text);
        break;
    }
    case TPanel: {
        auto* panel = qobject_cast<QFrame*>(steuerelement);
        Q_ASSERT(panel);
        // A one-pixel raised bevel, white above and left, grey below and right.
        panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
        panel->setLineWidth(1);
        QPalette palette = panel->palette();
        palette.setColor(QPalette::Light, Qt::white);
        palette.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
        panel->setPalette(palette);
        break;
    }
    case TButton:
    case TBitBtn: {
        auto* knopf = qobject_cast<QPushButton*>(steuerelement);
        Q_ASSERT(knopf);
        knopf->setText(text);
        // Enter reaches buttons by the window's own rule, never by Qt's dialog defaults.
        knopf->setAutoDefault(false);
        knopf->setDefault(zeile.besonderes.vorgabe);
        if (zeile.besonderes.glyph != Glyph::Keine) {
            knopf->setIcon(GlyphSymbol(zeile.besonderes.glyph));
            SymbolgroesseSetzen(knopf, QSize(16, 16));
        }
        if (zeile.besonderes.glyphRechts) {
            knopf->setLayoutDirection(Qt::RightToLeft);
        }
        break;
    }
    case TRadioButton: {
        auto* radio = qobject_cast<QRadioButton*>(steuerelement);
        Q_ASSERT(radio);
        radio->setText(text);
        break;
    }
    case TRadioGroup: {
        auto* gruppe = qobject_cast<QGroupBox*>(steuerelement);
        Q_ASSERT(gruppe);
        gruppe->setTitle(text);
        break;
    }
    case TEdit: {
        auto* feld = qobject_cast<QLineEdit*>(steuerelement);
        Q_ASSERT(feld);
        feld->setText(text);
        break;
    }
    case TMemo: {
        auto* memo = qobject_cast<QPlainTextEdit*>(steuerelement);
        Q_ASSERT(memo);
        memo->setPlainText(text);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Tab leaves the memo like any other control; Enter stays a line break.
        memo->setTabChangesFocus(true);
        break;
    }
    }
}

// Chains the focusable controls so that Tab visits each parent's children in their tab order,
// the parents in theirs.
void TabfolgeSetzen(std::vector<std::pair<std::vector<int>, QWidget*>> stellen) {
    std::erase_if(stellen, [](const auto& stelle) {
        return (stelle.second->focusPolicy() & Qt::TabFocus) == 0;
    });
    std::stable_sort(stellen.begin(), stellen.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 1; i < stellen.size(); ++i) {
        QWidget::setTabOrder(stellen[i - 1].second, stellen[i].second);
    }
}

} // namespace

Steuerelemente Steuerelemente::Bauen(QWidget* leinwand) {
    Steuerelemente c;
    QHash<QWidget*, std::vector<int>> tabpfad;
    std::vector<std::pair<std::vector<int>, QWidget*>> stellen;
    QSize ausdehnung;

    for (const Zeile& zeile : Tabelle) {
        QWidget* eltern = zeile.eltern ? c.*zeile.eltern : leinwand;
        Q_ASSERT(eltern);
        QWidget* steuerelement = Erzeugen(c, zeile, eltern);
        steuerelement->setObjectName(QString::fromLatin1(zeile.name));
        Platzieren(steuerelement, QRect(zeile.links, zeile.oben, zeile.breite, zeile.hoehe));
        if (zeile.farbe.eigen) {
            FarbeSetzen(steuerelement, QColor(zeile.farbe.rgb));
        }
        if (zeile.schrift.eigen) {
            SchriftSetzen(steuerelement,
                          Schrift(zeile.schrift.familie, zeile.schrift.pixel, zeile.schrift.stil));
        }
        if (zeile.schriftfarbe.eigen) {
            SchriftfarbeSetzen(steuerelement, QColor(zeile.schriftfarbe.rgb));
        }
        ArtEinrichten(steuerelement, zeile);
        steuerelement->setEnabled(!zeile.besonderes.gesperrt);
        if (zeile.besonderes.unsichtbar) {
            steuerelement->hide();
        }

        std::vector<int> pfad = tabpfad.value(eltern);
        pfad.push_back(zeile.tab);
        tabpfad.insert(steuerelement, pfad);
        stellen.emplace_back(std::move(pfad), steuerelement);

        if (eltern == leinwand) {
            ausdehnung =
                ausdehnung.expandedTo(QSize(zeile.links + zeile.breite, zeile.oben + zeile.hoehe));
        }
    }
    TabfolgeSetzen(std::move(stellen));

    c.AktionsRB = {c.AktionsRB0, c.AktionsRB1, c.AktionsRB2,  c.AktionsRB3,
                   c.AktionsRB4, c.AktionsRB5, c.AktionsRB6,  c.AktionsRB7,
                   c.AktionsRB8, c.AktionsRB9, c.AktionsRB10, c.AktionsRB11};
    // The window scrolls once it is smaller than the area the controls cover.
    leinwand->setMinimumSize(ausdehnung);
    return c;
}

} // namespace quirlan
