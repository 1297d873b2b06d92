// "Zeig's mir" ended by a key or a click, and what the window is like after the replay.
#include "Haltepaare.h"
#include "Spielfenster.h"

#include "ui/hilfen/Hilfen.h"

#include <QLabel>

#include <string>
#include <vector>

using namespace ziehung;

namespace {

std::vector<int> Und(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The task "a + b", then "x * y" once there are points.
std::vector<int> APlusBDannXMalY() {
    return Und(Einfach(Var('a'), Summe, Var('b')), EinfachMitPunkten(Var('x'), Produkt, Var('y')));
}

QString Hinweis(const TQuirlanF& fenster) {
    const auto* l = fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    return l != nullptr && l->isVisible() ? l->text() : QString();
}

// The replay begun: the slots are emptied for it.
void Vorfuehren(QWindow* fenster, const quirlan::Steuerelemente& c) {
    QTest::keyClick(fenster, Qt::Key_M);
    QCOMPARE((QStringList{c.Mem0L->text(), c.Mem1L->text(), c.Mem2L->text()}),
             (QStringList{"", "", ""}));
}

enum class Ende { EnterGehalten, EscapeGehalten, AltA, EnterUnmarkiert, Klick, Doppelklick };

} // namespace

class VorfuehrungTest : public QObject {
    Q_OBJECT

private slots:
    void beendenTutNichtsSonst_data();
    void beendenTutNichtsSonst();
    void aktionenNachDerVorfuehrung_data();
    void aktionenNachDerVorfuehrung();
    void hinweisBleibtLesbar();
    void letzteAufgabeDerListe();
};

void VorfuehrungTest::beendenTutNichtsSonst_data() {
    QTest::addColumn<Ende>("ende");
    QTest::newRow("Enter gehalten") << Ende::EnterGehalten;
    QTest::newRow("Escape gehalten") << Ende::EscapeGehalten;
    QTest::newRow("Alt, dann A") << Ende::AltA;
    QTest::newRow("Enter gehalten, Wiederholungen unmarkiert") << Ende::EnterUnmarkiert;
    QTest::newRow("Klick auf neue Aufgabe") << Ende::Klick;
    QTest::newRow("Doppelklick auf neue Aufgabe") << Ende::Doppelklick;
}

void VorfuehrungTest::beendenTutNichtsSonst() {
    // The key or click that ends the replay only ends it: its repeats, the rest of a held
    // combination and the second click do nothing. Let go, the keys act as before.
    QFETCH(Ende, ende);
    Spielfenster s(APlusBDannXMalY());
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    Vorfuehren(s.fenster.windowHandle(), s.c);

    QWindow* w = s.fenster.windowHandle();
    switch (ende) {
    case Ende::EnterGehalten:
        s.Halten(Qt::Key_Return, 5);
        break;
    case Ende::EscapeGehalten:
        s.Halten(Qt::Key_Escape, 5);
        break;
    case Ende::AltA:
        QTest::keyPress(w, Qt::Key_Alt);
        s.Gedrueckt(Qt::Key_A, Qt::AltModifier, 3);
        QTest::keyRelease(w, Qt::Key_Alt);
        break;
    case Ende::EnterUnmarkiert:
        UnmarkiertHalten(s.fenster, Qt::Key_Return, {}, 5, 5'000'000);
        break;
    case Ende::Klick:
        QTest::mouseClick(s.c.AufgabeBB, Qt::LeftButton);
        break;
    case Ende::Doppelklick:
        QTest::mouseDClick(s.c.AufgabeBB, Qt::LeftButton);
        break;
    }
    QTest::qWait(200); // long enough for a mnemonic click that Qt would animate to land
    QCOMPARE(s.Stapel(), (QStringList{"a + b", "", ""}));
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a + b"));
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QVERIFY(Hinweis(s.fenster).startsWith(QStringLiteral("So geht es")));

    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("x * y"));
}

void VorfuehrungTest::aktionenNachDerVorfuehrung_data() {
    QTest::addColumn<bool>("hilfeAufUndZu");
    QTest::addColumn<QList<int>>("frei"); // the actions available after the replay
    QTest::newRow("nach dem Vergleich") << false << QList<int>{};
    QTest::newRow("Hilfe auf und zu, ein Operand dazu") << true << QList<int>{0, 8, 10};
}

void VorfuehrungTest::aktionenNachDerVorfuehrung() {
    // After the replay the actions follow its slots by the availability rule: an operation the
    // pupil's own slots allowed is not offered for the replayed ones.
    QFETCH(bool, hilfeAufUndZu);
    QFETCH(QList<int>, frei);
    Spielfenster s(APlusBDannXMalY());
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);
    if (hilfeAufUndZu) {
        Spielfenster::Klick(s.c.DokuB);
        Spielfenster::Klick(s.c.DokuB);
        // Enter would start the next task now: the take-over is clicked.
        s.Taste(Qt::Key_V, Qt::AltModifier);
        s.Tippen(QStringLiteral("x"));
        Spielfenster::Klick(s.c.AktionsRB1);
        QVERIFY(s.c.AktionsRB3->isEnabled());
    }
    Vorfuehren(s.fenster.windowHandle(), s.c);
    s.Taste(Qt::Key_Space);
    QCOMPARE(s.Stapel(), (QStringList{"a + b", "", ""}));
    for (int i : {0, 3, 4, 5, 6, 7, 8, 9, 10}) {
        QCOMPARE(s.c.AktionsRB[std::size_t(i)]->isEnabled(), frei.contains(i));
    }
}

void VorfuehrungTest::hinweisBleibtLesbar() {
    // After "nein!" the explanation stays readable: it comes back before the replay's closing
    // note, once however often the replay is asked for.
    Spielfenster s(APlusBDannXMalY());
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("b"));
    s.Taste(Qt::Key_T);
    const QString erklaerung = Hinweis(s.fenster);
    QVERIFY(!erklaerung.isEmpty());
    for (int mal = 0; mal < 2; ++mal) {
        Vorfuehren(s.fenster.windowHandle(), s.c);
        s.Taste(Qt::Key_Space);
        QCOMPARE(Hinweis(s.fenster),
                 erklaerung + QStringLiteral(" So geht es: 3 Schritte, ohne Tausch."));
    }
}

void VorfuehrungTest::letzteAufgabeDerListe() {
    // After a list's last task its closing note stays with the replay's.
    TQuirlanF fenster;
    fenster.AufgabenVorgeben({"a + b"});
    fenster.show();
    fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fenster));
    QWindow* w = fenster.windowHandle();
    QTest::keyClick(w, Qt::Key_Return);
    for (const char* operand : {"a", "b"}) {
        QTest::keyClick(w, Qt::Key_V, Qt::AltModifier);
        QTest::keyClick(w, Qt::Key(operand[0] - 'a' + Qt::Key_A), Qt::NoModifier);
        QTest::keyClick(w, Qt::Key_Return);
    }
    QTest::keyClick(w, Qt::Key_S);
    QTest::keyClick(w, Qt::Key_Return);
    const QString ende = QStringLiteral("Das war die letzte Aufgabe der Liste.");
    QCOMPARE(Hinweis(fenster), ende);

    const quirlan::Steuerelemente& c = fenster.Elemente();
    Vorfuehren(w, c);
    QTest::keyClick(w, Qt::Key_Space);
    QCOMPARE(c.Mem0L->text(), QStringLiteral("a + b"));
    QVERIFY(Hinweis(fenster).startsWith(ende + QStringLiteral(" So geht es: 3 Schritte")));
}

QTEST_MAIN(VorfuehrungTest)
#include "VorfuehrungTest.moc"
