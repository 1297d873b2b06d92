/*
 * Draws the trees of the task, the working term and both stores in a fixed layout of Groesse
 * design pixels, which the painter scales by the window's layout factor. Zeigen takes trees built
 * by Ansichtsbaeume and repaints only the fields that changed; Markieren keeps one marked node
 * each in the task's and the term's tree. MassstabIn fits each tree under its title, and
 * KnotenImEntwurf turns a node's column and level into the rectangle used both for painting and,
 * through KnotenRechteck, for the nodes' accessible objects. When trees or marks change, those
 * objects are dropped and renewed.
 */
#include "Baumansicht.h"

#include "ui/Skalierung.h"
#include "ui/Steuerelemente.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>

namespace quirlan {
namespace {

// TitelHoehe is the band above each tree kept for its title; Rand is the margin on the other
// sides.
constexpr int TitelHoehe = 22;
constexpr int Rand = 6;
// The stores' trees stay smaller, as their labels are beside the working term's.
constexpr double GroessterFaktor[Baumansicht::Felder] = {1.0, 1.0, 0.7, 0.7};

} // namespace

Baumansicht::Baumansicht(QWidget* parent) : QWidget(parent) {
    // Installs the accessible factory before Qt can ask for this view's interface; later views
    // find it installed.
    BaumzugangEinrichten();
    setObjectName(QStringLiteral("BaumAnsicht"));
    setAccessibleName(tr("Baum"));
    // paintEvent fills its whole rectangle first, so Qt need not clear the background.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Groesse);
}

Baumansicht::~Baumansicht() {
    // The registered node objects hold a pointer to this view and must go before it does.
    ZugangVerwerfen();
}

void Baumansicht::FarbenSetzen(const Farben& farben) {
    farben_ = farben;
    update();
}

void Baumansicht::Zeigen(std::string_view aufgabe, const GebauterTerm& term,
                         const GebauterTerm& speicher1, const GebauterTerm& speicher2) {
    const std::array<Baum, Felder> neu = Ansichtsbaeume(aufgabe, term, speicher1, speicher2);
    // Only the fields that changed are drawn again: an action changes one or two. Unchanged trees
    // keep their nodes' accessible objects, which a screen reader may hold.
    bool geaendert = false;
    for (int f = 0; f < Felder; ++f) {
        // A field that held a mark is repainted too, since all marks are cleared below; only the
        // task and term fields ever hold one.
        if (neu[f] != baeume_[f] || marken_[f] >= 0) {
            update(ImFenster(Bereich(static_cast<Feld>(f))));
            geaendert = true;
        }
    }
    // With nothing changed the trees, marks and accessible objects stay as they are.
    if (!geaendert) {
        return;
    }
    // The update calls above only schedule painting, so the repaint draws these new trees; the
    // field rectangles do not depend on the trees.
    baeume_ = neu;
    marken_.fill(-1);
    ZugangErneuern();
}

void Baumansicht::Markieren(Stelle inAufgabe, Stelle imTerm) {
    const std::array<int, 2> neu{KnotenAn(baeume_[Aufgabe], inAufgabe),
                                 KnotenAn(baeume_[Term], imTerm)};
    // Same marks as before: no repaint and no renewal of accessible objects.
    if (neu[0] == marken_[Aufgabe] && neu[1] == marken_[Term]) {
        return;
    }
    marken_[Aufgabe] = neu[0];
    marken_[Term] = neu[1];
    ZugangErneuern();
    // The union of the two top fields is the full width across the top three fifths.
    update(ImFenster(Bereich(Aufgabe).united(Bereich(Term))));
}

void Baumansicht::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    SichtbarkeitAnsagen(true);
}

void Baumansicht::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    SichtbarkeitAnsagen(false);
}

QString Baumansicht::Titel(Feld feld) {
    static const char* const titel[Felder] = {QT_TR_NOOP("Aufgabe"),
                                              QT_TR_NOOP("Term (Arbeitsfeld)"),
                                              QT_TR_NOOP("Speicher 1"), QT_TR_NOOP("Speicher 2")};
    // The titles are marked with QT_TR_NOOP for extraction and translated here at each call; feld
    // indexes the array unchecked.
    return tr(titel[feld]);
}

// Task and working term above, the stores below; in design pixels.
QRect Baumansicht::Bereich(Feld feld) {
    // Worked example: 560 by 491 gives halb 280 and oben 294, so Aufgabe is {0,0,280,294}, Term
    // {280,0,280,294} and the stores are 197 high from y 294.
    const int breite = Groesse.width();
    const int hoehe = Groesse.height();
    const int halb = breite / 2;
    const int oben = hoehe * 3 / 5;
    switch (feld) {
    case Aufgabe:
        return {0, 0, halb, oben};
    case Term:
        return {halb, 0, breite - halb, oben};
    case Speicher1:
        return {0, oben, halb, hoehe - oben};
    case Speicher2:
        return {halb, oben, breite - halb, hoehe - oben};
    }
    // Reached only with a value outside the enum; an empty rectangle then.
    return {};
}

QRect Baumansicht::ImFenster(const QRectF& entwurf) const {
    const qreal faktor = Faktor(this);
    // toAlignedRect rounds outward, so a repaint covers every partly covered pixel.
    return QRectF(entwurf.topLeft() * faktor, entwurf.size() * faktor).toAlignedRect();
}

// As large as fits, up to the field's largest size, centred under the title.
Baumansicht::Massstab Baumansicht::MassstabIn(Feld feld) const {
    const Baum& baum = baeume_[feld];
    // For Aufgabe this leaves 268 by 266 at (6, 22).
    const QRect platz = Bereich(feld).adjusted(Rand, TitelHoehe, -Rand, -Rand);
    // The lower bound of one column and one level keeps an empty tree from dividing by zero.
    const double breite = std::max(baum.spalten, 1.0) * SpaltenBreite;
    const double hoehe = std::max(baum.ebenen, 1) * EbenenHoehe;
    // The smallest of the cap and both fits: a tree twice as wide as platz gets 0.5, a store's
    // tree never more than 0.7.
    const double faktor =
        std::min({GroessterFaktor[feld], platz.width() / breite, platz.height() / hoehe});
    // Centred horizontally in platz, aligned to its top.
    return {QPointF(platz.left() + (platz.width() - breite * faktor) / 2, platz.top()), faktor};
}

QRectF Baumansicht::KnotenRechteck(Feld feld, int knoten) const {
    const QRectF r = KnotenImEntwurf(feld, knoten);
    const qreal faktor = Faktor(this);
    return {r.topLeft() * faktor, r.size() * faktor};
}

QRectF Baumansicht::KnotenImEntwurf(Feld feld, int knoten) const {
    const Baum::Knoten& k = baeume_[feld].knoten[static_cast<std::size_t>(knoten)];
    const Massstab m = MassstabIn(feld);
    // The node is centred on its column position and vertically within its level's band, then
    // scaled about the field's origin.
    const QRectF imBaum(k.x * SpaltenBreite - KnotenBreite / 2,
                        k.ebene * EbenenHoehe + (EbenenHoehe - KnotenHoehe) / 2, KnotenBreite,
                        KnotenHoehe);
    return {m.ursprung + imBaum.topLeft() * m.faktor, imBaum.size() * m.faktor};
}

void Baumansicht::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.fillRect(rect(), QColor(farben_.grund));
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn in design pixels, as large as the window's layout.
    if (const qreal faktor = Faktor(this); faktor != 1) {
        p.scale(faktor, faktor);
    }
    const QFont entwurf = Entwurfsschrift(this);
    for (int f = 0; f < Felder; ++f) {
        const auto feld = static_cast<Feld>(f);
        const QRect bereich = Bereich(feld);
        p.setPen(QColor(farben_.titel));
        p.setFont(entwurf);
        p.drawText(bereich.adjusted(Rand, 2, -Rand, 0), Qt::AlignLeft | Qt::AlignTop, Titel(feld));
        const Baum& baum = baeume_[feld];
        p.setPen(QPen(QColor(farben_.kante), 1));
        // Edges are drawn first, so the nodes painted afterwards cover their ends.
        for (std::size_t i = 0; i < baum.knoten.size(); ++i) {
            const QRectF oben = KnotenImEntwurf(feld, static_cast<int>(i));
            for (const int kind : baum.knoten[i].kinder) {
                const QRectF unten = KnotenImEntwurf(feld, kind);
                p.drawLine(QPointF(oben.center().x(), oben.bottom()),
                           QPointF(unten.center().x(), unten.top()));
            }
        }
        QFont schrift = entwurf;
        // 13 design pixels times the field's scale, at least 1: a factor of 0.7 gives 9.
        schrift.setPixelSize(std::max(1, static_cast<int>(13 * MassstabIn(feld).faktor)));
        p.setFont(schrift);
        for (std::size_t i = 0; i < baum.knoten.size(); ++i) {
            const Baum::Knoten& k = baum.knoten[i];
            const QRectF r = KnotenImEntwurf(feld, static_cast<int>(i));
            const bool markiert = Markiert(feld, static_cast<int>(i));
            // A marked node is outlined 3 wide in the mark colour; others 1 wide in the text
            // colour.
            p.setPen(markiert ? QPen(QColor(farben_.marke), 3) : QPen(QColor(farben_.schrift), 1));
            // Nodes marked erledigt get their own fill.
            p.setBrush(QColor(k.erledigt ? farben_.erledigt : farben_.knoten));
            p.drawRoundedRect(r, 4, 4);
            p.setPen(QColor(farben_.schrift));
            p.drawText(r, Qt::AlignCenter, QString::fromStdString(k.zeichen));
        }
    }
}

} // namespace quirlan
