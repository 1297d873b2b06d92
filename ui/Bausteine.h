#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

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

protected:
    void paintEvent(QPaintEvent* event) override;

    [[nodiscard]] virtual int Zeilenhoehe() const;
    // Draws one line centred in the band that starts at `oben`.
    virtual void ZeileZeichnen(QPainter& painter, QStringView zeile, int oben) const;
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

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& pos) const override;
    // A double-click runs the action once, not twice: pupils double-click out of habit.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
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
