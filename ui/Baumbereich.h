#pragma once

#include <QObject>

class QMenu;
class TQuirlanF;

namespace quirlan {

class Baumansicht;
struct Erklaerung;

// The tree view beside the game: off at start unless chosen before, switched by B and by the
// context menu of the stack and task areas. When shown, the window grows to the right by the
// view; the game's controls keep their places. It follows each action, undo, exchange and task.
class Baumbereich : public QObject {
    Q_OBJECT

public:
    explicit Baumbereich(TQuirlanF& fenster);

    [[nodiscard]] bool An() const;
    void Umschalten();
    // "Baum zeigen (B)" or "Baum verbergen (B)".
    void MenueErgaenzen(QMenu& menue);
    // After "nein!": the place where the working term differs from the task, in both trees.
    void UnterschiedMarkieren(const Erklaerung& erklaerung);
    // Shows the slots as they are now, for changes made without an action (the replay).
    void Auffrischen();

    // Where the view begins: right of the area the window is laid out for.
    static constexpr int Links = 725;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Setzen(bool an);

    TQuirlanF& f_;
    Baumansicht* ansicht_;
    int leinwandBreite_; // without the view
};

} // namespace quirlan
