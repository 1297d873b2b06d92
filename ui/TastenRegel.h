#pragma once

#include <QDeadlineTimer>
#include <QObject>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
class QEvent;
class QKeyEvent;
class QPushButton;
class QWidget;

// The window's keyboard rule, as pupils know it from classic desktop forms:
// - Enter clicks the focused push button, or else the first push button in creation order that
//   is marked default (QPushButton::isDefault) and could take the focus. Enter with Shift, Ctrl or
//   Alt does nothing, outside the control that keeps Enter for itself.
// - Escape clicks the cancel button.
// - Alt+letter anywhere, or the letter alone outside text fields, acts on the control with that
//   accelerator letter: a push button is clicked, a radio button gets the focus and is checked.
// - Arrow keys move the focus between the controls of the arrow panel and run nothing.
// - A function key given to FunktionstasteSetzen acts from every control, text fields included.
// - A key that acts does so once however long it is held. A repeat is known by Qt's mark, or by
//   its timestamps: on a busy machine the display's repeats may come unmarked, as a release and a
//   press of the same key at the same moment.
// Qt's own mnemonic shortcuts are held back, so every key has exactly one effect.
class TastenRegel : public QObject {
public:
    struct Aufbau {
        QWidget* fenster = nullptr;
        std::vector<QPushButton*> suchfolge;      // push buttons in creation order
        QPushButton* abbrechen = nullptr;         // clicked by Escape
        QWidget* eigeneTasten = nullptr;          // keeps Enter and Escape for itself
        std::vector<QWidget*> texteingaben;       // a letter alone is typed here
        std::vector<QAbstractButton*> kurztasten; // controls with accelerators, creation order
        std::vector<QWidget*> pfeilfolge;         // arrow keys cycle through these
    };

    TastenRegel(Aufbau aufbau, QObject* parent);

    // Keys pressed within this time from now do nothing, and nor do their repeats.
    void Innehalten(std::chrono::milliseconds dauer);

    // A letter that acts as an accelerator does, for something without a control of its own.
    void ZusatztasteSetzen(QChar buchstabe, std::function<void()> tun);
    // A key without modifiers that acts from every control, text fields included, such as F11.
    void FunktionstasteSetzen(int taste, std::function<void()> tun);

    // While `laeuft` says so, the next key pressed anew calls `beenden` and does nothing else:
    // nor do its repeats, nor the keys pressed with it, until it and every modifier are let go.
    void UnterbrechbarSetzen(std::function<bool()> laeuft, std::function<void()> beenden);

    // A key let go and pressed again at the same moment is a repeat only after it was held this
    // long: keyboards begin repeating after a quarter of a second or more, and a quick tap that
    // falls into one millisecond is two presses.
    static constexpr unsigned long WiederholungFruehestens = 100;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // Ohne: a key that is claimed and does nothing.
    enum class Taste { Keine, Ohne, Enter, Escape, Kurztaste, Pfeil, Funktionstaste };

    [[nodiscard]] Taste Einordnen(const QKeyEvent& e, const QWidget* fokus) const;
    [[nodiscard]] QAbstractButton* KurztasteFuer(const QKeyEvent& e) const;
    void EnterDruecken(QWidget* fokus);
    void PfeilDruecken(const QKeyEvent& e, QWidget* fokus);

    struct Tastendruck {
        int taste = 0;
        unsigned long zeit = 0; // the event's own timestamp, in milliseconds
    };

    // The press that follows its key's release at the same moment, the key long held.
    [[nodiscard]] bool Paar(const QKeyEvent& e) const;
    [[nodiscard]] bool Wiederholung(const QKeyEvent& e) const;
    // A press of the combination whose key ended something, which does nothing more.
    [[nodiscard]] bool Nachlaufend(const QKeyEvent& e) const;
    // The key is let go for certain, not as half of a repeat.
    void Loslassen(int taste);

    struct Ereignis {
        const QEvent* ereignis = nullptr;
        int typ = 0;
        int taste = 0;
        unsigned long zeit = 0;
        bool operator==(const Ereignis&) const = default;
    };

    Aufbau a_;
    std::vector<std::pair<QChar, std::function<void()>>> zusatztasten_;
    std::vector<std::pair<int, std::function<void()>>> funktionstasten_;
    std::function<bool()> unterbrechbar_;
    std::function<void()> unterbrechen_;
    int gehalten_ = 0;        // the key whose press acted and that is not yet released
    Tastendruck gedrueckt_;   // the last press that was no repeat
    Tastendruck losgelassen_; // the last release, which the next press may show to be a repeat
    bool nachlauf_ = false;   // a key ended something and its combination does nothing more
    int nachlaufTaste_ = 0;   // that key while it is held
    Ereignis zuletzt_;        // the key event seen last
    QDeadlineTimer ruhe_;     // expired unless keys are to do nothing for a while
};
