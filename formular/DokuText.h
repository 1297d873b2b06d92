#pragma once

namespace quirlan {

// The help text shown in the help panel, in UTF-8 as written; translated under the context
// "DokuText".
extern const char DokuText[];

// The help text's sentence that nothing is stored, and the one that replaces it while the game
// records the pupil's results ("%1" the folder); both under the context "DokuText".
extern const char DokuNichtsGespeichert[];
extern const char DokuAufzeichnung[];

} // namespace quirlan
