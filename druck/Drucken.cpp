// The print dialog and the printer for a document. The window loads this module only when the
// pupil prints, through the one function it exports.
#include <QPrintDialog>
#include <QPrinter>
#include <QString>
#include <QTextDocument>
#include <QWidget>

// Asks for the printer in a dialog titled `titel` and prints; false when the pupil cancels.
extern "C" Q_DECL_EXPORT bool QuirlanDrucken(const QTextDocument* dokument, QWidget* eltern,
                                             const QString* titel) {
    QPrinter drucker;
    QPrintDialog dialog(&drucker, eltern);
    dialog.setWindowTitle(*titel);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    dokument->print(&drucker);
    return true;
}
