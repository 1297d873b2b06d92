#pragma once

#include <QString>

class QLabel;

namespace quirlan {

struct Steuerelemente;

// The frames that only decorate become silent containers for screen readers. Qt keeps the first
// accessible view of a control, so this comes before the controls are built.
void PanelrollenEinrichten();

// What screen readers hear: each label's name stays its visible text, and its description says
// what it is.
void ZugangEinrichten(const Steuerelemente& c);

// Shows a result in its label and has it announced, also when it equals the last one: a second
// "ja!" is news to a pupil who cannot see the label.
void Ansagen(QLabel* label, const QString& text);

// The cup column's count in words: "keine Pokale", "1 Pokal", "3 Pokale".
[[nodiscard]] QString PokaleInWorten(int anzahl);

} // namespace quirlan
