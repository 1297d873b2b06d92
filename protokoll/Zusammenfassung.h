#pragma once

#include "game/Aufgabenzaehler.h"

#include <string>
#include <vector>

namespace quirlan {

// A list's tasks as the pupil played them, as HTML for the screen and the printer alike: per task
// the verdict, tips and points, then the totals and the points now. The window and the web page
// show the same table.
[[nodiscard]] std::string ZusammenfassungHtml(const std::vector<Aufgabenstand>& gespielt);

// The summary's buttons, in the window's words.
[[nodiscard]] std::string ZusammenfassungDrucken();    // "Drucken …"
[[nodiscard]] std::string ZusammenfassungSchliessen(); // "Schließen"

} // namespace quirlan
