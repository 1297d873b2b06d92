#include "Zusammenfassung.h"

#include "Druckmodul.h"
#include "ui/Skalierung.h"
#include "ui/Steuerelemente.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>

namespace quirlan {
namespace {

// The task's column takes the room left and wraps a long task at its spaces; the other columns
// keep each entry on one line, with room between them.
enum class Spalte { Aufgabe, Eng };

QString Zelle(const QString& text, Spalte spalte, bool kopf = false) {
    const QString art = kopf ? QStringLiteral("th") : QStringLiteral("td");
    const QString stil = spalte == Spalte::Eng
                             ? QStringLiteral(" style=\"white-space: nowrap; padding-right: 12px\"")
                             : QStringLiteral(" style=\"padding-right: 12px\"");
    return QLatin1Char('<') + art + QStringLiteral(" align=\"left\"") + stil + QLatin1Char('>') +
           text.toHtmlEscaped() + QStringLiteral("</") + art + QLatin1Char('>');
}

QString Urteil(const Aufgabenstand& s) {
    if (!s.richtig) {
        return Zusammenfassung::tr("offen");
    }
    return *s.richtig ? Zusammenfassung::tr("ja") : Zusammenfassung::tr("nein");
}

QString MitVorzeichen(int n) {
    return n > 0 ? QLatin1Char('+') + QString::number(n) : QString::number(n);
}

} // namespace

QString ZusammenfassungHtml(const std::vector<Aufgabenstand>& gespielt) {
    using enum Spalte;
    QString html =
        QStringLiteral("<h3>") + Zusammenfassung::tr("Deine Aufgaben").toHtmlEscaped() +
        QStringLiteral("</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr>") +
        Zelle(Zusammenfassung::tr("Nr."), Eng, true) +
        Zelle(Zusammenfassung::tr("Aufgabe"), Aufgabe, true) +
        Zelle(Zusammenfassung::tr("richtig?"), Eng, true) +
        Zelle(Zusammenfassung::tr("Tipps"), Eng, true) +
        Zelle(Zusammenfassung::tr("Punkte"), Eng, true) + QStringLiteral("</tr>");
    int richtig = 0;
    int tipps = 0;
    for (std::size_t i = 0; i < gespielt.size(); ++i) {
        const Aufgabenstand& s = gespielt[i];
        richtig += s.richtig == true ? 1 : 0;
        tipps += s.tipps;
        html += QStringLiteral("<tr>") + Zelle(QString::number(i + 1), Eng) +
                Zelle(QString::fromStdString(s.aufgabe), Aufgabe) + Zelle(Urteil(s), Eng) +
                Zelle(QString::number(s.tipps), Eng) +
                Zelle(MitVorzeichen(s.punkteNachher - s.punkteVorher), Eng) +
                QStringLiteral("</tr>");
    }
    const int vorher = gespielt.empty() ? 0 : gespielt.front().punkteVorher;
    const int nachher = gespielt.empty() ? 0 : gespielt.back().punkteNachher;
    html += QStringLiteral("<tr>") + Zelle(QString(), Eng, true) +
            Zelle(Zusammenfassung::tr("zusammen"), Aufgabe, true) +
            Zelle(Zusammenfassung::tr("%1 von %2").arg(richtig).arg(gespielt.size()), Eng, true) +
            Zelle(QString::number(tipps), Eng, true) +
            Zelle(MitVorzeichen(nachher - vorher), Eng, true) + QStringLiteral("</tr></table><p>") +
            Zusammenfassung::tr("Punkte jetzt: %1").arg(nachher).toHtmlEscaped() +
            QStringLiteral("</p>");
    return html;
}

Zusammenfassung::Zusammenfassung(QWidget* parent, const QRect& platz,
                                 const std::vector<Aufgabenstand>& gespielt)
    : QFrame(parent), text_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("ZusammenfassungP"));
    Platzieren(this, platz);
    FarbeSetzen(this, clPurple);
    text_->setObjectName(QStringLiteral("ZusammenfassungM"));
    Platzieren(text_, QRect(8, 8, platz.width() - 16, platz.height() - 52));
    FarbeSetzen(text_, clFuchsia);
    SchriftSetzen(text_, Schrift(Familie::TimesNewRoman, 16, Stil::Normal));
    text_->setHtml(ZusammenfassungHtml(gespielt));
    text_->viewport()->installEventFilter(this);

    auto* drucken = new QPushButton(tr("Drucken …"), this);
    drucken->setObjectName(QStringLiteral("DruckenB"));
    Platzieren(drucken, QRect(8, platz.height() - 38, 120, 30));
    connect(drucken, &QPushButton::clicked, this, &Zusammenfassung::Drucken);
    auto* schliessen = new QPushButton(tr("Schließen"), this);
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
