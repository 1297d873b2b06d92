#include "TastenRegel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

bool Enthalten(const auto& liste, const QWidget* w) {
    return std::find(liste.begin(), liste.end(), w) != liste.end();
}

// The accelerator letter of a caption: the character after a single "&", upper-cased.
QChar Kurzbuchstabe(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&') {
                return text[i + 1].toUpper();
            }
            ++i;
        }
    }
    return {};
}

QChar Buchstabe(const QKeyEvent& e) {
    return QChar(u'A' + (e.key() - Qt::Key_A));
}

bool IstUmschalttaste(int key) {
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

// True when w and all its parents are visible and enabled, covered by another panel or not.
bool KannFokusNehmen(const QWidget* w) {
    return w != nullptr && w->isVisible() && w->isEnabled();
}

} // namespace

TastenRegel::TastenRegel(Aufbau aufbau, QObject* parent) : QObject(parent), a_(std::move(aufbau)) {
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

void TastenRegel::UnterbrechbarSetzen(std::function<bool()> laeuft, std::function<void()> beenden) {
    unterbrechbar_ = std::move(laeuft);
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

bool TastenRegel::Nachlaufend(const QKeyEvent& e) const {
    if (!nachlauf_) {
        return false;
    }
    const bool tasteLos = nachlaufTaste_ == 0 || losgelassen_.taste == nachlaufTaste_;
    const bool ohneUmschalten = (e.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return Wiederholung(e) || !tasteLos || !ohneUmschalten;
}

void TastenRegel::Loslassen(int taste) {
    if (taste == 0) {
        return;
    }
    if (taste == gehalten_) {
        gehalten_ = 0;
    }
    if (taste == nachlaufTaste_) {
        nachlaufTaste_ = 0;
    }
}

TastenRegel::Taste TastenRegel::Einordnen(const QKeyEvent& e, const QWidget* fokus) const {
    const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
    const int key = e.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (fokus == a_.eigeneTasten) {
            return Taste::Keine;
        }
        // A focused push button would take a modified Enter as a click.
        return mods == Qt::NoModifier ? Taste::Enter : Taste::Ohne;
    }
    if (key == Qt::Key_Escape && mods == Qt::NoModifier) {
        return fokus == a_.eigeneTasten ? Taste::Keine : Taste::Escape;
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const bool mitAlt =
            mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier);
        const bool allein =
            (mods & ~Qt::ShiftModifier) == Qt::NoModifier && !Enthalten(a_.texteingaben, fokus);
        // Every accelerator letter is claimed, even while its control is unavailable.
        const bool bekannt = std::any_of(a_.kurztasten.begin(), a_.kurztasten.end(),
                                         [&](const QAbstractButton* b) {
                                             return Kurzbuchstabe(b->text()) == Buchstabe(e);
                                         }) ||
                             std::any_of(zusatztasten_.begin(), zusatztasten_.end(),
                                         [&](const auto& z) { return z.first == Buchstabe(e); });
        return (mitAlt || allein) && bekannt ? Taste::Kurztaste : Taste::Keine;
    }
    if ((key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_Left || key == Qt::Key_Right) &&
        mods == Qt::NoModifier && Enthalten(a_.pfeilfolge, fokus)) {
        return Taste::Pfeil;
    }
    if (mods == Qt::NoModifier && std::any_of(funktionstasten_.begin(), funktionstasten_.end(),
                                              [key](const auto& f) { return f.first == key; })) {
        return Taste::Funktionstaste;
    }
    return Taste::Keine;
}

QAbstractButton* TastenRegel::KurztasteFuer(const QKeyEvent& e) const {
    for (QAbstractButton* b : a_.kurztasten) {
        if (Kurzbuchstabe(b->text()) == Buchstabe(e) && KannFokusNehmen(b)) {
            return b;
        }
    }
    return nullptr;
}

bool TastenRegel::eventFilter(QObject* ziel, QEvent* ereignis) {
    const QEvent::Type typ = ereignis->type();
    if (typ != QEvent::KeyPress && typ != QEvent::ShortcutOverride && typ != QEvent::KeyRelease) {
        return false;
    }
    auto* w = qobject_cast<QWidget*>(ziel);
    if (w == nullptr || w->window() != a_.fenster) {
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
            Loslassen(losgelassen_.taste);
            losgelassen_ = {e->key(), e->timestamp()};
        }
        return false;
    }
    // A key held down acts once: its repeats would compare, start the next task and open the
    // input in one go, or type the accelerator letter into the field it has just opened.
    const bool wiederholung = Wiederholung(*e);
    const bool nachlaufend = Nachlaufend(*e);
    const bool wiederholt = e->key() == gehalten_ && wiederholung;
    if (typ == QEvent::KeyPress && neu) {
        if (!Paar(*e)) {
            Loslassen(losgelassen_.taste);
        }
        losgelassen_ = {};
        if (!wiederholung) {
            gedrueckt_ = {e->key(), e->timestamp()};
        }
        nachlauf_ = nachlaufend;
    }
    if (unterbrechbar_ && unterbrechbar_()) {
        if (typ == QEvent::KeyPress && !wiederholung) {
            nachlauf_ = true;
            nachlaufTaste_ = e->key();
            unterbrechen_();
        }
        e->accept(); // claimed from Qt's shortcuts as well
        return true;
    }
    const bool stumm = wiederholt || nachlaufend || !ruhe_.hasExpired();
    QWidget* fokus = QApplication::focusWidget();
    const Taste taste = stumm ? Taste::Ohne : Einordnen(*e, fokus);
    if (taste == Taste::Keine) {
        return false;
    }
    if (typ == QEvent::ShortcutOverride) {
        // Claim the key so that no Qt shortcut fires, not even the mnemonic of a button, which
        // would click it later on its own; the key press then comes to us.
        e->accept();
        return true;
    }
    if (taste != Taste::Pfeil && !IstUmschalttaste(e->key())) {
        gehalten_ = e->key();
    }
    switch (taste) {
    case Taste::Enter:
        EnterDruecken(fokus);
        break;
    case Taste::Escape:
        if (KannFokusNehmen(a_.abbrechen)) {
            a_.abbrechen->click();
        }
        break;
    case Taste::Kurztaste:
        if (QAbstractButton* b = KurztasteFuer(*e)) {
            if (qobject_cast<QRadioButton*>(b) != nullptr) {
                b->setFocus(Qt::ShortcutFocusReason);
            }
            b->click();
        }
        for (const auto& [buchstabe, tun] : zusatztasten_) {
            if (buchstabe == Buchstabe(*e)) {
                tun();
            }
        }
        break;
    case Taste::Pfeil:
        PfeilDruecken(*e, fokus);
        break;
    case Taste::Funktionstaste:
        for (const auto& [funktion, tun] : funktionstasten_) {
            if (funktion == e->key()) {
                tun();
            }
        }
        break;
    case Taste::Keine:
    case Taste::Ohne:
        break;
    }
    return true;
}

void TastenRegel::EnterDruecken(QWidget* fokus) {
    if (auto* knopf = qobject_cast<QPushButton*>(fokus)) {
        knopf->click();
        return;
    }
    for (QPushButton* b : a_.suchfolge) {
        if (b->isDefault() && KannFokusNehmen(b)) {
            b->click();
            return;
        }
    }
}

void TastenRegel::PfeilDruecken(const QKeyEvent& e, QWidget* fokus) {
    const bool vor = e.key() == Qt::Key_Down || e.key() == Qt::Key_Right;
    const auto n = static_cast<std::ptrdiff_t>(a_.pfeilfolge.size());
    const auto start =
        std::find(a_.pfeilfolge.begin(), a_.pfeilfolge.end(), fokus) - a_.pfeilfolge.begin();
    for (std::ptrdiff_t schritt = 1; schritt < n; ++schritt) {
        const std::ptrdiff_t i = ((start + (vor ? schritt : -schritt)) % n + n) % n;
        QWidget* kandidat = a_.pfeilfolge[static_cast<std::size_t>(i)];
        if (KannFokusNehmen(kandidat)) {
            kandidat->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}
