// A label draws a long line as fast as a short one and exactly as it always drew it: the images
// of short, multi-line and very long texts match those of the plain drawing, which measures and
// draws every line whole. A term that does not fit is drawn smaller, and a place in it can be
// marked.
#include "Spielfenster.h"

#include "ui/Bausteine.h"
#include "ui/Steuerelemente.h"

#include <QApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QTest>

#include <random>

namespace {

// The plain drawing: every line measured and drawn whole, centred by integer halving.
class GanzeZeilen : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        const QFontMetrics metrik = fontMetrics();
        int oben = 0;
        for (const QString& zeile :
             text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
            if (oben >= height()) {
                break;
            }
            const int links = (width() - metrik.horizontalAdvance(zeile)) / 2;
            painter.drawText(links, oben + metrik.ascent(), zeile);
            oben += metrik.height();
        }
    }
};

void Einrichten(QLabel& label, const QFont& schrift, QSize groesse, const QString& text) {
    label.setTextFormat(Qt::PlainText);
    label.setFont(schrift);
    QPalette palette = label.palette();
    palette.setColor(QPalette::Window, QColor(quirlan::clLime));
    palette.setColor(QPalette::WindowText, QColor(quirlan::clPurple));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.resize(groesse);
    label.setText(text);
}

// Characters a term can hold, drawn at random: letters of every width, digits, operators.
QString Zufallsterm(qsizetype laenge, unsigned saat) {
    static const QString zeichen =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789,. +-*:^()");
    std::mt19937 zufall(saat);
    QString text(laenge, Qt::Uninitialized);
    for (QChar& c : text) {
        c = zeichen[static_cast<qsizetype>(zufall() % zeichen.size())];
    }
    return text;
}

} // namespace

class BeschriftungTest : public QObject {
    Q_OBJECT

private slots:
    void wieGanzGezeichnet_data();
    void wieGanzGezeichnet();
    void langeZeileNachGroessenaenderung();
    void verkleinertNurWasNichtPasst_data();
    void verkleinertNurWasNichtPasst();
    void langerTermGanzImFenster_data();
    void langerTermGanzImFenster();
    void markierteStelle_data();
    void markierteStelle();
    void markeGehtWennGehandeltWird_data();
    void markeGehtWennGehandeltWird();
};

void BeschriftungTest::wieGanzGezeichnet_data() {
    QTest::addColumn<QFont>("schrift");
    QTest::addColumn<QSize>("groesse");
    QTest::addColumn<QString>("text");

    using quirlan::Familie;
    using quirlan::Stil;
    const QFont slot = quirlan::Schrift(Familie::System, 13, Stil::Fett);
    const QFont ende = quirlan::Schrift(Familie::TimesNewRoman, 32, Stil::FettKursiv);
    const QSize slotGroesse(393, 16);

    QTest::newRow("empty") << slot << slotGroesse << QString();
    QTest::newRow("a task") << slot << slotGroesse << QStringLiteral("( ( -3 ) + 7 ) * 5");
    QTest::newRow("end panel, six lines")
        << ende << QSize(401, 249)
        << QStringLiteral("\rPuh, es ist genug!\r\rIch gebs auf!\r\rDu hast mich geschafft!");
    QTest::newRow("CR LF, LF, lines past the bottom")
        << slot << QSize(60, 40) << QStringLiteral("I\r\nMM\nIII\rIIII\rIIIII");
    QTest::newRow("300 letters, cut at both ends") << slot << slotGroesse << QString(300, u'q');
    for (const qsizetype laenge : {999, 1000, 1001, 1002, 5000, 20000}) {
        QTest::addRow("random term of %lld", static_cast<long long>(laenge))
            << slot << slotGroesse << Zufallsterm(laenge, static_cast<unsigned>(laenge));
    }
    QTest::newRow("random term of 20001, odd width")
        << slot << QSize(392, 16) << Zufallsterm(20001, 7);
    QTest::newRow("long line among short ones")
        << ende << QSize(401, 249)
        << QStringLiteral("oben\r") + Zufallsterm(3000, 3) + QStringLiteral("\runten");
    QTest::newRow("pasted megabyte") << slot << slotGroesse << QString(1 << 20, u'a');
    QTest::newRow("pasted megabyte of a term")
        << slot << slotGroesse
        << QStringLiteral("-( ") + Zufallsterm(1 << 20, 11) + QStringLiteral(" )");
}

void BeschriftungTest::wieGanzGezeichnet() {
    // Every text looks exactly as when each line is measured and drawn whole.
    QFETCH(QFont, schrift);
    QFETCH(QSize, groesse);
    QFETCH(QString, text);

    quirlan::Beschriftung label;
    GanzeZeilen ganz;
    Einrichten(label, schrift, groesse, text);
    Einrichten(ganz, schrift, groesse, text);
    const QImage bild = label.grab().toImage();
    QCOMPARE(bild, ganz.grab().toImage());
    QCOMPARE(label.text(), text);
    QVERIFY(!text.isEmpty() || bild.pixelColor(0, 0) == QColor(quirlan::clLime));
}

void BeschriftungTest::langeZeileNachGroessenaenderung() {
    // A long line laid out before is drawn right at a new size as well, and after a move to
    // another label.
    const QFont slot = quirlan::Schrift(quirlan::Familie::System, 13, quirlan::Stil::Fett);
    const QString text = Zufallsterm(50000, 5);
    quirlan::Beschriftung label;
    Einrichten(label, slot, QSize(393, 16), text);
    (void)label.grab();
    for (const QSize groesse : {QSize(500, 16), QSize(101, 16)}) {
        label.resize(groesse);
        GanzeZeilen ganz;
        Einrichten(ganz, slot, groesse, text);
        QCOMPARE(label.grab().toImage(), ganz.grab().toImage());
    }
    quirlan::Beschriftung anderes;
    Einrichten(anderes, slot, QSize(200, 16), QString(text)); // a copy of the same characters
    GanzeZeilen ganz;
    Einrichten(ganz, slot, QSize(200, 16), text);
    QCOMPARE(anderes.grab().toImage(), ganz.grab().toImage());
}

namespace {

const QFont Slotschrift() {
    return quirlan::Schrift(quirlan::Familie::System, 13, quirlan::Stil::Fett);
}

// The columns from the first to the last that hold anything but the background of the corner.
std::pair<int, int> Tinte(const QImage& bild) {
    const QRgb grund = bild.pixel(0, 0);
    int erste = bild.width();
    int letzte = -1;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) != grund) {
                erste = std::min(erste, x);
                letzte = std::max(letzte, x);
            }
        }
    }
    return {erste, letzte};
}

// Sixty characters: a task of a teacher's list that the specified font shows cut at both ends.
const QString Sechzig =
    QStringLiteral("4096 * mw - ( 2048 : wm ) + 8192 * 1024 - mm ^ 64 + 9999 - 8");

} // namespace

void BeschriftungTest::verkleinertNurWasNichtPasst_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a task that fits") << QStringLiteral("( ( -3 ) + 7 ) * 5");
    QTest::newRow("300 letters, too long even when small") << QString(300, u'q');
    QTest::newRow("random term of 5000") << Zufallsterm(5000, 5000);
    QTest::newRow("pasted megabyte") << QString(1 << 20, u'a');
}

void BeschriftungTest::verkleinertNurWasNichtPasst() {
    // A label that may draw smaller draws what fits, and what does not fit even at the smallest
    // font, exactly as before.
    QFETCH(QString, text);
    quirlan::Beschriftung label;
    label.VerkleinernErlauben();
    GanzeZeilen ganz;
    Einrichten(label, Slotschrift(), QSize(393, 16), text);
    Einrichten(ganz, Slotschrift(), QSize(393, 16), text);
    QCOMPARE(label.grab().toImage(), ganz.grab().toImage());
}

void BeschriftungTest::langerTermGanzImFenster_data() {
    QTest::addColumn<bool>("alsOperand");
    QTest::newRow("task of a list") << false;
    QTest::newRow("operand in the working term") << true;
}

void BeschriftungTest::langerTermGanzImFenster() {
    // A term of 60 characters that the label's font would cut at both ends is shown whole in the
    // real window, in a smaller font.
    QFETCH(bool, alsOperand);
    QCOMPARE(Sechzig.size(), 60);
    TQuirlanF fenster;
    fenster.AufgabenVorgeben({Sechzig.toStdString()});
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    const quirlan::Steuerelemente& c = fenster.Elemente();
    QTest::keyClick(fenster.windowHandle(), Qt::Key_Return); // closes the help
    quirlan::Beschriftung* label = c.AufgabeL;
    const QString operand = QStringLiteral("abcdefghijklmnopqrst").repeated(3);
    if (alsOperand) {
        QTest::keyClick(fenster.windowHandle(), Qt::Key_V, Qt::AltModifier);
        QTest::keyClicks(c.EingabeE, operand);
        QTest::keyClick(c.EingabeE, Qt::Key_Return);
        label = c.Mem0L;
    }
    QCOMPARE(label->text(), alsOperand ? operand : Sechzig);
    QVERIFY(QFontMetrics(label->font()).horizontalAdvance(label->text()) > label->width());
    const auto [erste, letzte] = Tinte(label->parentWidget()->grab(label->geometry()).toImage());
    QVERIFY2(erste > 0 && letzte < label->width() - 1,
             qPrintable(QStringLiteral("ink from %1 to %2").arg(erste).arg(letzte)));
}

void BeschriftungTest::markierteStelle_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("verkleinern");
    QTest::addColumn<int>("von");
    QTest::addColumn<int>("bis");
    QTest::newRow("a task") << QStringLiteral("a + ( b - c ) * d") << false << 4 << 13;
    QTest::newRow("drawn smaller") << Sechzig << true << 12 << 25;
    QTest::newRow("long line, the stretch in view") << QString(2001, u'x') << false << 995 << 1006;
}

void BeschriftungTest::markierteStelle() {
    // A marked stretch changes the label's picture there and nowhere else, and clearing it, or an
    // empty stretch, leaves the picture as it was.
    QFETCH(QString, text);
    QFETCH(bool, verkleinern);
    QFETCH(int, von);
    QFETCH(int, bis);
    quirlan::Beschriftung label;
    if (verkleinern) {
        label.VerkleinernErlauben();
    }
    Einrichten(label, Slotschrift(), QSize(393, 16), text);
    const QImage ohne = label.grab().toImage();
    label.StelleMarkieren({std::size_t(von), std::size_t(bis)});
    const QImage mit = label.grab().toImage();
    QVERIFY(mit != ohne);

    // Where the pictures differ: the stretch, found from the unmarked picture's own ink.
    int erste = mit.width();
    int letzte = -1;
    bool markenfarbe = false;
    for (int y = 0; y < mit.height(); ++y) {
        for (int x = 0; x < mit.width(); ++x) {
            if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                erste = std::min(erste, x);
                letzte = std::max(letzte, x);
                markenfarbe |= mit.pixel(x, y) == quirlan::Beschriftung::Markenfarbe + 0xFF000000u;
            }
        }
    }
    QVERIFY(markenfarbe);
    QFont schrift = Slotschrift();
    if (verkleinern) {
        for (int p = 13; QFontMetrics(schrift).horizontalAdvance(text) > 393; --p) {
            schrift.setPixelSize(p - 1);
        }
    }
    const QFontMetricsF metrik(schrift);
    const qreal links = (393 - metrik.horizontalAdvance(text)) / 2;
    QVERIFY2(erste >= links + metrik.horizontalAdvance(text.left(von)) - 2 &&
                 letzte <= links + metrik.horizontalAdvance(text.left(bis)) + 2,
             qPrintable(QStringLiteral("changed from %1 to %2").arg(erste).arg(letzte)));

    label.StelleMarkieren({});
    QCOMPARE(label.grab().toImage(), ohne);
    label.StelleMarkieren({5, 5});
    QCOMPARE(label.grab().toImage(), ohne);
    QCOMPARE(label.MarkierteStelle(), quirlan::Stelle{});
}

void BeschriftungTest::markeGehtWennGehandeltWird_data() {
    QTest::addColumn<int>("handlung");
    QTest::newRow("an operand taken over") << 0;
    QTest::newRow("next task") << 1;
    QTest::newRow("help opened") << 2;
}

void BeschriftungTest::markeGehtWennGehandeltWird() {
    // The places marked after a comparison go when the pupil acts or the next task begins.
    QFETCH(int, handlung);
    using namespace ziehung;
    std::vector<int> ziehungen = Einfach(Var('a'), Summe, Var('b'));
    const std::vector<int> zweite = EinfachMitPunkten(Var('x'), Produkt, Var('y'));
    ziehungen.insert(ziehungen.end(), zweite.begin(), zweite.end());
    Spielfenster s(ziehungen);
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("b"));
    s.Taste(Qt::Key_T);
    s.c.AufgabeL->StelleMarkieren({0, 1});
    s.c.Mem0L->StelleMarkieren({0, 1});
    switch (handlung) {
    case 0:
        Spielfenster::Klick(s.c.DokuB);
        Spielfenster::Klick(s.c.DokuB);
        s.c.AufgabeL->StelleMarkieren({0, 1});
        s.c.Mem0L->StelleMarkieren({0, 1});
        s.Taste(Qt::Key_V, Qt::AltModifier);
        s.Tippen(QStringLiteral("c"));
        Spielfenster::Klick(s.c.AktionsRB1);
        QCOMPARE(s.c.Mem1L->text(), QStringLiteral("b"));
        break;
    case 1:
        s.Taste(Qt::Key_Return);
        QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("x * y"));
        break;
    default:
        Spielfenster::Klick(s.c.DokuB);
        break;
    }
    QCOMPARE(s.c.AufgabeL->MarkierteStelle(), quirlan::Stelle{});
    QCOMPARE(s.c.Mem0L->MarkierteStelle(), quirlan::Stelle{});
}

QTEST_MAIN(BeschriftungTest)
#include "BeschriftungTest.moc"
