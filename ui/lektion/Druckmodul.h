#pragma once

class QString;
class QTextDocument;
class QWidget;

namespace quirlan {

// Loads the print module (druck/) now rather than at the first print; false where it is missing.
// The start-up benchmark loads it at start, to show what loading it later saves.
bool DruckmodulLaden();

// Prints the document through the print dialog of the print module (druck/), loaded at the first
// call. Where the module is missing, the pupil is told so in a message box.
void DokumentDrucken(const QTextDocument& dokument, QWidget* eltern, const QString& titel);

} // namespace quirlan
