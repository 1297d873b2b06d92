#pragma once

#include <cstddef>
#include <string>

namespace quirlan {

// What the web page says where the window would close: a page cannot close its tab, so "Programm-
// Ende" ends the game there and the page says so.
[[nodiscard]] std::string SeiteBeendet();

// The cup column as a screen reader says it, in the window's words.
[[nodiscard]] std::string PokalzahlInWorten(int anzahl);

// A teacher's list's progress, "Aufgabe 3 von 12", as the window shows it above the stack.
[[nodiscard]] std::string Fortschritt(std::size_t nummer, std::size_t anzahl);

// What a refused list's report calls a list that came in the page's address, and the note for a
// refused list, in the window's words.
[[nodiscard]] std::string ListeImLink();
[[nodiscard]] std::string ListeNichtSpielbar(const std::string& name);

// The entries of the helps' menu on the task and the terms, in the window's words.
[[nodiscard]] std::string MenueTipp();
[[nodiscard]] std::string MenueZeigsMir();
[[nodiscard]] std::string MenueListeOeffnen();
[[nodiscard]] std::string MenueBaumZeigen();
[[nodiscard]] std::string MenueBaumVerbergen();
[[nodiscard]] std::string MenueKontrast();
// The page's own entry that switches to the other language, named in the language it switches to.
[[nodiscard]] std::string MenueSprache();

// The pupil's record on the page: saving it as a file, and going on with a list left off, whose
// tasks up to `gespielt` of `anzahl` were played.
[[nodiscard]] std::string ErgebnisSpeichern();
[[nodiscard]] std::string FortsetzenFrage(std::size_t gespielt, std::size_t anzahl);
[[nodiscard]] std::string Weiterspielen();
[[nodiscard]] std::string VonVorn();
// Said once when the browser keeps no rows (its storage is off or full).
[[nodiscard]] std::string NichtBehalten();

} // namespace quirlan
