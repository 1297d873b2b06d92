#pragma once

#include <QObject>
#include <QRect>
#include <QTimer>

#include <optional>

class TQuirlanF;

namespace quirlan {

// The window's size, and whether it is maximised or on the whole screen, kept for the next start
// in the settings "Fenster/Groesse" and "Fenster/Zustand"; F11 switches the whole screen on and
// off. Where no window manager acts on the whole screen (a desktop without one), the window fills
// its screen by itself and goes back to its place when the whole screen is switched off.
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
    void BildschirmFuellen();
    void ZustandGewechselt();

    // How long a window manager may take to put the window on the whole screen.
    static constexpr int FristMillisekunden = 250;

    TQuirlanF& f_;
    QTimer frist_;
    std::optional<QRect> vorher_; // the place before the window filled the screen by itself
};

} // namespace quirlan
