/*
 * Reports an unplayable list to someone without a terminal: a modal box with a short report, the
 * full one behind the details button, and nothing on platforms where no one could close the box.
 */
#include "Listenbericht.h"

#include "aufgabenliste/Antwort.h"

#include <QGuiApplication>

namespace quirlan {
bool BoxSichtbar() {
    const QString plattform = QGuiApplication::platformName();
    return plattform != QLatin1String("offscreen") && plattform != QLatin1String("minimal");
}

void ListenberichtZeigen(QWidget* eltern, QMessageBox::Icon art, const std::string& datei,
                         const Aufgabenliste& liste) {
    if (!BoxSichtbar()) {
        return;
    }
    QMessageBox box(art, QStringLiteral("Quirlan"),
                    QString::fromStdString(Fehlerbericht(datei, liste, MeldungenImFenster)),
                    QMessageBox::Ok, eltern);
    box.setTextFormat(Qt::PlainText);
    // Details come only when the list holds more messages than the box text was given room for.
    if (liste.meldungen.size() > MeldungenImFenster) {
        box.setDetailedText(QString::fromStdString(Fehlerbericht(datei, liste)));
    }
    box.exec();
}

} // namespace quirlan
