/*
 * Keeps the main window's normal size and its maximised or full-screen state in the settings from
 * one run to the next. The constructor binds F11 to switching full screen, watches the window's
 * events and restores the stored values at once. When the window receives its close event, the
 * current values are written back. The object is the window's child, so it lives as long as the
 * window.
 */
#include "Fenstergroesse.h"

#include "Einstellungen.h"
#include "Quirlanu.h"
#include "TastenRegel.h"

#include <QEvent>

namespace quirlan {
namespace {

const QString GroesseSchluessel = QStringLiteral("Fenster/Groesse");
const QString ZustandSchluessel = QStringLiteral("Fenster/Zustand");
const QString Maximiert = QStringLiteral("maximiert");
const QString Vollbild = QStringLiteral("vollbild");

} // namespace

Fenstergroesse::Fenstergroesse(TQuirlanF& fenster) : QObject(&fenster), f_(fenster) {
    f_.tasten_->FunktionstasteSetzen(Qt::Key_F11, [this] { VollbildUmschalten(); });
    f_.installEventFilter(this);
    Wiederherstellen();
}

void Fenstergroesse::VollbildUmschalten() {
    // XOR flips only the full-screen flag and keeps the other state flags.
    f_.setWindowState(f_.windowState() ^ Qt::WindowFullScreen);
}

void Fenstergroesse::Wiederherstellen() {
    const auto einstellungen = Einstellungen();
    // Without a settings object nothing is restored and the window keeps its own size.
    if (!einstellungen) {
        return;
    }
    // A size no screen has, from a hand-edited file, is left to the window manager to fit.
    if (const QSize groesse = einstellungen->value(GroesseSchluessel).toSize();
        groesse.isValid() && !groesse.isEmpty()) {
        f_.resize(groesse);
    }
    const QString zustand = einstellungen->value(ZustandSchluessel).toString();
    // Any other stored text, such as "normal", leaves the state as it is. OR keeps the flags
    // already set.
    if (zustand == Vollbild) {
        f_.setWindowState(f_.windowState() | Qt::WindowFullScreen);
    } else if (zustand == Maximiert) {
        f_.setWindowState(f_.windowState() | Qt::WindowMaximized);
    }
}

// The size kept is the one the window has when neither maximised nor on the whole screen.
void Fenstergroesse::Merken() const {
    auto einstellungen = Einstellungen();
    if (!einstellungen) {
        return;
    }
    const Qt::WindowStates zustand = f_.windowState();
    const bool normal = (zustand & (Qt::WindowMaximized | Qt::WindowFullScreen)) == 0;
    // A window maximised from 800×600 stores 800×600, not the screen size. The state is written
    // even when the size is skipped.
    if (const QSize groesse = normal ? f_.size() : f_.normalGeometry().size(); !groesse.isEmpty()) {
        einstellungen->setValue(GroesseSchluessel, groesse);
    }
    // Full screen is tested first, so a window that is both full screen and maximised is stored as
    // "vollbild".
    einstellungen->setValue(ZustandSchluessel, zustand & Qt::WindowFullScreen ? Vollbild
                                               : zustand & Qt::WindowMaximized
                                                   ? Maximiert
                                                   : QStringLiteral("normal"));
}

bool Fenstergroesse::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == &f_ && ereignis->type() == QEvent::Close) {
        Merken();
    }
    // Always false, so the close goes ahead and other handlers still see the event.
    return false;
}

} // namespace quirlan
