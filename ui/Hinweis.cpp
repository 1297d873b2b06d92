// Notes to the pupil beside the game's own controls, in the free right part of the input area.
#include "Quirlanu.h"

#include "Bausteine.h"
#include "Schulschriftschalter.h"
#include "Skalierung.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <utility>

// While the input field is open the note takes the strip between the field and its message, one
// line that covers neither; otherwise the free right part of the input area. A note that does not
// fit is written smaller, and in the strip, at the smallest size, shortened at its end.
void TQuirlanF::HinweisZeigen(const QString& satz) {
    const QString text = quirlan::Satzanzeige(*this, satz);
    if (HinweisL == nullptr) {
        HinweisL = new QLabel(c.EingabeP);
        HinweisL->setObjectName(QStringLiteral("HinweisL"));
        HinweisL->setWordWrap(true);
        HinweisL->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        quirlan::SchriftfarbeSetzen(HinweisL, QColor(quirlan::clYellow));
        HinweisL->setAccessibleDescription(QCoreApplication::translate("Hinweis", "Hinweis"));
    }
    const bool streifen = c.EingabeE->isVisible();
    if (streifen) {
        const QRect feld = quirlan::Entwurf(c.EingabeE);
        const QRect meldung = quirlan::Entwurf(c.EingabeMeldungL);
        const QRect& oben = feld.y() < meldung.y() ? feld : meldung;
        const QRect& unten = feld.y() < meldung.y() ? meldung : feld;
        quirlan::Platzieren(HinweisL, QRect(feld.x(), oben.bottom() + 1, feld.width(),
                                            unten.top() - oben.bottom() - 1));
    } else {
        quirlan::Platzieren(HinweisL, QRect(240, 6, 233, 77));
    }
    HinweisL->setWordWrap(!streifen);
    HinweisL->setText(text);
    using quirlan::Stil;
    for (const auto& [pixel, stil] : {std::pair{13, Stil::Fett}, std::pair{12, Stil::Normal},
                                      std::pair{11, Stil::Normal}, std::pair{10, Stil::Normal}}) {
        quirlan::SchriftSetzen(HinweisL, quirlan::Schrift(quirlan::Familie::System, pixel, stil));
        if (streifen ? HinweisL->fontMetrics().horizontalAdvance(text) <= HinweisL->width() &&
                           HinweisL->fontMetrics().height() <= HinweisL->height()
                     : HinweisL->heightForWidth(HinweisL->width()) <= HinweisL->height()) {
            break;
        }
    }
    if (streifen) {
        HinweisL->setText(
            HinweisL->fontMetrics().elidedText(text, Qt::ElideRight, HinweisL->width()));
    }
    HinweisL->show();
    HinweisL->raise();
}

void TQuirlanF::HinweisVerbergen() {
    if (HinweisL != nullptr) {
        HinweisL->hide();
    }
}
