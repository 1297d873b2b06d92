// The game's names of the controls and the window's widgets, each way.
#pragma once

#include "partie/Element.h"

class QWidget;

namespace quirlan {

struct Steuerelemente;

// The control's widget; nullptr for the window itself.
[[nodiscard]] QWidget* WidgetVon(const Steuerelemente& c, Element e);
// The control a widget is, Element::Fenster for any other.
[[nodiscard]] Element ElementVon(const Steuerelemente& c, const QWidget* w);

} // namespace quirlan
