#pragma once

#include <QObject>
#include <QString>

#include <string_view>

class QLabel;
class QMenu;
class TQuirlanF;

namespace quirlan {

// School notation beside the game: the terms of the task, the slots and the notes (tips,
// explanations) shown with "·" for the product and "−" for the minus, as German schoolbooks print
// them. Off at start unless chosen before or asked for on the command line; switched by the
// context menu of the stack and task areas, without a key. Only what is shown changes: the game
// compares, records and marks in its own writing.
class Schulschriftschalter : public QObject {
    Q_OBJECT

public:
    explicit Schulschriftschalter(TQuirlanF& fenster);

    [[nodiscard]] bool An() const { return an_; }
    // Switches and remembers the choice for the next start.
    void Umschalten();
    // Switches for this start only, as the command line does.
    void Setzen(bool an);
    // "Schulschrift: · und −", checked while on.
    void MenueErgaenzen(QMenu& menue);

private:
    TQuirlanF& f_;
    bool an_ = false;
};

// What the window shows for a term of the game's: in school notation while that is on.
[[nodiscard]] QString Termanzeige(const TQuirlanF& fenster, std::string_view term);
// Shows it on the label, unless the label shows it already.
void TermSetzen(QLabel& label, const TQuirlanF& fenster, std::string_view term);
// A sentence for the pupil, its quoted terms shown so.
[[nodiscard]] QString Satzanzeige(const TQuirlanF& fenster, const QString& satz);

} // namespace quirlan
