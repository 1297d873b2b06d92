/*
 * Shows a list's summary as a frame over its parent: a text browser filled with HTML made from the
 * played tasks, with a print and a close button. The frame deletes itself when closed, and
 * releasing the left button on the text closes it too, through the filter on the browser's
 * viewport.
 */
#include "Zusammenfassung.h"

#include "Druckmodul.h"
#include "ui/Skalierung.h"
#include "ui/Steuerelemente.h"

#include "protokoll/Zusammenfassung.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>

namespace quirlan {

Zusammenfassung::Zusammenfassung(QWidget* parent, const QRect& platz,
                                 const std::vector<Aufgabenstand>& gespielt)
    : QFrame(parent), text_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("ZusammenfassungP"));
    Platzieren(this, platz);
    FarbeSetzen(this, clPurple);
    text_->setObjectName(QStringLiteral("ZusammenfassungM"));
    // Leaves an 8-pixel margin and 44 pixels below the text for the buttons: with a height of 300
    // the text is 248 high, and the buttons sit at 262, 30 high, ending 8 above the bottom.
    Platzieren(text_, QRect(8, 8, platz.width() - 16, platz.height() - 52));
    FarbeSetzen(text_, clFuchsia);
    SchriftSetzen(text_, Schrift(Familie::TimesNewRoman, 16, Stil::Normal));
    text_->setHtml(QString::fromStdString(ZusammenfassungHtml(gespielt)));
    // The filter goes on the viewport, since the viewport, not the browser, receives the mouse
    // events.
    text_->viewport()->installEventFilter(this);

    auto* drucken = new QPushButton(QString::fromStdString(ZusammenfassungDrucken()), this);
    drucken->setObjectName(QStringLiteral("DruckenB"));
    Platzieren(drucken, QRect(8, platz.height() - 38, 120, 30));
    connect(drucken, &QPushButton::clicked, this, &Zusammenfassung::Drucken);
    auto* schliessen = new QPushButton(QString::fromStdString(ZusammenfassungSchliessen()), this);
    schliessen->setObjectName(QStringLiteral("SchliessenB"));
    Platzieren(schliessen, QRect(platz.width() - 128, platz.height() - 38, 120, 30));
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    setAttribute(Qt::WA_DeleteOnClose);
    show();
    raise();
}

bool Zusammenfassung::eventFilter(QObject* ziel, QEvent* ereignis) {
    if (ziel == text_->viewport() && ereignis->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton) {
        close();
        return true;
    }
    return QFrame::eventFilter(ziel, ereignis);
}

void Zusammenfassung::Drucken() {
    DokumentDrucken(*text_->document(), this, tr("Zusammenfassung drucken"));
}

} // namespace quirlan
