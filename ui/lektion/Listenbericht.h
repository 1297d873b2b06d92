#pragma once

#include "aufgabenliste/Aufgabenliste.h"

#include <QMessageBox>

#include <string>

class QWidget;

namespace quirlan {

// A message box needs someone to close it: not on Qt's offscreen and minimal platforms.
[[nodiscard]] bool BoxSichtbar();

// Why a list cannot be played, in a box for a teacher who started the game from the menu or a file
// manager and sees no terminal: the first reasons, the rest behind the details button. Nothing
// where no box can be seen.
void ListenberichtZeigen(QWidget* eltern, QMessageBox::Icon art, const std::string& datei,
                         const Aufgabenliste& liste);

} // namespace quirlan
