#include "Fenstergroesse.h"

#include "Einstellungen.h"
#include "Quirlanu.h"
#include "TastenRegel.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

namespace quirlan {
namespace {

const QString GroesseSchluessel = QStringLiteral("Fenster/Groesse");
const QString ZustandSchluessel = QStringLiteral("Fenster/Zustand");
const QString Maximiert = QStringLiteral("maximiert");
const QString Vollbild = QStringLiteral("vollbild");

} // namespace

Fenstergroesse::Fenstergroesse(TQuirlanF& fenster) : QObject(&fenster), f_(fenster) {
    f_.tasten_->FunktionstasteSetzen(Qt::Key_F11, [this] { VollbildUmschalten(); });
    frist_.setSingleShot(true);
    frist_.setInterval(FristMillisekunden);
    connect(&frist_, &QTimer::timeout, this, &Fenstergroesse::BildschirmFuellen);
    f_.installEventFilter(this);
    Wiederherstellen();
}

void Fenstergroesse::VollbildUmschalten() {
    f_.setWindowState(f_.windowState() ^ Qt::WindowFullScreen);
}

void Fenstergroesse::Wiederherstellen() {
    const auto einstellungen = Einstellungen();
    if (!einstellungen) {
        return;
    }
    // A size no screen has, from a hand-edited file, is left to the window manager to fit.
    if (const QSize groesse = einstellungen->value(GroesseSchluessel).toSize();
        groesse.isValid() && !groesse.isEmpty()) {
        f_.resize(groesse);
    }
    const QString zustand = einstellungen->value(ZustandSchluessel).toString();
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
    if (const QSize groesse = normal ? f_.size() : f_.normalGeometry().size(); !groesse.isEmpty()) {
        einstellungen->setValue(GroesseSchluessel, groesse);
    }
    einstellungen->setValue(ZustandSchluessel, zustand & Qt::WindowFullScreen ? Vollbild
                                               : zustand & Qt::WindowMaximized
                                                   ? Maximiert
                                                   : QStringLiteral("normal"));
}

void Fenstergroesse::ZustandGewechselt() {
    if (f_.windowState() & Qt::WindowFullScreen) {
        frist_.start();
        return;
    }
    frist_.stop();
    if (vorher_) {
        f_.setGeometry(*vorher_);
        vorher_.reset();
    }
}

// The window asked for the whole screen and, after the time a window manager takes, is still
// smaller: nobody put it there, so it goes there itself. The window keeps its full-screen state.
void Fenstergroesse::BildschirmFuellen() {
    QWindow* fenster = f_.windowHandle();
    if (fenster == nullptr || !f_.isVisible() || !(f_.windowState() & Qt::WindowFullScreen)) {
        return;
    }
    const QRect bildschirm = fenster->screen()->geometry();
    if (fenster->geometry() == bildschirm) {
        return;
    }
    if (!vorher_) {
        vorher_ = f_.normalGeometry();
    }
    fenster->setGeometry(bildschirm);
}

bool Fenstergroesse::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel != &f_) {
        return false;
    }
    switch (ereignis->type()) {
    case QEvent::Close:
        Merken();
        break;
    case QEvent::Show:
    case QEvent::WindowStateChange:
        ZustandGewechselt();
        break;
    default:
        break;
    }
    return false;
}

} // namespace quirlan
