#pragma once

#include <QHash>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QMenu;
class QWidget;
class TQuirlanF;

namespace quirlan {

// High contrast beside the game: off at start unless chosen before or asked for on the command
// line, switched by K and by the context menu of the stack and task areas. It recolours the
// palettes the window has, each through the high-contrast palette (Kontrast.h), draws the task and
// slot terms larger where they fit, and keeps the layout. Switched off, every control gets back
// exactly the palette it had; palettes the game sets meanwhile count as its usual ones.
class Kontrastschalter : public QObject {
    Q_OBJECT

public:
    explicit Kontrastschalter(TQuirlanF& fenster);

    [[nodiscard]] bool An() const { return an_; }
    // Switches and remembers the choice for the next start.
    void Umschalten();
    // Switches for this start only, as the command line does.
    void Setzen(bool an);
    // "Hoher Kontrast (K)", checked while on.
    void MenueErgaenzen(QMenu& menue);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    // What a control had in the usual look: its own roles (the palette's set brushes) and all
    // its colours; and what high contrast last gave it.
    struct Stand {
        QPointer<QWidget> w; // gone, the entry belongs to no control
        QPalette eigen;
        QPalette ueblich;
        QPalette gesetzt;
    };

    void Einfaerben(QWidget* w);
    // Takes the roles the game set on a control since it was last coloured as its usual ones.
    void Uebernehmen(QWidget* w);
    [[nodiscard]] QPalette UeblichVon(const QWidget* w) const;
    void SonderfarbenSetzen();

    TQuirlanF& f_;
    bool an_ = false;
    bool setzend_ = false; // our own palette changes, which the filter lets pass
    QHash<const QWidget*, Stand> staende_;
};

} // namespace quirlan
