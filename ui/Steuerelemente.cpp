#include "Steuerelemente.h"

#include "Bausteine.h"
#include "Bilder.h"
#include "Skalierung.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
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

// Where the loop stores the new control; its type is the class that gets created.
using Ziel = std::variant<Beschriftung * S::*, Pokalsaeule * S::*, QFrame * S::*, Knopf * S::*,
                          RadioTextLinks * S::*, Gruppenrahmen * S::*, QLineEdit * S::*,
                          QPlainTextEdit * S::*>;

// Each control of the form under its member.
// clang-format off
const std::pair<std::string_view, Ziel> Plaetze[] = {
    {"TitelL",          &S::TitelL},
    {"vekL",            &S::vekL},
    {"wwwL",            &S::wwwL},
    {"UTitelL",         &S::UTitelL},
    {"AufgabenP",       &S::AufgabenP},
    {"AufgabeL",        &S::AufgabeL},
    {"PunkteTL",        &S::PunkteTL},
    {"PunkteL",         &S::PunkteL},
    {"LevelTL",         &S::LevelTL},
    {"LevelL",          &S::LevelL},
    {"AufgabeTitelL",   &S::AufgabeTitelL},
    {"SignalL",         &S::SignalL},
    {"AufgabeBB",       &S::AufgabeBB},
    {"CheckBB",         &S::CheckBB},
    {"cupP",            &S::cupP},
    {"cupL",            &S::cupL},
    {"TermeP",          &S::TermeP},
    {"Mem1L",           &S::Mem1L},
    {"Mem2TitelL",      &S::Mem2TitelL},
    {"Mem2L",           &S::Mem2L},
    {"Mem1titelL",      &S::Mem1titelL},
    {"Mem0TitelL",      &S::Mem0TitelL},
    {"Mem0L",           &S::Mem0L},
    {"EingabeP",        &S::EingabeP},
    {"EingabeMeldungL", &S::EingabeMeldungL},
    {"ZahlB",           &S::ZahlB},
    {"EingabeE",        &S::EingabeE},
    {"VarB",            &S::VarB},
    {"AktionsP",        &S::AktionsP},
    {"AktionsRG",       &S::AktionsRG},
    {"AktionsRB1",      &S::AktionsRB1},
    {"AktionsRB2",      &S::AktionsRB2},
    {"AktionsRB3",      &S::AktionsRB3},
    {"AktionsRB4",      &S::AktionsRB4},
    {"AktionsRB5",      &S::AktionsRB5},
    {"AktionsRB6",      &S::AktionsRB6},
    {"AktionsRB7",      &S::AktionsRB7},
    {"AktionsRB8",      &S::AktionsRB8},
    {"AktionsRB9",      &S::AktionsRB9},
    {"AktionsRB10",     &S::AktionsRB10},
    {"AktionsRB11",     &S::AktionsRB11},
    {"AktionsRB0",      &S::AktionsRB0},
    {"ClearP",          &S::ClearP},
    {"ClearBB",         &S::ClearBB},
    {"EndeBB",          &S::EndeBB},
    {"DokuB",           &S::DokuB},
    {"DokuP",           &S::DokuP},
    {"DokuM",           &S::DokuM},
    {"ExitP",           &S::ExitP},
    {"ExitL",           &S::ExitL},
};
// clang-format on

Ziel ZielFuer(std::string_view name) {
    const auto platz = std::find_if(std::begin(Plaetze), std::end(Plaetze),
                                    [name](const auto& p) { return p.first == name; });
    Q_ASSERT(platz != std::end(Plaetze));
    return platz->second;
}

Glyph GlyphFuer(Knopfbild bild) {
    // By Knopfbild's order.
    constexpr Glyph glyphen[] = {Glyph::Keine, Glyph::OK, Glyph::Retry, Glyph::No, Glyph::Abort};
    return glyphen[static_cast<std::size_t>(bild)];
}

using enum Steuerart;

QWidget* Erzeugen(S& c, const Formularzeile& zeile, QWidget* eltern) {
    return std::visit(
        [&](auto ziel) -> QWidget* {
            using Klasse = std::remove_pointer_t<std::remove_cvref_t<decltype(c.*ziel)>>;
            auto* steuerelement = new Klasse(eltern);
            c.*ziel = steuerelement;
            return steuerelement;
        },
        ZielFuer(zeile.name));
}

// The design text in the pupil's language. The help text is marked in its own file, under its
// name; the version and the program's name stand as they are in every language.
QString Text(const Formularzeile& zeile) {
    return QCoreApplication::translate(zeile.Kontext(), zeile.text);
}

// The look and the start state that each kind of control needs beyond position, colours, font.
void ArtEinrichten(QWidget* steuerelement, const Formularzeile& zeile) {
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
        if (zeile.besonderes.bild != Knopfbild::Keines) {
            knopf->setIcon(GlyphSymbol(GlyphFuer(zeile.besonderes.bild)));
            SymbolgroesseSetzen(knopf, QSize(16, 16));
        }
        if (zeile.besonderes.bildRechts) {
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
    std::unordered_map<std::string_view, QWidget*> erzeugt;
    QHash<QWidget*, std::vector<int>> tabpfad;
    std::vector<std::pair<std::vector<int>, QWidget*>> stellen;

    for (const Formularzeile& zeile : Formular()) {
        QWidget* eltern = zeile.eltern ? erzeugt.at(zeile.eltern) : leinwand;
        QWidget* steuerelement = Erzeugen(c, zeile, eltern);
        erzeugt.emplace(zeile.name, steuerelement);
        steuerelement->setObjectName(QString::fromLatin1(zeile.name));
        const Rechteck& lage = zeile.lage;
        Platzieren(steuerelement, QRect(lage.links, lage.oben, lage.breite, lage.hoehe));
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
    }
    TabfolgeSetzen(std::move(stellen));

    c.AktionsRB = {c.AktionsRB0, c.AktionsRB1, c.AktionsRB2,  c.AktionsRB3,
                   c.AktionsRB4, c.AktionsRB5, c.AktionsRB6,  c.AktionsRB7,
                   c.AktionsRB8, c.AktionsRB9, c.AktionsRB10, c.AktionsRB11};
    // The window scrolls once it is smaller than the area the controls cover.
    const Rechteck ausdehnung = Ausdehnung();
    leinwand->setMinimumSize(QSize(ausdehnung.breite, ausdehnung.hoehe));
    return c;
}

} // namespace quirlan
