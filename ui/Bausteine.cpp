#include "Bausteine.h"

#include "Bilder.h"
#include "Knopf.h"
#include "Skalierung.h"

#include "schulschrift/Schulschrift.h"

#include <QCoreApplication>
#include <QFontInfo>
#include <QGlyphRun>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>
#include <qdrawutil.h>

#include <algorithm>
#include <deque>
#include <limits>

namespace quirlan {

namespace {

// A long line laid out once, with the glyphs' positions from its start.
struct LangeZeileGesetzt {
    QString text;
    QFont schrift;
    int breite = 0;     // as the font measures the whole line, rounded
    qreal aufstieg = 0; // from the top of the line box to the glyphs' origin line
    QList<QGlyphRun> laeufe;
};

// The end of the line that starts at `anfang`: the next CR or LF, or the end of the text.
qsizetype ZeilenEnde(QStringView text, qsizetype anfang) {
    const QStringView rest = text.sliced(anfang);
    qsizetype ende = rest.indexOf(u'\r');
    const qsizetype lf = (ende < 0 ? rest : rest.first(ende)).indexOf(u'\n');
    ende = lf >= 0 ? lf : ende;
    return ende >= 0 ? anfang + ende : text.size();
}

// Lines up to this length are measured and drawn whole. A longer one, which only a pasted text
// makes, is laid out once and then only its glyphs within the label are drawn: a term of a
// megabyte would otherwise be shaped on every repaint, a quarter of a second each time.
constexpr qsizetype LangeZeile = 1000;

// The long lines laid out last, shared by all labels, since a term moves between the slots:
// one for each slot.
constexpr std::size_t Vorratsgroesse = 3;

std::deque<LangeZeileGesetzt>& Vorrat() {
    static std::deque<LangeZeileGesetzt> vorrat;
    // Glyphs refer to the application's fonts: let them go before the application does.
    static const bool aufgeraeumt = (qAddPostRoutine([] { Vorrat().clear(); }), true);
    (void)aufgeraeumt;
    return vorrat;
}

// The laid-out line of this text, if there is one. An entry found by its characters takes over
// the text it was found for, so that the label painting it again finds it at once.
const LangeZeileGesetzt* GesetztFinden(const QString& text, const QFont& schrift) {
    for (LangeZeileGesetzt& g : Vorrat()) {
        if (g.text.size() != text.size() || g.schrift != schrift) {
            continue;
        }
        if (g.text.isSharedWith(text)) {
            return &g;
        }
        if (g.text == text) {
            g.text = text;
            return &g;
        }
    }
    return nullptr;
}

const LangeZeileGesetzt& Gesetzt(const QString& zeile, const QFont& schrift) {
    if (const LangeZeileGesetzt* g = GesetztFinden(zeile, schrift)) {
        return *g;
    }
    LangeZeileGesetzt g{zeile, schrift, 0, 0, {}};
    QTextLayout layout(g.text, schrift);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine linie = layout.createLine();
    linie.setLineWidth(std::numeric_limits<int>::max());
    layout.endLayout();
    g.breite = qRound(linie.naturalTextWidth());
    g.aufstieg = linie.ascent();
    g.laeufe = linie.glyphRuns();
    auto& vorrat = Vorrat();
    if (vorrat.size() == Vorratsgroesse) {
        vorrat.pop_back();
    }
    vorrat.push_front(std::move(g));
    return vorrat.front();
}

// Draws the glyphs of a laid-out line that fall between 0 and `breite`, with the line's start at
// `start`; a glyph's ink may reach out of its place by about the font's height.
void GlyphenZeichnen(QPainter& painter, const LangeZeileGesetzt& g, QPointF start, int breite) {
    const qreal rand = QFontInfo(g.schrift).pixelSize();
    for (const QGlyphRun& lauf : g.laeufe) {
        const QList<QPointF> orte = lauf.positions();
        const auto vorX = [](const QPointF& ort, qreal x) {
            return ort.x() < x;
        };
        const auto erster = std::lower_bound(orte.begin(), orte.end(), -start.x() - rand, vorX);
        const auto letzter = std::lower_bound(erster, orte.end(), breite - start.x() + rand, vorX);
        if (erster == letzter) {
            continue;
        }
        const qsizetype a = erster - orte.begin();
        const qsizetype n = letzter - erster;
        QGlyphRun sichtbar = lauf;
        sichtbar.setGlyphIndexes(lauf.glyphIndexes().sliced(a, n));
        sichtbar.setPositions(orte.sliced(a, n));
        painter.drawGlyphRun(start, sichtbar);
    }
}

} // namespace

Beschriftung::Beschriftung(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
}

void Beschriftung::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const int hoehe = Zeilenhoehe();
    const QString text = this->text();
    // A long text laid out before is one line: no need to look for line breaks in it again.
    if (text.size() > LangeZeile && GesetztFinden(text, font()) != nullptr) {
        ZeileZeichnen(painter, text, 0);
        return;
    }
    qsizetype anfang = 0;
    for (int oben = 0; oben < height(); oben += hoehe) {
        const qsizetype ende = ZeilenEnde(text, anfang);
        ZeileZeichnen(painter, QStringView(text).sliced(anfang, ende - anfang), oben);
        if (ende == text.size()) {
            break;
        }
        const bool crlf = text[ende] == u'\r' && ende + 1 < text.size() && text[ende + 1] == u'\n';
        anfang = ende + (crlf ? 2 : 1);
    }
}

int Beschriftung::Zeilenhoehe() const {
    return fontMetrics().height();
}

void Beschriftung::VerkleinernErlauben() {
    verkleinern_ = true;
    update();
}

void Beschriftung::StelleMarkieren(Stelle stelle) {
    if (stelle.bis <= stelle.von) {
        stelle = {};
    }
    if (stelle != marke_) {
        marke_ = stelle;
        markeGemessen_.reset();
        update();
    }
}

std::optional<QFont> Beschriftung::SchriftFuer(const QString& zeile) const {
    const int pixel = font().pixelSize();
    // The floor grows with the layout, so that a scaled window shrinks lines as the plain one does.
    const int kleinste = qRound(KleinsteSchrift * Faktor(this));
    const auto passend = [&](int p) -> std::optional<QFont> {
        QFont schrift = font();
        schrift.setPixelSize(p);
        if (QFontMetrics(schrift).horizontalAdvance(zeile) <= width()) {
            return schrift;
        }
        return std::nullopt;
    };
    // Most lines that do not fit at the label's font do not fit at the smallest either.
    if (pixel <= kleinste || !passend(kleinste)) {
        return std::nullopt;
    }
    for (int p = pixel - 1; p > kleinste; --p) {
        if (auto schrift = passend(p)) {
            return schrift;
        }
    }
    return passend(kleinste);
}

void Beschriftung::MarkenfarbeSetzen(QRgb farbe) {
    if (farbe != markenfarbe_) {
        markenfarbe_ = farbe;
        update();
    }
}

void Beschriftung::GroesserZeichnen(bool an) {
    groesser_ = an;
    update();
}

std::optional<Beschriftung::Gross> Beschriftung::GroessereSchrift(const QString& zeile) const {
    // The characters of a term that reach highest and lowest: its ink must stay in the label.
    static const QString tinte = QStringLiteral("()^AJQbdfhklgjpqy0123456789");
    const int pixel = font().pixelSize();
    for (int p = pixel + std::max(1, pixel / 4); pixel > 0 && p > pixel; --p) {
        QFont schrift = font();
        schrift.setPixelSize(p);
        const QFontMetrics m(schrift);
        const QRect umriss = m.tightBoundingRect(tinte);
        if (umriss.height() <= height() && m.horizontalAdvance(zeile) <= width()) {
            return Gross{schrift, (height() - umriss.height()) / 2 - umriss.top()};
        }
    }
    return std::nullopt;
}

std::pair<qreal, qreal> Beschriftung::MarkeInPixeln(const QFont& schrift) const {
    const QString t = text();
    if (markeGemessen_ && markeGemessen_->schrift == schrift && markeGemessen_->text == t) {
        return markeGemessen_->x;
    }
    const QByteArray utf8 = t.toUtf8();
    // The mark counts bytes of the game's writing, also under school notation.
    const auto zeichen = [&](std::size_t byte) {
        byte = SchulschriftStelle(std::string_view(utf8.constData(), utf8.size()), byte);
        const auto n =
            static_cast<qsizetype>(std::min(byte, static_cast<std::size_t>(utf8.size())));
        return QString::fromUtf8(utf8.first(n)).size();
    };
    const QFontMetricsF metrik(schrift);
    const std::pair x{metrik.horizontalAdvance(t.first(zeichen(marke_.von))),
                      metrik.horizontalAdvance(t.first(zeichen(marke_.bis)))};
    markeGemessen_ = MarkeGemessen{t, schrift, x};
    return x;
}

void Beschriftung::MarkeZeichnen(QPainter& painter, const QFont& schrift, qreal links,
                                 int grundlinie, const std::function<void()>& zeichnen) const {
    const auto [von, bis] = MarkeInPixeln(schrift);
    const QRect stueck = QRectF(links + von, 0, bis - von, height()).toAlignedRect();
    painter.save();
    painter.setClipRegion(QRegion(rect()).subtracted(stueck));
    zeichnen();
    painter.setClipRect(stueck);
    painter.setPen(QColor(markenfarbe_));
    zeichnen();
    const int dicke = qRound(2 * Faktor(this)); // the underline, 2 pixels below the baseline
    painter.fillRect(
        QRectF(links + von, std::min(grundlinie + dicke, height() - dicke), bis - von, dicke),
        QColor(markenfarbe_));
    painter.restore();
}

void Beschriftung::ZeileZeichnen(QPainter& painter, QStringView zeile, int oben) const {
    const QFontMetrics metrik = fontMetrics();
    const bool markiert = marke_.von < marke_.bis && zeile.size() == text().size();
    if (zeile.size() <= LangeZeile) {
        const QString ganz = zeile.toString();
        int breite = metrik.horizontalAdvance(ganz);
        int grundlinie = oben + metrik.ascent();
        QFont schrift = font();
        std::optional<QFont> anders; // the font the line is drawn in, if not the label's
        if (const auto gross = groesser_ ? GroessereSchrift(ganz) : std::nullopt) {
            anders = gross->schrift;
            grundlinie = oben + gross->grundlinie;
        } else if (verkleinern_ && breite > width()) {
            anders = SchriftFuer(ganz);
            if (anders) {
                // Centred in the band, so that the smaller text stands where the larger would.
                const QFontMetrics m(*anders);
                grundlinie = oben + (metrik.height() - m.height()) / 2 + m.ascent();
            }
        }
        if (anders) {
            schrift = *anders;
            breite = QFontMetrics(schrift).horizontalAdvance(ganz);
            painter.save();
            painter.setFont(schrift);
        }
        // Integer halving like the original's centring; a negative start cuts both ends alike.
        const int links = (width() - breite) / 2;
        const auto zeichnen = [&] {
            painter.drawText(links, grundlinie, ganz);
        };
        if (markiert) {
            MarkeZeichnen(painter, schrift, links, grundlinie, zeichnen);
        } else {
            zeichnen();
        }
        if (anders) {
            painter.restore();
        }
        return;
    }
    // The whole text when it is one line, so that the laid-out line shares it.
    const QString ganz = zeile.size() == text().size() ? text() : zeile.toString();
    const LangeZeileGesetzt& g = Gesetzt(ganz, font());
    const int links = (width() - g.breite) / 2;
    const auto zeichnen = [&] {
        GlyphenZeichnen(painter, g, QPointF(links, oben + metrik.ascent() - g.aufstieg), width());
    };
    if (markiert) {
        MarkeZeichnen(painter, font(), links, oben + metrik.ascent(), zeichnen);
    } else {
        zeichnen();
    }
}

int Pokalsaeule::Zeilenhoehe() const {
    // The cup text has nine lines with the lowest cup on the last; nine rows fill the column.
    constexpr int Zeilen = 9;
    return (height() + Zeilen - 1) / Zeilen;
}

int Pokalsaeule::Zeichenbreite(QChar zeichen) const {
    if (zeichen == u'%') {
        // A cup is square and as tall as the font.
        return font().pixelSize() > 0 ? font().pixelSize() : fontMetrics().height();
    }
    return fontMetrics().horizontalAdvance(zeichen);
}

void Pokalsaeule::ZeileZeichnen(QPainter& painter, QStringView zeile, int oben) const {
    int breite = 0;
    for (const QChar zeichen : zeile) {
        breite += Zeichenbreite(zeichen);
    }
    const QFontMetrics metrik = fontMetrics();
    const QColor farbe = painter.pen().color();
    int links = (width() - breite) / 2;
    for (const QChar zeichen : zeile) {
        const int b = Zeichenbreite(zeichen);
        if (zeichen == u'%') {
            const int rand = (Zeilenhoehe() - b) / 2;
            PokalMalen(painter, QRectF(links, oben + rand, b, b), farbe);
        } else {
            painter.drawText(links, oben + metrik.ascent(), QString(zeichen));
        }
        links += b;
    }
}

void RadioTextLinks::GesperrtDurchstreichen(bool an) {
    if (an != durchstreichen_) {
        durchstreichen_ = an;
        update();
    }
}

void RadioTextLinks::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);

    // The round mark grows with the layout: the style draws it at its own size under a painter
    // scaled by the layout's factor, which at the design size is no scaling at all.
    const qreal faktor = Faktor(this);
    const int markeBreite = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this);
    const int markeHoehe = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, &option, this);
    const QSize markeSkaliert = (QSizeF(markeBreite, markeHoehe) * faktor).toSize();
    const int abstand =
        qRound(style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this) * faktor);

    QStyleOptionButton marke = option;
    marke.rect = QRect(0, 0, markeBreite, markeHoehe);
    painter.save();
    painter.translate(width() - markeSkaliert.width(), (height() - markeSkaliert.height()) / 2);
    painter.scale(faktor, faktor);
    painter.drawPrimitive(QStyle::PE_IndicatorRadioButton, marke);
    painter.restore();

    const QRect textFeld(0, 0, width() - markeSkaliert.width() - abstand, height());
    int ausrichtung = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    ausrichtung |= style()->styleHint(QStyle::SH_UnderlineShortcut, &option, this)
                       ? Qt::TextShowMnemonic
                       : Qt::TextHideMnemonic;
    if (durchstreichen_ && !isEnabled()) {
        Durchgestrichen(painter);
    }
    painter.drawItemText(textFeld, ausrichtung, option.palette, isEnabled(), text(),
                         QPalette::WindowText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect fokus;
        fokus.initFrom(this);
        fokus.rect = style()
                         ->itemTextRect(fontMetrics(), textFeld, ausrichtung, isEnabled(), text())
                         .adjusted(-1, 0, 1, 0) &
                     rect();
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, fokus);
    }
}

bool RadioTextLinks::hitButton(const QPoint& pos) const {
    return rect().contains(pos);
}

void RadioTextLinks::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

void Gruppenrahmen::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrik = fontMetrics();
    const int mitte = metrik.height() / 2;
    qDrawShadeRect(&painter, QRect(0, mitte, width(), height() - mitte), palette(), true, 1, 0);
    if (!title().isEmpty()) {
        const qreal faktor = Faktor(this);
        const QRect titel(qRound(8 * faktor), 0,
                          metrik.horizontalAdvance(title()) + qRound(4 * faktor), metrik.height());
        painter.fillRect(titel, palette().color(QPalette::Window));
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(titel, Qt::AlignCenter | Qt::TextSingleLine, title());
    }
}

} // namespace quirlan
