/*
 * Shows the list progress in a label made on the first call as a direct child of the canvas, then
 * placed, styled and named FortschrittL. Later calls find it by that name and only set its text
 * and show it.
 */
#include "Fortschritt.h"

#include "formular/Formular.h"
#include "formular/Seitentexte.h"
#include "ui/Skalierung.h"
#include "ui/Steuerelemente.h"

#include <QLabel>

namespace quirlan {

void FortschrittZeigen(QWidget* leinwand, std::size_t aufgabe, std::size_t anzahl) {
    const QString name = QStringLiteral("FortschrittL");
    // Only direct children count, so a widget of the same name deeper in the canvas is never taken
    // for the label.
    auto* label = leinwand->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (label == nullptr) {
        label = new QLabel(leinwand);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const Rechteck& r = FortschrittFlaeche;
        Platzieren(label, QRect(r.links, r.oben, r.breite, r.hoehe));
        SchriftSetzen(label, Schrift(FortschrittSchrift.familie, FortschrittSchrift.pixel,
                                     FortschrittSchrift.stil));
        SchriftfarbeSetzen(label, QColor(FortschrittFarbe));
    }
    label->setText(QString::fromStdString(Fortschritt(aufgabe, anzahl)));
    label->show();
}

} // namespace quirlan
