// Notes to the pupil beside the game's own controls, in the free right part of the input area.
#include "Quirlanu.h"

#include <QLabel>
#include <QLineEdit>

#include <utility>

// While the input field is open the note takes the half it leaves, over the input message. A note
// that does not fit is written smaller.
void TQuirlanF::HinweisZeigen(const QString& text) {
    if (HinweisL == nullptr) {
        HinweisL = new QLabel(c.EingabeP);
        HinweisL->setObjectName(QStringLiteral("HinweisL"));
        HinweisL->setWordWrap(true);
        HinweisL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        quirlan::SchriftfarbeSetzen(HinweisL, QColor(quirlan::clYellow));
        HinweisL->setAccessibleDescription(QStringLiteral("Hinweis"));
    }
    if (c.EingabeE->isVisible()) {
        HinweisL->setGeometry(240, c.EingabeE->y() < 40 ? 40 : 2, 233, 44);
    } else {
        HinweisL->setGeometry(240, 6, 233, 77);
    }
    HinweisL->setText(text);
    using quirlan::Stil;
    for (const auto& [pixel, stil] : {std::pair{13, Stil::Fett}, std::pair{12, Stil::Normal},
                                      std::pair{11, Stil::Normal}, std::pair{10, Stil::Normal}}) {
        HinweisL->setFont(quirlan::Schrift(quirlan::Familie::System, pixel, stil));
        if (HinweisL->heightForWidth(HinweisL->width()) <= HinweisL->height()) {
            break;
        }
    }
    HinweisL->show();
    HinweisL->raise();
}

void TQuirlanF::HinweisVerbergen() {
    if (HinweisL != nullptr) {
        HinweisL->hide();
    }
}
