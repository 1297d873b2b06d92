#pragma once

#include <QPushButton>

class QPainter;

namespace quirlan {

// A push button of the layout. In high contrast it strikes its caption through while it is
// unavailable, a cue beside the colour.
class Knopf : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;

    void GesperrtDurchstreichen(bool an);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool durchstreichen_ = false;
};

// Strikes the painter's font through, for the caption of an unavailable control.
void Durchgestrichen(QPainter& painter);

} // namespace quirlan
