// The list check's widths of the labels' font at its smallest size are never less than the font's
// own, and at most a pixel more per character: a task it takes is shown whole, and it refuses
// none by much that would fit.
#include "aufgabenliste/Zeilenbreite.h"
#include "ui/Steuerelemente.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTest>

#include <cmath>

namespace {

// The labels' font, as the window's table sets it for the task and the slots, at the smallest
// size they draw a long term in.
QFont Kleinste() {
    return quirlan::Schrift(quirlan::Familie::System, quirlan::KleinsteSchrift,
                            quirlan::Stil::Fett);
}

} // namespace

class ZeilenbreiteTest : public QObject {
    Q_OBJECT

private slots:
    void schrift();
    void zeichen_data();
    void zeichen();
    void terme_data();
    void terme();
};

void ZeilenbreiteTest::schrift() {
    // The table was measured in this font; another would need another table.
    const QFontInfo info(Kleinste());
    QCOMPARE(info.family(), QStringLiteral("DejaVu Sans"));
    QVERIFY(info.bold());
    QCOMPARE(info.pixelSize(), quirlan::KleinsteSchrift);
}

void ZeilenbreiteTest::zeichen_data() {
    QTest::addColumn<QChar>("zeichen");
    // Every character a term holds: operands' letters, digits and separators, operators, brackets
    // and the space.
    QString alle = QStringLiteral(" ()+-*:^,.");
    for (char c = '0'; c <= '9'; ++c) {
        alle += QLatin1Char(c);
    }
    for (char c = 'a'; c <= 'z'; ++c) {
        alle += QLatin1Char(c);
        alle += QLatin1Char(static_cast<char>(c - 'a' + 'A'));
    }
    for (const QChar c : alle) {
        QTest::newRow(qPrintable(QStringLiteral("'%1'").arg(c))) << c;
    }
}

void ZeilenbreiteTest::zeichen() {
    QFETCH(QChar, zeichen);
    const qreal genau = QFontMetricsF(Kleinste()).horizontalAdvance(zeichen);
    const int tabelle = quirlan::Textbreite(QString(zeichen).toStdString());
    QCOMPARE_GE(tabelle, genau);
    QCOMPARE_GE(tabelle, QFontMetrics(Kleinste()).horizontalAdvance(zeichen));
    QCOMPARE_LT(tabelle, genau + 1);
}

void ZeilenbreiteTest::terme_data() {
    QTest::addColumn<QString>("term");
    QTest::newRow("sum") << QStringLiteral("a + b");
    QTest::newRow("brackets") << QStringLiteral("( ( -3 ) + 7 ) * 5 - ( x - 1,5 ) : y ^ 2");
    QTest::newRow("wide letters") << QStringLiteral("MW * wm - ( WW + mm ) ^ Mw");
    QTest::newRow("kerning pairs") << QStringLiteral("AV + Ty - LT * Yo : Wa ^ To");
    QTest::newRow("sixty characters")
        << QStringLiteral("a * x ^ 2 + b * x + c - ( m + n ) * ( m - n ) + 300 * mw : k");
}

void ZeilenbreiteTest::terme() {
    QFETCH(QString, term);
    const int tabelle = quirlan::Textbreite(term.toStdString());
    QCOMPARE_GE(tabelle, QFontMetricsF(Kleinste()).horizontalAdvance(term));
    QCOMPARE_GE(tabelle, QFontMetrics(Kleinste()).horizontalAdvance(term));
}

QTEST_MAIN(ZeilenbreiteTest)
#include "ZeilenbreiteTest.moc"
