#include "Fortschritt.h"

#include "ui/Skalierung.h"
#include "ui/Steuerelemente.h"

#include <QCoreApplication>
#include <QLabel>

namespace quirlan {

void FortschrittZeigen(QWidget* leinwand, std::size_t aufgabe, std::size_t anzahl) {
    const QString name = QStringLiteral("FortschrittL");
    auto* label = leinwand->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
    if (label == nullptr) {
        label = new QLabel(leinwand);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // Right of the subtitle's left edge, above the stack area, left of "Doku-Text".
        Platzieren(label, QRect(288, 64, 256, 16));
        SchriftSetzen(label, Schrift(Familie::System, 13, Stil::Fett));
        SchriftfarbeSetzen(label, QColor(clYellow));
    }
    label->setText(
        QCoreApplication::translate("Fortschritt", "Aufgabe %1 von %2").arg(aufgabe).arg(anzahl));
    label->show();
}

} // namespace quirlan
