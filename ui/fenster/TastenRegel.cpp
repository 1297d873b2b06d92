#include "TastenRegel.h"

#include "partie/Partie.h"

#include "Elementzuordnung.h"
#include "ui/Steuerelemente.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

using quirlan::Element;
using quirlan::Taste;
using quirlan::Wirkung;

namespace {

// The press in the rule's terms.
quirlan::Tastendruck Druck(int key, Qt::KeyboardModifiers mods, bool wiederholung) {
    quirlan::Tastendruck d{.taste = Taste::Andere,
                           .zeichen = key,
                           .umschalt = mods.testFlag(Qt::ShiftModifier),
                           .strg = mods.testFlag(Qt::ControlModifier),
                           .alt = mods.testFlag(Qt::AltModifier),
                           .meta = mods.testFlag(Qt::MetaModifier),
                           .wiederholung = wiederholung};
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        d.taste = Taste::Buchstabe;
        d.zeichen = 'A' + (key - Qt::Key_A);
    } else if (key >= Qt::Key_F1 && key <= Qt::Key_F35) {
        d.taste = Taste::Funktion;
        d.zeichen = 1 + (key - Qt::Key_F1);
    } else {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            d.taste = Taste::Enter;
            d.zeichen = Qt::Key_Return; // one key, on the keypad or not
            break;
        case Qt::Key_Escape:
            d.taste = Taste::Escape;
            break;
        case Qt::Key_Up:
            d.taste = Taste::Hoch;
            break;
        case Qt::Key_Down:
            d.taste = Taste::Runter;
            break;
        case Qt::Key_Left:
            d.taste = Taste::Links;
            break;
        case Qt::Key_Right:
            d.taste = Taste::Rechts;
            break;
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            d.taste = Taste::Umschalt;
            break;
        default:
            break;
        }
    }
    return d;
}

} // namespace

TastenRegel::TastenRegel(QWidget& fenster, const quirlan::Steuerelemente& c,
                         const quirlan::Partie& partie, QObject* parent)
    : QObject(parent), fenster_(fenster), c_(c), partie_(partie) {
    qApp->installEventFilter(this);
}

void TastenRegel::Innehalten(std::chrono::milliseconds dauer) {
    ruhe_.setRemainingTime(dauer);
}

void TastenRegel::ZusatztasteSetzen(QChar buchstabe, std::function<void()> tun) {
    zusatztasten_.emplace_back(buchstabe.toUpper(), std::move(tun));
}

void TastenRegel::FunktionstasteSetzen(int taste, std::function<void()> tun) {
    funktionstasten_.emplace_back(taste, std::move(tun));
}

void TastenRegel::UnterbrechenSetzen(std::function<void()> beenden) {
    unterbrechen_ = std::move(beenden);
}

bool TastenRegel::Paar(const QKeyEvent& e) const {
    // Only the keyboard's own events tell a repeat by their time; made-up ones (a screen
    // reader's, a test's) carry no scan code and are taken as they are marked.
    return e.nativeScanCode() != 0 && losgelassen_.taste == e.key() &&
           losgelassen_.zeit == e.timestamp() && gedrueckt_.taste == e.key() &&
           e.timestamp() - gedrueckt_.zeit >= WiederholungFruehestens;
}

bool TastenRegel::Wiederholung(const QKeyEvent& e) const {
    return e.isAutoRepeat() || Paar(e);
}

bool TastenRegel::eventFilter(QObject* ziel, QEvent* ereignis) {
    const QEvent::Type typ = ereignis->type();
    if (typ != QEvent::KeyPress && typ != QEvent::ShortcutOverride && typ != QEvent::KeyRelease) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(ziel);
    if (w == nullptr || w->window() != &fenster_) {
        return false;
    }
    auto* e = static_cast<QKeyEvent*>(ereignis);
    // A key event that no control takes goes on to the control's parents, and through this
    // filter again: it counts once.
    const Ereignis dieses{ereignis, typ, e->key(), e->timestamp()};
    const bool neu = dieses != zuletzt_;
    zuletzt_ = dieses;
    if (typ == QEvent::KeyRelease) {
        if (neu && !e->isAutoRepeat()) {
            // Only a second release shows the first to be a true one; a press may follow it.
            regel_.Loslassen(Druck(losgelassen_.taste, Qt::NoModifier, false));
            losgelassen_ = {e->key(), e->timestamp()};
        }
        return false;
    }
    const bool wiederholung = Wiederholung(*e);
    const bool druecken = typ == QEvent::KeyPress && neu;
    if (druecken) {
        if (!Paar(*e)) {
            regel_.Loslassen(Druck(losgelassen_.taste, Qt::NoModifier, false));
        }
        losgelassen_ = {};
        if (!wiederholung) {
            gedrueckt_ = {e->key(), e->timestamp()};
        }
    }
    QWidget* fokus = QApplication::focusWidget();
    const quirlan::Tastenumstand umstand{.fokus = quirlan::ElementVon(c_, fokus),
                                         .vorfuehrung = partie_.VorfuehrungLaeuft(),
                                         .ruhe = !ruhe_.hasExpired()};
    const quirlan::Tastendruck druck = Druck(e->key(), e->modifiers(), wiederholung);
    const quirlan::Tastenwirkung wirkung = druecken
                                               ? regel_.Druecken(partie_.Zeigen(), umstand, druck)
                                               : regel_.Pruefen(partie_.Zeigen(), umstand, druck);
    if (wirkung.wirkung == Wirkung::Keine) {
        return false;
    }
    // Claim the key so that no Qt shortcut fires, not even the mnemonic of a button, which would
    // click it later on its own; the key press then comes here.
    e->accept();
    if (typ == QEvent::KeyPress) {
        Wirken(wirkung, *e, fokus);
    }
    return true;
}

void TastenRegel::Wirken(const quirlan::Tastenwirkung& wirkung, const QKeyEvent& e,
                         QWidget* fokus) {
    QWidget* ziel = quirlan::WidgetVon(c_, wirkung.ziel);
    switch (wirkung.wirkung) {
    case Wirkung::Klicken:
        // A push button of the window's own beside the game's, such as the summary's, takes
        // Enter when it has the focus.
        if (auto* knopf = qobject_cast<QPushButton*>(fokus);
            knopf != nullptr && quirlan::ElementVon(c_, fokus) == Element::Fenster &&
            (e.key() == Qt::Key_Return || e.key() == Qt::Key_Enter)) {
            knopf->click();
        } else if (auto* b = qobject_cast<QAbstractButton*>(ziel)) {
            b->click();
        }
        break;
    case Wirkung::Waehlen:
        ziel->setFocus(Qt::ShortcutFocusReason);
        static_cast<QAbstractButton*>(ziel)->click();
        break;
    case Wirkung::Fokus:
        ziel->setFocus(Qt::OtherFocusReason);
        break;
    case Wirkung::Zusatz:
        for (const auto& [buchstabe, tun] : zusatztasten_) {
            if (buchstabe == QChar(u'A' + (e.key() - Qt::Key_A))) {
                tun();
            }
        }
        break;
    case Wirkung::Funktion:
        for (const auto& [funktion, tun] : funktionstasten_) {
            if (funktion == e.key()) {
                tun();
            }
        }
        break;
    case Wirkung::Unterbrechen:
        unterbrechen_();
        break;
    case Wirkung::Keine:
    case Wirkung::Nichts:
        break;
    }
}
