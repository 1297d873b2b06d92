// A label draws a long line as fast as a short one and exactly as it always drew it: the images
// of short, multi-line and very long texts match those of the plain drawing, which measures and
// draws every line whole.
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

QTEST_MAIN(BeschriftungTest)
#include "BeschriftungTest.moc"
