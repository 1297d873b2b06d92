#pragma once

#include "partie/Anzeige.h"

#include <QObject>
#include <QPoint>
#include <QTimer>

#include <optional>

class QWidget;
class TQuirlanF;

namespace quirlan {

class Markierung;

// The helps beside the game. A pupil calls two of them, by key or by the context menu of the stack
// and task areas: a tip for the next step while a task is being built (H; it costs points like
// undo), and the cheapest build played on the slots after a comparison ("Zeig's mir", M). The
// third comes by itself: after "nein!" the free part of the input area says what the term has
// otherwise than the task. The game decides them; here they are called, timed and shown.
class Hilfen : public QObject {
    Q_OBJECT

public:
    explicit Hilfen(TQuirlanF& fenster);

    void Tipp();
    void ZeigsMir();
    // The frame of a tip or a replayed step, and the places a "nein!" marks.
    void Darstellen(const Anzeige& anzeige);

    // A step of the window's replay takes this long: slow enough for a pupil to follow.
    static constexpr int SchrittMillisekunden = 700;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void Menue(QWidget* bereich, const QPoint& stelle);
    void Vorfuehren();
    void Vorfuehrungsende();

    TQuirlanF& f_;
    Markierung* markierung_;
    Markierung* teilMarkierung_ = nullptr; // the slot whose built part the tip's way drops

    QTimer takt_;
    struct Klick {
        unsigned long zeit = 0;
        QPoint ort;
    };
    // The click that ended the replay, while its release and a double-click's second click follow.
    std::optional<Klick> beendenderKlick_;
};

} // namespace quirlan
