#pragma once

#include <QDeadlineTimer>
#include <QObject>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

class QAbstractButton;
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
// - A key that acts does so once however long it is held.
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

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // Ohne: a key that is claimed and does nothing.
    enum class Taste { Keine, Ohne, Enter, Escape, Kurztaste, Pfeil };

    [[nodiscard]] Taste Einordnen(const QKeyEvent& e, const QWidget* fokus) const;
    [[nodiscard]] QAbstractButton* KurztasteFuer(const QKeyEvent& e) const;
    void EnterDruecken(QWidget* fokus);
    void PfeilDruecken(const QKeyEvent& e, QWidget* fokus);

    Aufbau a_;
    std::vector<std::pair<QChar, std::function<void()>>> zusatztasten_;
    int gehalten_ = 0;    // the key whose press acted and that is not yet released
    QDeadlineTimer ruhe_; // expired unless keys are to do nothing for a while
};
