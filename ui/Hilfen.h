#pragma once

#include "bauplan/Bauplan.h"
#include "bauplan/Tipp.h"
#include "game/Aufgabenzaehler.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <optional>

class QWidget;
class TQuirlanF;

namespace quirlan {

class Markierung;

// The helps beside the game. A pupil calls two of them, by key or by the context menu of the stack
// and task areas: a tip for the next step while a task is being built (H; it costs points like
// undo), and the cheapest build played on the slots after a comparison ("Zeig's mir", M). The
// third comes by itself: after "nein!" the free part of the input area says what the term has
// otherwise than the task. None of them changes a control, key or point rule of the game.
class Hilfen : public QObject {
    Q_OBJECT

public:
    explicit Hilfen(TQuirlanF& fenster);

    void Tipp();
    void ZeigsMir();

    // A step of the window's replay takes this long: slow enough for a pupil to follow.
    static constexpr int SchrittMillisekunden = 700;

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    [[nodiscard]] bool TippMoeglich() const;
    [[nodiscard]] bool ZeigenMoeglich() const;
    [[nodiscard]] QWidget* SteuerelementFuer(const Schritt& schritt) const;
    // The tip while the input field is open: the take-over the way needs, and its words.
    [[nodiscard]] std::optional<Schritt> NaechsteUebernahme(const std::optional<Weg>& weg) const;
    [[nodiscard]] QString TippBeiEingabe(const Schritt& uebernahme);
    // What a tip's price depends on: the task, the slots and the step advised (rat). H for the
    // same again costs nothing.
    [[nodiscard]] QString TippStand(const QString& rat) const;
    void TippZeigen(const QString& text, const QString& rat);
    void Menue(QWidget* bereich, const QPoint& stelle);

    // An action of the pupil's; handlung: the one it counts as, if any.
    void Gehandelt(std::optional<Handlung> handlung);
    void NeueAufgabe();
    void Verglichen();
    void Vorfuehren();
    void StapelZeigen();
    void Vorfuehrungsende();
    void Aufheben();

    TQuirlanF& f_;
    Markierung* markierung_;
    Markierung* teilMarkierung_ = nullptr; // the slot whose built part the tip's way drops
    QString bezahlterTipp_; // the stand the last tip was paid for, until the next task

    bool tippZuSehen_ = false; // the note shows a tip, which goes when the pupil acts

    QTimer takt_;
    Bauplan vorfuehrung_;
    std::size_t naechsterSchritt_ = 0;
    struct Klick {
        unsigned long zeit = 0;
        QPoint ort;
    };
    // The click that ended the replay, while its release and a double-click's second click follow.
    std::optional<Klick> beendenderKlick_;
    bool hinweisGemerkt_ = false;
    QString hinweisVorher_; // the note the comparison left, shown again after the replay
};

} // namespace quirlan
