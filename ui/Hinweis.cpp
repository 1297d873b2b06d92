// Notes to the pupil beside the game's own controls, in the free right part of the input area.
#include "Quirlanu.h"

#include <QLabel>

void TQuirlanF::HinweisZeigen(const QString& text) {
    if (HinweisL == nullptr) {
        HinweisL = new QLabel(c.EingabeP);
        HinweisL->setObjectName(QStringLiteral("HinweisL"));
        HinweisL->setGeometry(240, 8, 233, 73);
        HinweisL->setWordWrap(true);
        HinweisL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        HinweisL->setFont(quirlan::Schrift(quirlan::Familie::System, 13, quirlan::Stil::Fett));
        quirlan::SchriftfarbeSetzen(HinweisL, QColor(quirlan::clYellow));
        HinweisL->setAccessibleDescription(QStringLiteral("Hinweis"));
    }
    HinweisL->setText(text);
    HinweisL->show();
}
