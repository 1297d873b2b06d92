#pragma once

#include "aufgabenliste/Zeilenbreite.h"
#include "bauplan/Unterschied.h"
#include "formular/Farben.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <optional>
#include <utility>

class QPainter;

namespace quirlan {

// A label as the game's layout expects it: fixed size, no word wrap, every line centred, lines
// from the top, a carriage return starting a new line. A line wider than the label is cut at both
// edges. text() returns exactly what was set. Drawing costs the same however long a line is: a
// long line is laid out once and only its glyphs within the label are drawn.
class Beschriftung : public QLabel {
    Q_OBJECT

public:
    explicit Beschriftung(QWidget* parent = nullptr);

    // A line that does not fit is drawn in a smaller font, down to KleinsteSchrift pixels times
    // the window's scale, centred in its band; one that does not fit even then is cut at both
    // edges. Off unless asked for.
    void VerkleinernErlauben();

    // Marks a stretch of a one-line text, in bytes of its UTF-8 form (of the game's writing, for a
    // term shown in school notation): drawn in a strong colour and underlined. An empty stretch
    // marks nothing; a new text keeps the mark until it is cleared.
    void StelleMarkieren(Stelle stelle);
    [[nodiscard]] Stelle MarkierteStelle() const { return marke_; }

    static constexpr QRgb Markenfarbe = quirlan::Markenfarbe;
    // The colour the mark is drawn in, Markenfarbe unless set.
    void MarkenfarbeSetzen(QRgb farbe);
    [[nodiscard]] QRgb Markierfarbe() const { return markenfarbe_; }

    // Draws a one-line text a quarter larger, or as much larger as fits the label's height and
    // width; a line that does not fit even one pixel larger is drawn as without. The size follows
    // the label's font.
    void GroesserZeichnen(bool an);

protected:
    void paintEvent(QPaintEvent* event) override;

    [[nodiscard]] virtual int Zeilenhoehe() const;
    // Draws one line centred in the band that starts at `oben`.
    virtual void ZeileZeichnen(QPainter& painter, QStringView zeile, int oben) const;

private:
    // The largest smaller font in which the line fits, if one does.
    [[nodiscard]] std::optional<QFont> SchriftFuer(const QString& zeile) const;
    struct Gross {
        QFont schrift;
        int grundlinie; // from the label's top, with the ink of any term centred
    };
    // The larger font the line fits in, if GroesserZeichnen asks for one.
    [[nodiscard]] std::optional<Gross> GroessereSchrift(const QString& zeile) const;
    // The mark's stretch in pixels from the line's start, measured once per text and mark.
    [[nodiscard]] std::pair<qreal, qreal> MarkeInPixeln(const QFont& schrift) const;
    // Draws the line by `zeichnen`, the marked stretch in the mark's colour and underlined.
    void MarkeZeichnen(QPainter& painter, const QFont& schrift, qreal links, int grundlinie,
                       const std::function<void()>& zeichnen) const;

    bool verkleinern_ = false;
    bool groesser_ = false;
    Stelle marke_;
    QRgb markenfarbe_ = Markenfarbe;
    struct MarkeGemessen {
        QString text;
        QFont schrift;
        std::pair<qreal, qreal> x;
    };
    mutable std::optional<MarkeGemessen> markeGemessen_;
};

// The cup column: every "%" of its text is drawn as a cup. The symbol font that once drew them is
// not available on every system, so the cups are our own drawing.
class Pokalsaeule : public Beschriftung {
    Q_OBJECT

public:
    using Beschriftung::Beschriftung;

protected:
    [[nodiscard]] int Zeilenhoehe() const override;
    void ZeileZeichnen(QPainter& painter, QStringView zeile, int oben) const override;

private:
    [[nodiscard]] int Zeichenbreite(QChar zeichen) const;
};

// A radio button with its caption on the left and the round mark on the right, as the action
// panel shows them. The whole control takes the click, caption included.
class RadioTextLinks : public QRadioButton {
    Q_OBJECT

public:
    using QRadioButton::QRadioButton;

    // Strikes the caption through while the action is unavailable: a cue beside the colour.
    void GesperrtDurchstreichen(bool an);

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;
    // A double-click runs the action once, not twice: pupils double-click out of habit.
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool durchstreichen_ = false;
};

// A group frame in the classic manner: an etched line with the title set into it near the left.
class Gruppenrahmen : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace quirlan
