#pragma once

#include "bauplan/Unterschied.h"

#include <QObject>

#include <optional>
#include <utility>

class QMenu;
class TQuirlanF;

namespace quirlan {

class Baumansicht;

// The tree view beside the game: off at start unless chosen before, switched by B and by the
// context menu of the stack and task areas. When shown, the window grows to the right by the
// view; the game's controls keep their places. It follows what the window shows of the game.
class Baumbereich : public QObject {
    Q_OBJECT

public:
    explicit Baumbereich(TQuirlanF& fenster);

    [[nodiscard]] bool An() const;
    void Umschalten();
    // "Baum zeigen (B)" or "Baum verbergen (B)".
    void MenueErgaenzen(QMenu& menue);
    // After "nein!": the place where the working term differs from the task, in both trees, now
    // or when they are shown, until UnterschiedAufheben.
    void UnterschiedMarkieren(const Erklaerung& erklaerung);
    void UnterschiedAufheben();
    // Shows the task and the slots as they are now.
    void Auffrischen();

    // Where the view begins: right of the area the window is laid out for.
    static constexpr int Links = 725;

private:
    void Setzen(bool an);

    TQuirlanF& f_;
    Baumansicht* ansicht_;
    int leinwandBreite_;                                   // without the view
    std::optional<std::pair<Stelle, Stelle>> unterschied_; // in the task, in the working term
};

} // namespace quirlan
