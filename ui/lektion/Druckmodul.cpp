#include "Druckmodul.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>

namespace quirlan {
namespace {

using Drucken = bool (*)(const QTextDocument*, QWidget*, const QString*);

// The module lies in its folder below the program's own folder (the build folder), or below the
// folder one or two above it (an installation's prefix above bin/, a test's build folder).
Drucken Laden() {
    static const Drucken drucken = []() -> Drucken {
        const QDir programm(QCoreApplication::applicationDirPath());
        for (const char* hoch : {".", "..", "../.."}) {
            QLibrary modul(
                programm.filePath(QString::fromLatin1(hoch) +
                                  QStringLiteral("/" QUIRLAN_MODULORDNER "/quirlan_druck.so")));
            if (auto* funktion = reinterpret_cast<Drucken>(modul.resolve("QuirlanDrucken"))) {
                return funktion;
            }
        }
        return nullptr;
    }();
    return drucken;
}

} // namespace

bool DruckmodulLaden() {
    return Laden() != nullptr;
}

void DokumentDrucken(const QTextDocument& dokument, QWidget* eltern, const QString& titel) {
    if (const Drucken drucken = Laden()) {
        (void)drucken(&dokument, eltern, &titel);
        return;
    }
    QMessageBox::warning(eltern, titel,
                         QCoreApplication::translate(
                             "Druckmodul", "Drucken geht hier nicht: Das Druckmodul fehlt."));
}

} // namespace quirlan
