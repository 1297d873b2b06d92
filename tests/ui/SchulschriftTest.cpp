// School notation, switched by the context menu as a teacher switches it, and remembered.
#include "Spielfenster.h"

#include "ui/aussehen/Schulschriftschalter.h"

#include "bauplan/Unterschied.h"
#include "schulschrift/Schulschrift.h"

#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace ziehung;

namespace {

QString Hinweis(const Spielfenster& s) {
    const auto* l = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    return l != nullptr && l->isVisible() ? l->text() : QString();
}

// The entry's check mark in the context menu of the stack area.
bool Angehakt(Spielfenster& s) {
    bool angehakt = false;
    bool gefunden = false;
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue != nullptr);
        for (QAction* a : menue->actions()) {
            if (a->text() == QStringLiteral("Schulschrift: · und −")) {
                QVERIFY(a->isCheckable());
                QVERIFY(a->shortcut().isEmpty());
                angehakt = a->isChecked();
                gefunden = true;
            }
        }
        QTest::keyClick(menue, Qt::Key_Escape);
    });
    const QPoint stelle = s.c.TermeP->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, s.c.TermeP->mapToGlobal(stelle));
    QApplication::sendEvent(s.c.TermeP, &ereignis);
    [&] {
        QVERIFY(gefunden);
    }();
    return angehakt;
}

// The task "a * b" built as "a * ( -b )", what the slots show then, and the comparison: "nein!".
QStringList FalschGebaut(Spielfenster& s) {
    s.HilfeSchliessen();
    s.Variable("a");
    s.Variable("b");
    s.Taste(Qt::Key_G);
    s.Taste(Qt::Key_P);
    const QStringList gebaut = s.Stapel();
    s.Taste(Qt::Key_T);
    [&] {
        QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    }();
    return gebaut;
}

// The menu entry of the area, clicked; the window is active again then, as on a desktop.
void Schalten(Spielfenster& s, QWidget* bereich) {
    Menue(bereich, QStringLiteral("Schulschrift"));
    s.fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.fenster));
}

// The first and last column the mark's colour is drawn in.
std::pair<int, int> Markenspalten(QWidget* label) {
    const QImage bild = label->grab().toImage();
    int von = bild.width();
    int bis = -1;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if ((bild.pixel(x, y) & 0xFFFFFFU) == quirlan::Beschriftung::Markenfarbe) {
                von = std::min(von, x);
                bis = std::max(bis, x);
            }
        }
    }
    return {von, bis};
}

// Where a stretch of a label's one line is drawn, from the label's left edge.
std::pair<qreal, qreal> Strecke(QLabel* label, const QString& davor, const QString& teil) {
    const QFontMetricsF metrik(label->font());
    const int links =
        (label->width() - QFontMetrics(label->font()).horizontalAdvance(label->text())) / 2;
    return {links + metrik.horizontalAdvance(davor),
            links + metrik.horizontalAdvance(davor + teil)};
}

QString Zugangsname(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

} // namespace

class SchulschriftTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ohneSchulschriftWieBisher();
    void perMenue();
    void wahlBleibt();
};

// Settings go to Qt's test folder, never to the user's.
void SchulschriftTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void SchulschriftTest::ohneSchulschriftWieBisher() {
    // Off, the task, the slots and the explanation are the game's own writing, character for
    // character.
    Spielfenster s(Einfach(Var('a'), Produkt, Var('b')));
    QCOMPARE(FalschGebaut(s), (QStringList{"a * ( -b )", "", ""}));
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a * b"));
    QCOMPARE(Hinweis(s), QString::fromStdString(quirlan::Unterschied("a * b", "a * ( -b )")));
    QVERIFY(!Angehakt(s));
}

void SchulschriftTest::perMenue() {
    // The menu entry shows every term with "·" and "−", the quoted terms of the explanation too,
    // and its screen-reader name is the text shown; the marks stay on their parts. Switched off,
    // all is as before.
    Spielfenster s(Einfach(Var('a'), Produkt, Var('b')));
    s.HilfeSchliessen();
    Schalten(s, s.c.TermeP);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a · b"));
    QCOMPARE(Zugangsname(s.c.AufgabeL), QStringLiteral("a · b"));
    QCOMPARE(FalschGebaut(s), (QStringList{"a · ( −b )", "", ""}));
    const std::string satz = quirlan::Unterschied("a * b", "a * ( -b )");
    QCOMPARE(Hinweis(s), QString::fromStdString(quirlan::SchulschriftInZitaten(satz)));
    QVERIFY(Hinweis(s).contains(QStringLiteral("„−")));
    const quirlan::Erklaerung erklaerung = *quirlan::Erklaeren("a * b", "a * ( -b )");
    QCOMPARE(s.c.Mem0L->MarkierteStelle(), erklaerung.imTerm);
    // The mark underlines "−b" as shown.
    const auto [von, bis] = Markenspalten(s.c.Mem0L);
    const auto [links, rechts] = Strecke(s.c.Mem0L, QStringLiteral("a · ( "), QStringLiteral("−b"));
    QVERIFY2(
        std::abs(von - links) <= 1 && std::abs(bis + 1 - rechts) <= 1,
        qPrintable(QStringLiteral("%1..%2, not %3..%4").arg(von).arg(bis).arg(links).arg(rechts)));
    QVERIFY(Angehakt(s));

    Schalten(s, s.c.AufgabenP);
    QVERIFY(!Angehakt(s));
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a * b"));
    QCOMPARE(Hinweis(s), QString::fromStdString(satz));
}

void SchulschriftTest::wahlBleibt() {
    // The choice holds for the next start; the command line's option switches it on for its
    // start only.
    QCoreApplication::setOrganizationName(QStringLiteral("Quirlan"));
    QCoreApplication::setApplicationName(QStringLiteral("quirlan"));
    QSettings().clear(); // what an earlier run left
    {
        Spielfenster s(Einfach(Var('a'), Differenz, Var('b')));
        QVERIFY(!Angehakt(s));
        Schalten(s, s.c.TermeP);
    }
    {
        Spielfenster s(Einfach(Var('a'), Differenz, Var('b')));
        QVERIFY(Angehakt(s));
        s.HilfeSchliessen();
        QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a − b"));
        Schalten(s, s.c.TermeP);
    }
    {
        Spielfenster s(Einfach(Var('a'), Differenz, Var('b')), 1, [](TQuirlanF& f) {
            f.findChild<quirlan::Schulschriftschalter*>()->Setzen(true);
        });
        QVERIFY(Angehakt(s));
    }
    Spielfenster s;
    QVERIFY(!Angehakt(s));
}

QTEST_MAIN(SchulschriftTest)
#include "SchulschriftTest.moc"
