#pragma once

#include <QString>

#include <string>

// The language of the program's texts, and of Qt's own dialogs.
namespace quirlan {

// "de" or "en": the one asked for on the command line; without that, the first of the system's
// languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) that the program has; else German.
[[nodiscard]] QString SpracheWaehlen(const std::string& wahl);

// Loads the texts of that language and puts the core's texts through them. Before any text is
// made, and before the application exists, so that the command line's answers have them too.
void SpracheLaden(const QString& sprache);

// Gives the loaded texts to the application, for the window's texts and Qt's dialogs.
void SpracheAnwenden();

} // namespace quirlan
