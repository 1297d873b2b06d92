// The course of a game through the real window: start, comparisons, whole games, the end.
#include "Spielfenster.h"

#include "game/Spiel.h"

using namespace ziehung;

namespace {

// Draws for the level-4 task "a + b * c ^ d", which needs an exchange of slots.
std::vector<int> MitTausch() {
    std::vector<int> z = Var('a');
    z.insert(z.end(), {0, 2}); // three operations
    for (const auto& [operand, op] : {std::pair{'b', Summe}, {'c', Produkt}, {'d', Potenz}}) {
        const std::vector<int> v = Var(operand);
        z.insert(z.end(), v.begin(), v.end());
        z.push_back(op);
    }
    return z;
}

} // namespace

class SpielablaufTest : public QObject {
    Q_OBJECT

private slots:
    void startMitHilfe();
    void vergleichUnterDerHilfe();
    void richtigUndFalsch();
    void ganzesSpiel_data();
    void ganzesSpiel();
    void endeWirdGesehen();
};

void SpielablaufTest::startMitHilfe() {
    // The game starts behind the help: the first task is made, points and level show 0, input
    // waits until Enter closes the help.
    Spielfenster s(Einfach(Var('k'), Summe, Zahl(57)));
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("k + 57"));
    QCOMPARE(s.c.PunkteL->text(), QStringLiteral("0"));
    QCOMPARE(s.c.LevelL->text(), QStringLiteral("0"));
    QCOMPARE(s.Stapel(), (QStringList{"", "", ""}));
    QVERIFY(!s.c.DokuP->isHidden());
    QVERIFY(s.c.EingabeE->isHidden());
    QVERIFY(!s.c.VarB->isEnabled() && !s.c.ZahlB->isEnabled() && !s.c.ClearBB->isEnabled());
    QVERIFY(!s.c.AufgabeBB->isEnabled());
    QVERIFY(s.c.CheckBB->isEnabled());
    QCOMPARE(QApplication::focusWidget(), &s.fenster);

    s.Taste(Qt::Key_Return);
    QVERIFY(s.c.DokuP->isHidden());
    QVERIFY(s.c.VarB->isEnabled() && s.c.ZahlB->isEnabled() && s.c.ClearBB->isEnabled());
    QVERIFY(s.c.VarB->isDefault());
}

void SpielablaufTest::vergleichUnterDerHilfe() {
    // "T" reaches "Terme vergleichen" under the help: the empty term is wrong, and the level is
    // shown for the first time.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    QCOMPARE(s.c.SignalL->palette().color(QPalette::Window), QColor(quirlan::clRed));
    QCOMPARE(s.c.PunkteL->text(), QStringLiteral("0"));
    QCOMPARE(s.c.LevelL->text(), QStringLiteral("1"));
    QVERIFY(s.c.AufgabeBB->isEnabled() && s.c.AufgabeBB->isDefault());
    QVERIFY(!s.c.CheckBB->isEnabled());
}

void SpielablaufTest::richtigUndFalsch() {
    // A correct rebuild earns 3/2 of the task's length, a wrong one keeps 4/5 of the points and
    // leaves the pupil's term in view; each verdict stays until the next comparison.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("a"));
    s.Variable(QStringLiteral("b"));
    s.Taste(Qt::Key_S);
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QCOMPARE(s.c.SignalL->palette().color(QPalette::Window), QColor(quirlan::clLime));
    QCOMPARE(s.Punkte(), 8);
    QCOMPARE(s.c.LevelL->text(), QStringLiteral("1"));
    QCOMPARE(s.c.cupL->text(), QString::fromStdString(quirlan::PokalText(8)));
    QVERIFY(s.c.AufgabeBB->isDefault() && s.c.AufgabeBB->isEnabled());
    QVERIFY(!s.c.VarB->isEnabled() && !s.c.ZahlB->isEnabled());

    // 8 points: the next task has one or two operations.
    std::vector<int> z = Var('x');
    z.insert(z.end(), {0, 0}); // one operation
    const std::vector<int> y = Var('y');
    z.insert(z.end(), y.begin(), y.end());
    z.push_back(Differenz);
    s.Vorgeben(z);
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("x - y"));
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    s.Variable(QStringLiteral("y"));
    s.Variable(QStringLiteral("x"));
    s.Taste(Qt::Key_D);
    QVERIFY(!s.c.CheckBB->isDefault());
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    QCOMPARE(s.Punkte(), 6); // 6.4
    QCOMPARE(s.Stapel(), (QStringList{"y - x", "", ""}));
}

void SpielablaufTest::ganzesSpiel_data() {
    QTest::addColumn<unsigned>("saat");
    QTest::addColumn<bool>("tausch");

    QTest::newRow("game 1") << 1u << false;
    QTest::newRow("game 2") << 2u << false;
    QTest::newRow("game with an exchange at level 4") << 3u << true;
}

void SpielablaufTest::ganzesSpiel() {
    // Whole games with the keyboard alone: every task is read from the window, built by its
    // cheapest plan and compared with Enter, until the end panel; then Enter ends the program.
    QFETCH(unsigned, saat);
    QFETCH(bool, tausch);

    Spielfenster s({}, saat);
    quirlan::Spiel erwartet;
    bool tauschGebaut = false;
    s.Taste(Qt::Key_Return); // closes the help

    for (int runde = 0; runde < 100 && !erwartet.Gewonnen(); ++runde) {
        const std::string aufgabe = s.c.AufgabeL->text().toStdString();
        const auto plan = quirlan::BauplanFinden(aufgabe);
        QVERIFY2(plan.has_value(), aufgabe.c_str());
        s.Bauen(*plan);
        for (int i = 0; i < quirlan::AnzahlTausche(*plan); ++i) {
            erwartet.Abzug(quirlan::AbzugTausch);
        }
        tauschGebaut = tauschGebaut || quirlan::AnzahlTausche(*plan) > 0;
        QVERIFY2(s.c.CheckBB->isDefault(), aufgabe.c_str());

        s.Taste(Qt::Key_Return);
        erwartet.Aufgabe = aufgabe;
        QVERIFY(erwartet.Bewerten(aufgabe));
        QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
        QCOMPARE(s.Punkte(), erwartet.Punkte);
        QCOMPARE(s.c.LevelL->text().toInt(), erwartet.Level);
        QCOMPARE(s.c.cupL->text(), QString::fromStdString(quirlan::PokalText(erwartet.Punkte)));
        if (erwartet.Gewonnen()) {
            break;
        }
        if (tausch && erwartet.Level == 4 && !tauschGebaut) {
            s.Vorgeben(MitTausch());
        }
        s.Taste(Qt::Key_Return); // new task
        QVERIFY(!s.c.CheckBB->isDefault());
    }

    QVERIFY(erwartet.Gewonnen());
    QVERIFY(erwartet.Punkte >= 231);
    if (tausch) {
        QVERIFY(tauschGebaut);
    }
    QVERIFY(s.c.ExitP->isVisible());
    QCOMPARE(s.c.ExitL->text(), QStringLiteral("\rPuh, es ist genug!\r\rIch gebs auf!\r\rDu hast "
                                               "mich geschafft!"));
    // A won game takes no new task; Enter reaches "Programm-Ende".
    QVERIFY(!s.c.AufgabeBB->isEnabled() && !s.c.AufgabeBB->isDefault());
    QVERIFY(s.c.EndeBB->isDefault());
    s.Taste(Qt::Key_A, Qt::AltModifier);
    QVERIFY(s.c.ExitP->isVisible());
    QTest::qWait(static_cast<int>(TQuirlanF::EndeSehen.count()) + 100); // the panel is seen
    s.Taste(Qt::Key_Return);
    QVERIFY(!s.fenster.isVisible());
}

void SpielablaufTest::endeWirdGesehen() {
    // Keys pressed within a second after the end panel appears do nothing, nor do their repeats
    // later: a quick double Enter (compare, then the habitual next task) leaves the panel in
    // view. After that pause Enter ends the program.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    const std::vector<int> aPlusB = EinfachMitPunkten(Var('a'), Summe, Var('b'));
    for (int runde = 0; runde < 40 && s.Punkte() + 8 <= 230; ++runde) {
        s.Variable(QStringLiteral("a"));
        s.Variable(QStringLiteral("b"));
        s.Taste(Qt::Key_S);
        s.Taste(Qt::Key_Return);
        s.Vorgeben(aPlusB);
        s.Taste(Qt::Key_Return);
    }
    s.Variable(QStringLiteral("a"));
    s.Variable(QStringLiteral("b"));
    s.Taste(Qt::Key_S);
    s.Taste(Qt::Key_Return);
    QVERIFY(s.c.ExitP->isVisible());
    s.Taste(Qt::Key_Return);
    s.Taste(Qt::Key_Escape);
    QVERIFY(s.fenster.isVisible());
    QCOMPARE(s.Stapel(), (QStringList{"a + b", "", ""}));

    // Pressed within the pause and held beyond it, Enter still does nothing.
    QWindow* w = s.fenster.windowHandle();
    QTest::keyPress(w, Qt::Key_Return);
    QTest::qWait(static_cast<int>(TQuirlanF::EndeSehen.count()) + 100);
    QTest::simulateEvent(w, true, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), true);
    QVERIFY(s.fenster.isVisible());
    QTest::keyRelease(w, Qt::Key_Return);

    s.Taste(Qt::Key_Return);
    QVERIFY(!s.fenster.isVisible());
}

QTEST_MAIN(SpielablaufTest)
#include "SpielablaufTest.moc"
