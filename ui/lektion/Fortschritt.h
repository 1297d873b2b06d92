#pragma once

#include <cstddef>

class QWidget;

namespace quirlan {

// A list's progress in the window, "Aufgabe 3 von 12", since the window's title, which says it
// too, is hidden at full screen. It stands on the navy strip between the subtitle and the stack
// area, where no control of the layout lies.
void FortschrittZeigen(QWidget* leinwand, std::size_t aufgabe, std::size_t anzahl);

} // namespace quirlan
