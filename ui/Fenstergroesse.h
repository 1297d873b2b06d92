#pragma once

#include <QObject>

class TQuirlanF;

namespace quirlan {

// The window's size, and whether it is maximised or on the whole screen, kept for the next start
// in the settings "Fenster/Groesse" and "Fenster/Zustand"; F11 switches the whole screen on and
// off.
class Fenstergroesse : public QObject {
    Q_OBJECT

public:
    explicit Fenstergroesse(TQuirlanF& fenster);

    void VollbildUmschalten();

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Wiederherstellen();
    void Merken() const;

    TQuirlanF& f_;
};

} // namespace quirlan
