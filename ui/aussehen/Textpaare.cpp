/*
 * Lists the text colours and the colours under them for every visible control of the canvas's
 * window. Controls with a text get one pair per colour group, taken from the palette roles that
 * fit their kind, and the group they are drawn in now is flagged. Labels with a mark, the tree
 * view and Markierung frames add single pairs in the current group only. Name, IstEingabe, HatText
 * and GruppeJetzt are the helpers Textpaare uses to label, filter and classify each control.
 */
#include "Textpaare.h"

#include "ui/Bausteine.h"
#include "ui/baum/Baumansicht.h"
#include "ui/hilfen/Markierung.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

namespace quirlan {
namespace {

// A control's own name, or its class's where it has none.
QString Name(const QWidget* w) {
    // Unnamed controls fall back to their class name, so two unnamed controls of one class get the
    // same entry name.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

bool IstEingabe(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(w) != nullptr ||
           qobject_cast<const QTextEdit*>(w) != nullptr;
}

// Edit fields count even when empty; labels, buttons and group boxes count only with a non-empty
// text or title.
bool HatText(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return !label->text().isEmpty();
    }
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) {
        return !knopf->text().isEmpty();
    }
    if (const auto* rahmen = qobject_cast<const QGroupBox*>(w)) {
        return !rahmen->title().isEmpty();
    }
    return IstEingabe(w);
}

// Disabled wins over window activity: a disabled control in the active window still reports
// Disabled.
QPalette::ColorGroup GruppeJetzt(const QWidget* w) {
    if (!w->isEnabled()) {
        return QPalette::Disabled;
    }
    return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

} // namespace

std::vector<Textpaar> Textpaare(const QWidget* leinwand) {
    std::vector<Textpaar> paare;
    // Adds one pair in the control's current group only, flagged as shown; teil tells several
    // pairs of one control apart, e.g. "BaumAnsicht (Titel)".
    const auto einzeln = [&](const QWidget* w, const QString& teil, QRgb schrift, QRgb grund) {
        paare.push_back({Name(w) + teil, GruppeJetzt(w), true, schrift, grund});
    };
    for (const QWidget* w : leinwand->findChildren<QWidget*>()) {
        // findChildren recurses through every descendant, so controls that sit in another
        // top-level window are dropped here along with hidden ones.
        if (!w->isVisible() || w->window() != leinwand->window()) {
            continue;
        }
        if (HatText(w)) {
            const bool knopf = qobject_cast<const QPushButton*>(w) != nullptr;
            // An edit field takes precedence over a push button: Text on Base, then ButtonText on
            // Button, otherwise WindowText on Window.
            const QPalette::ColorRole schrift = IstEingabe(w) ? QPalette::Text
                                                : knopf       ? QPalette::ButtonText
                                                              : QPalette::WindowText;
            const QPalette::ColorRole grund = IstEingabe(w) ? QPalette::Base
                                              : knopf       ? QPalette::Button
                                                            : QPalette::Window;
            // All three groups are listed whatever the control's state; gezeigt is true for
            // exactly one of them.
            for (const auto gruppe : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                paare.push_back({Name(w), gruppe, gruppe == GruppeJetzt(w),
                                 w->palette().color(gruppe, schrift).rgb(),
                                 w->palette().color(gruppe, grund).rgb()});
            }
        }
        // color(role) without a group reads the palette's current group, so the mark is compared
        // with the label's window colour as drawn now.
        const QRgb hinter = w->palette().color(QPalette::Window).rgb();
        // Only a non-empty marked stretch counts, that is bis greater than von.
        if (const auto* b = qobject_cast<const Beschriftung*>(w);
            b && b->MarkierteStelle().bis > b->MarkierteStelle().von) {
            einzeln(w, QStringLiteral(" (Marke)"), b->Markierfarbe(), hinter);
        }
        if (const auto* baum = qobject_cast<const Baumansicht*>(w)) {
            const Baumansicht::Farben& f = baum->Farbgebung();
            einzeln(w, QStringLiteral(" (Titel)"), f.titel, f.grund);
            einzeln(w, QStringLiteral(" (Knoten)"), f.schrift, f.knoten);
            einzeln(w, QStringLiteral(" (erledigt)"), f.schrift, f.erledigt);
        }
        if (qobject_cast<const Markierung*>(w) != nullptr) {
            // The frame's fixed colour is paired with the parent's window colour.
            einzeln(w, QStringLiteral(" (Rahmen)"), Markierung::Rahmenfarbe,
                    w->parentWidget()->palette().color(QPalette::Window).rgb());
        }
    }
    return paare;
}

} // namespace quirlan
