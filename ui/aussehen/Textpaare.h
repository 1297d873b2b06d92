#pragma once

#include <QPalette>
#include <QString>

#include <vector>

class QWidget;

namespace quirlan {

// A text the window shows (or a frame that points at a control), its colour and the colour under
// it, in one colour group of its control.
struct Textpaar {
    QString wo; // the control's name, with the part where it has several
    QPalette::ColorGroup gruppe;
    bool gezeigt; // the group the control is drawn in now
    QRgb schrift;
    QRgb grund;
};

// Every text visible on the canvas of the window now, in each colour group: active, inactive and
// unavailable, for the look a control would have in the other states. Labels count with a text,
// buttons and frames with a caption, edit fields always; the marks in labels, the tree view's
// texts and the frames of Markierung too.
[[nodiscard]] std::vector<Textpaar> Textpaare(const QWidget* leinwand);

} // namespace quirlan
