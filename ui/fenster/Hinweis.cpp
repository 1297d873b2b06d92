// Notes to the pupil beside the game's own controls, in the free right part of the input area.
#include "Quirlanu.h"

#include "formular/Formular.h"
#include "ui/Bausteine.h"
#include "ui/Skalierung.h"
#include "ui/aussehen/Schulschriftschalter.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace {

// The widest stretch of the text that no line break divides: a quoted term, whose spaces are
// non-breaking, is one.
int BreitestesWort(const QFontMetrics& metrik, const QString& text) {
    int breitestes = 0;
    for (const QString& zeile : text.split(u'\n')) {
        for (const QString& wort : zeile.split(u' ')) {
            breitestes = std::max(breitestes, metrik.horizontalAdvance(wort));
        }
    }
    return breitestes;
}

} // namespace

// While the input field is open the note takes the strip between the field and its message, one
// line that covers neither; otherwise the whole right part of the input area. It is written at the
// size of the input area's message, bold as that is, and where it does not fit so, at that size
// in normal weight; only a note that does not fit even then is written smaller, and in the strip,
// at the smallest size, shortened at its end.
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
        const quirlan::Rechteck& f = quirlan::HinweisFlaeche;
        quirlan::Platzieren(HinweisL, QRect(f.links, f.oben, f.breite, f.hoehe));
    }
    HinweisL->setWordWrap(!streifen);
    HinweisL->setText(text);
    using quirlan::Stil;
    for (const auto& [pixel, stil] :
         {std::pair{13, Stil::Fett}, std::pair{13, Stil::Normal}, std::pair{12, Stil::Normal},
          std::pair{11, Stil::Normal}, std::pair{10, Stil::Normal}}) {
        quirlan::SchriftSetzen(HinweisL, quirlan::Schrift(quirlan::Familie::System, pixel, stil));
        const QFontMetrics metrik = HinweisL->fontMetrics();
        if (streifen ? metrik.horizontalAdvance(text) <= HinweisL->width() &&
                           metrik.height() <= HinweisL->height()
                     : HinweisL->heightForWidth(HinweisL->width()) <= HinweisL->height() &&
                           BreitestesWort(metrik, text) <= HinweisL->width()) {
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
