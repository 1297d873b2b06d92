#pragma once

#include "partie/Tastenregel.h"

#include <QDeadlineTimer>
#include <QObject>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

class QEvent;
class QKeyEvent;
class QWidget;

namespace quirlan {
class Partie;
struct Steuerelemente;
} // namespace quirlan

// The window's keyboard plumbing around the game's keyboard rule (quirlan::Tastenregel), which
// decides what a press does: Enter, Escape, the accelerator letters, the arrow keys between the
// actions, F11, a key held down acting once, a key that ends a replay. Here the keys are caught
// before Qt's own shortcuts, so every key has exactly one effect; told apart as repeats, also
// where a busy machine's repeats come unmarked, as a release and a press of the same key at the
// same moment; kept quiet for a while on request; and turned into clicks, checks and focus.
class TastenRegel : public QObject {
public:
    TastenRegel(QWidget& fenster, const quirlan::Steuerelemente& c, const quirlan::Partie& partie,
                QObject* parent);

    // Keys pressed within this time from now do nothing, and nor do their repeats.
    void Innehalten(std::chrono::milliseconds dauer);

    // A letter with a function of its own beside the controls, such as H for a tip.
    void ZusatztasteSetzen(QChar buchstabe, std::function<void()> tun);
    // A key without modifiers that acts from every control, text fields included, such as F11.
    void FunktionstasteSetzen(int taste, std::function<void()> tun);
    // What ends a replay when the rule says a key ends it.
    void UnterbrechenSetzen(std::function<void()> beenden);

    // A key let go and pressed again at the same moment is a repeat only after it was held this
    // long: keyboards begin repeating after a quarter of a second or more, and a quick tap that
    // falls into one millisecond is two presses.
    static constexpr unsigned long WiederholungFruehestens = 100;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Wirken(const quirlan::Tastenwirkung& wirkung, const QKeyEvent& e, QWidget* fokus);

    struct Tastendruck {
        int taste = 0;
        unsigned long zeit = 0; // the event's own timestamp, in milliseconds
    };

    // The press that follows its key's release at the same moment, the key long held.
    [[nodiscard]] bool Paar(const QKeyEvent& e) const;
    [[nodiscard]] bool Wiederholung(const QKeyEvent& e) const;

    struct Ereignis {
        const QEvent* ereignis = nullptr;
        int typ = 0;
        int taste = 0;
        unsigned long zeit = 0;
        bool operator==(const Ereignis&) const = default;
    };

    QWidget& fenster_;
    const quirlan::Steuerelemente& c_;
    const quirlan::Partie& partie_;
    quirlan::Tastenregel regel_;
    std::vector<std::pair<QChar, std::function<void()>>> zusatztasten_;
    std::vector<std::pair<int, std::function<void()>>> funktionstasten_;
    std::function<void()> unterbrechen_;
    Tastendruck gedrueckt_;   // the last press that was no repeat
    Tastendruck losgelassen_; // the last release, which the next press may show to be a repeat
    Ereignis zuletzt_;        // the key event seen last
    QDeadlineTimer ruhe_;     // expired unless keys are to do nothing for a while
};
