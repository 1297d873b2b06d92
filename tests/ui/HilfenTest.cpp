// The helps beside the game, called by keys and by the context menu as a pupil calls them.
#include "Spielfenster.h"

#include "ui/Bausteine.h"
#include "ui/hilfen/Hilfen.h"
#include "ui/hilfen/Markierung.h"

#include "bauplan/Zitat.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QTimer>

using namespace ziehung;

namespace {

// The task "a + 5" at level 1 once there are points.
std::vector<int> APlus5() {
    return {1, 0, 1, 0, 0, 0, 5, 1, Summe};
}

std::vector<int> Und(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The control the tip frames, or nullptr.
QWidget* Markiert(const Spielfenster& s) {
    const auto* m = s.fenster.findChild<quirlan::Markierung*>();
    return m != nullptr && m->isVisible() ? m->Umrahmt() : nullptr;
}

QString Hinweis(const Spielfenster& s) {
    const auto* l = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    return l != nullptr && l->isVisible() ? l->text() : QString();
}

// The first task "a + b" built and compared: the second, "a + 5", begins with 8 points.
void ZurZweitenAufgabe(Spielfenster& s) {
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);
    s.Taste(Qt::Key_Return);
}

} // namespace

class HilfenTest : public QObject {
    Q_OBJECT

private slots:
    void tippPerTasteUndMenue();
    void tippWiderrufen();
    void tippBeiOffenerEingabe();
    void tippNurBeimBauen();
    void zeigsMirNachDemVergleich();
    void erklaerungNachNein();
    void stelleNachNein();
};

void HilfenTest::tippPerTasteUndMenue() {
    // Each tip frames the control of the next step, names it, and costs points like undo; it
    // goes when the pupil acts.
    Spielfenster s(Und(Einfach(Var('a'), Summe, Var('b')), APlus5()));
    ZurZweitenAufgabe(s);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a + 5"));
    QCOMPARE(s.Punkte(), 8);

    s.Taste(Qt::Key_H);
    QCOMPARE(s.Punkte(), 7);
    QCOMPARE(Markiert(s), s.c.VarB);
    QVERIFY(Hinweis(s).startsWith("Tipp: Variable eintippen: a, dann Variable übernehmen."));
    s.Variable("a");
    QCOMPARE(Markiert(s), nullptr);
    QCOMPARE(Hinweis(s), QString()); // the tip goes with the step it named

    Menue(s.c.TermeP, QStringLiteral("Tipp"));
    QCOMPARE(s.Punkte(), 6);
    QCOMPARE(Markiert(s), s.c.ZahlB);
    QVERIFY(Hinweis(s).startsWith("Tipp: positive Zahl eintippen: 5"));
    s.Zahl("5");

    s.Taste(Qt::Key_H, Qt::AltModifier);
    QCOMPARE(Markiert(s), s.c.AktionsRB3);
    s.Taste(Qt::Key_S);
    Menue(s.c.AufgabenP, QStringLiteral("Tipp"));
    QCOMPARE(Markiert(s), s.c.CheckBB);
    QCOMPARE(Hinweis(s), QStringLiteral("Tipp: Dein Term ist fertig. Terme vergleichen!"));
    QCOMPARE(s.Punkte(), 4); // 6, then 5 (5.4), then 4 (4.5 to the even neighbour)
}

void HilfenTest::tippWiderrufen() {
    // A push that buried the parts: the tip is to undo it, framed on its action; a held H asks
    // once, as a held accelerator acts once.
    Spielfenster s(Und(Einfach(Var('a'), Summe, Var('b')), APlus5()));
    ZurZweitenAufgabe(s);
    s.Variable("a");
    s.Zahl("5");
    s.Variable("q");
    QCOMPARE(s.Punkte(), 8);
    s.Halten(Qt::Key_H, 5);
    QCOMPARE(s.Punkte(), 7);
    QCOMPARE(Markiert(s), s.c.AktionsRB11);
    QVERIFY(Hinweis(s).startsWith("Tipp: Letzte Aktion widerrufen."));
    s.Klick(s.c.AktionsRB11);
    QCOMPARE(s.Stapel(), (QStringList{"5", "a", ""}));
    QCOMPARE(Markiert(s), nullptr);
}

void HilfenTest::tippBeiOffenerEingabe() {
    // A tip asked for while the input is open names the operand to type; what the pupil does
    // next takes it away.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Taste(Qt::Key_H, Qt::AltModifier);
    QCOMPARE(Hinweis(s),
             QString::fromStdString("Tipp: " + quirlan::Zitat("a") + " eintippen und übernehmen."));
    s.Tippen("1");
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Unzulässige Eingabe!"));
    QCOMPARE(Hinweis(s), QString());
}

void HilfenTest::tippNurBeimBauen() {
    // Behind the help and after a comparison there is nothing to build: H does nothing, and
    // typed into the input field it is a letter.
    Spielfenster s(Einfach(Var('h'), Summe, Var('b')));
    s.Taste(Qt::Key_H);
    QCOMPARE(Markiert(s), nullptr);
    s.HilfeSchliessen();
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Tippen("h");
    QCOMPARE(s.c.EingabeE->text(), QStringLiteral("h"));
    QCOMPARE(Markiert(s), nullptr);
    s.Taste(Qt::Key_Return);
    s.Taste(Qt::Key_T);
    s.Taste(Qt::Key_H);
    QCOMPARE(Markiert(s), nullptr);
    QVERIFY(!Hinweis(s).startsWith("Tipp"));
}

void HilfenTest::zeigsMirNachDemVergleich() {
    // After the comparison the cheapest build plays on the slots step by step; a key ends it at
    // once. Points, verdict and the buttons stay as the comparison left them, and the next Enter
    // starts the next task. After "ja!" it says whether a shorter build exists.
    Spielfenster s(Und(Einfach(Var('a'), Summe, Var('b')), APlus5()));
    s.HilfeSchliessen();
    s.Variable("b");
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    const QString erklaerung = Hinweis(s);

    s.Taste(Qt::Key_M);
    QCOMPARE(s.Stapel(), (QStringList{"", "", ""}));
    QTRY_COMPARE_WITH_TIMEOUT(s.c.Mem0L->text(), QStringLiteral("a"),
                              3 * quirlan::Hilfen::SchrittMillisekunden);
    QCOMPARE(Markiert(s), s.c.VarB);
    s.Taste(Qt::Key_Space);
    QCOMPARE(s.Stapel(), (QStringList{"a + b", "", ""}));
    QCOMPARE(Markiert(s), nullptr);
    QCOMPARE(s.Punkte(), 0);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    QVERIFY(s.c.AufgabeBB->isEnabled() && s.c.AufgabeBB->isDefault());
    QVERIFY(!s.c.CheckBB->isEnabled() && !s.c.VarB->isEnabled());
    QCOMPARE(Hinweis(s), erklaerung + QStringLiteral(" So geht es: 3 Schritte, ohne Tausch."));

    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a + 5"));
    QVERIFY(s.c.CheckBB->isEnabled() && !s.c.AufgabeBB->isEnabled());

    // The long way round: a needless exchange, then the build.
    s.Variable("a");
    s.TabBis(s.c.AktionsRB8);
    s.Taste(Qt::Key_Space);
    s.TabBis(s.c.AktionsRB8);
    s.Taste(Qt::Key_Space);
    s.Zahl("5");
    s.Taste(Qt::Key_S);
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    Menue(s.c.TermeP, QStringLiteral("Zeig's mir"));
    QTest::mouseClick(s.c.TermeP, Qt::LeftButton);
    QCOMPARE(s.Stapel(), (QStringList{"a + 5", "", ""}));
    QCOMPARE(Hinweis(s),
             QStringLiteral("So geht es: 3 Schritte, ohne Tausch. Es geht auch mit 2 Tauschen "
                            "weniger."));
}

void HilfenTest::erklaerungNachNein() {
    // After "nein!" the input area says what differs, without changing what Enter does; the
    // next task takes the note away.
    Spielfenster s(Und(Einfach(Var('a'), Summe, Var('b')), APlus5()));
    s.HilfeSchliessen();
    s.Variable("b");
    s.Variable("a");
    s.Taste(Qt::Key_S);
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    QCOMPARE(Hinweis(s),
             QString::fromStdString(
                 "Dein Term hat denselben Wert wie die Aufgabe, ist aber anders gebaut: "
                 "In der Summe stehen die beiden Teile vertauscht: „b\u00A0+\u00A0a“ hat "
                 "zwar denselben Wert wie „a\u00A0+\u00A0b“, ist aber nicht derselbe "
                 "Term."));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a + 5"));
    QCOMPARE(Hinweis(s), QString());
}

void HilfenTest::stelleNachNein() {
    // After "nein!" the place the explanation names is marked in the task and in the working
    // term; the next task takes the marks away.
    Spielfenster s(Und(Einfach(Var('a'), Summe, Var('b')), APlus5()));
    s.HilfeSchliessen();
    s.Variable("a");
    s.Variable("c");
    s.Taste(Qt::Key_S);
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    QCOMPARE(s.c.AufgabeL->MarkierteStelle(), (quirlan::Stelle{4, 5})); // "b" in "a + b"
    QCOMPARE(s.c.Mem0L->MarkierteStelle(), (quirlan::Stelle{4, 5}));    // "c" in "a + c"
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->MarkierteStelle(), quirlan::Stelle{});
    QCOMPARE(s.c.Mem0L->MarkierteStelle(), quirlan::Stelle{});
}

QTEST_MAIN(HilfenTest)
#include "HilfenTest.moc"
