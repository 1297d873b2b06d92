// Tips in the real window: their words, the place they take beside the open input field, and
// what they cost.
#include "Spielfenster.h"

#include "ui/hilfen/Markierung.h"

#include "bauplan/Zitat.h"

#include <QLabel>

#include <string>
#include <vector>

namespace {

QString Z(const char* term) {
    return QString::fromStdString(quirlan::Zitat(term));
}

// A game whose first task "a + b" is built and compared for points; the next task comes from a
// list.
class Tippspiel : public Spielfenster {
public:
    explicit Tippspiel(const std::string& aufgabe)
        : Spielfenster(ziehung::Einfach(ziehung::Var('a'), ziehung::Summe, ziehung::Var('b'))) {
        HilfeSchliessen();
        Bauen(*quirlan::BauplanFinden("a + b"));
        Taste(Qt::Key_Return);
        fenster.AufgabenVorgeben({aufgabe});
        Taste(Qt::Key_Return);
        QCOMPARE(c.AufgabeL->text().toStdString(), aufgabe);
    }

    void Aktion(int nummer) { Klick(c.AktionsRB[static_cast<std::size_t>(nummer)]); }

    [[nodiscard]] QWidget* Markiert(const QString& name = {}) const {
        for (const auto* m : fenster.findChildren<quirlan::Markierung*>()) {
            if (m->isVisible() && m->objectName() == name) {
                return m->Umrahmt();
            }
        }
        return nullptr;
    }
    [[nodiscard]] const QLabel* Hinweis() const {
        return fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    }
};

} // namespace

class TippFensterTest : public QObject {
    Q_OBJECT

private slots:
    void imOffenenFeld_data();
    void imOffenenFeld();
    void widerrufenMitGrund_data();
    void widerrufenMitGrund();
    void verdraengterTeil();
    void nochmalOhneAbzug();
    void gleicherRatImOffenenFeld();
};

void TippFensterTest::imOffenenFeld_data() {
    QTest::addColumn<QString>("aufgabe");
    QTest::addColumn<QString>("vorher"); // variables taken over before the field is opened
    QTest::addColumn<bool>("zahlfeld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("markiert");
    QTest::addColumn<QString>("tipp");
    QTest::newRow("the operand to type") << "a - 5"
                                         << "" << false << ""
                                         << "EingabeE"
                                         << "Tipp: " + Z("a") + " eintippen und übernehmen.";
    QTest::newRow("the typed operand is the one needed")
        << "a - 5"
        << "" << false << "a"
        << "VarB"
        << "Tipp: " + Z("a") + " mit Enter übernehmen.";
    QTest::newRow("the other kind of operand") << "a - 5"
                                               << "" << true << ""
                                               << "VarB"
                                               << "Tipp: Variable eintippen: a.";
    QTest::newRow("the way goes on with an operation") << "a * b"
                                                       << "ab" << false << "x"
                                                       << "EingabeE"
                                                       << "";
}

void TippFensterTest::imOffenenFeld() {
    // With the input field open a tip frames only a control that can be used, names the
    // take-over the way needs, and lies between the field and its red message, covering neither,
    // also after "Unzulässige Eingabe!".
    QFETCH(QString, aufgabe);
    QFETCH(QString, vorher);
    QFETCH(bool, zahlfeld);
    QFETCH(QString, getippt);
    QFETCH(QString, markiert);
    QFETCH(QString, tipp);
    Tippspiel s(aufgabe.toStdString());
    for (const QChar v : vorher) {
        s.Variable(v);
    }
    s.Taste(zahlfeld ? Qt::Key_Z : Qt::Key_V, Qt::AltModifier);
    if (getippt == "x") {
        s.Tippen("1");
        s.Taste(Qt::Key_Return);
        QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Unzulässige Eingabe!"));
    } else {
        s.Tippen(getippt);
    }
    s.Taste(Qt::Key_H, Qt::AltModifier);
    QWidget* rahmen = s.Markiert();
    QVERIFY(rahmen != nullptr);
    QVERIFY(rahmen->isEnabled());
    if (!markiert.isEmpty()) {
        QCOMPARE(rahmen->objectName(), markiert);
    }
    const QLabel* hinweis = s.Hinweis();
    QVERIFY(hinweis != nullptr && hinweis->isVisible());
    if (!tipp.isEmpty()) {
        QCOMPARE(hinweis->text(), tipp);
    }
    QVERIFY(!hinweis->geometry().intersects(s.c.EingabeE->geometry()));
    QVERIFY(!hinweis->geometry().intersects(s.c.EingabeMeldungL->geometry()));
    QVERIFY(!s.c.EingabeMeldungL->text().isEmpty());
    QVERIFY(s.c.EingabeE->isVisible());
}

void TippFensterTest::widerrufenMitGrund_data() {
    QTest::addColumn<QString>("aufgabe");
    QTest::addColumn<int>("aktion"); // after "m", "f" taken over
    QTest::addColumn<QString>("grund");
    QTest::newRow("a join") << "m + f + q" << 5
                            << "Die letzte Aktion hat " + Z("m") + " und " + Z("f") +
                                   " zu einem Produkt verbunden; für die Aufgabe werden sie "
                                   "getrennt gebraucht.";
    QTest::newRow("a negation") << "m * f + q" << 0
                                << "Die letzte Aktion hat die Gegenzahl von " + Z("f") +
                                       " gebildet; für die Aufgabe wird " + Z("f") +
                                       " so gebraucht, wie es war.";
}

void TippFensterTest::widerrufenMitGrund() {
    // A tip that asks for undo says what the last action did and why the task needs it undone,
    // addressing the pupil as "du".
    QFETCH(QString, aufgabe);
    QFETCH(int, aktion);
    QFETCH(QString, grund);
    Tippspiel s(aufgabe.toStdString());
    s.Variable("m");
    s.Variable("f");
    s.Aktion(aktion);
    s.Taste(Qt::Key_H);
    QCOMPARE(s.Markiert(), s.c.AktionsRB11);
    QVERIFY(s.Hinweis()->text().startsWith("Tipp: Letzte Aktion widerrufen. " + grund));
    QVERIFY(!s.Hinweis()->text().contains(QStringLiteral("Sie ")));
}

void TippFensterTest::verdraengterTeil() {
    // Where every cheapest way pushes a built part off the stack, the tip says so and frames the
    // part's slot.
    Tippspiel s("e - ( -m ) * 5");
    s.Variable("m");
    s.Aktion(0);
    s.Zahl("5");
    s.Aktion(5);
    s.Variable("b");
    s.Aktion(0);
    s.Variable("x");
    QCOMPARE(s.c.Mem2L->text(), QStringLiteral("( -m ) * 5"));
    s.Taste(Qt::Key_H);
    QCOMPARE(s.Markiert(), s.c.VarB);
    QCOMPARE(s.Markiert(QStringLiteral("Teilmarkierung")), s.c.Mem2L);
    QVERIFY(s.Hinweis()->text().contains("Dabei fällt dein Teil " + Z("( -m ) * 5") +
                                         " (Speicher 2) vom Stapel"));
    s.Variable("e");
    QCOMPARE(s.Markiert(QStringLiteral("Teilmarkierung")), nullptr);
}

void TippFensterTest::nochmalOhneAbzug() {
    // H again for the same tip shows it again without a second deduction; after an action the
    // next tip costs again.
    Tippspiel s("a - 5");
    const int punkte = s.Punkte();
    s.Taste(Qt::Key_H);
    QCOMPARE(s.Punkte(), punkte - 1);
    const QString tipp = s.Hinweis()->text();
    s.Taste(Qt::Key_H);
    QCOMPARE(s.Punkte(), punkte - 1);
    QCOMPARE(s.Hinweis()->text(), tipp);
    s.Variable("a");
    s.Taste(Qt::Key_H);
    QCOMPARE(s.Punkte(), punkte - 2);
}

void TippFensterTest::gleicherRatImOffenenFeld() {
    // The same step advised again, in the words of the open input field, costs nothing more; the
    // next step's tip costs again.
    Tippspiel s("37 - a");
    const int punkte = s.Punkte();
    s.Taste(Qt::Key_H);
    QVERIFY(s.Hinweis()->text().contains("positive Zahl eintippen: 37, dann Zahl übernehmen"));
    QCOMPARE(s.Punkte(), punkte - 1);
    s.Taste(Qt::Key_Z, Qt::AltModifier);
    s.Taste(Qt::Key_H, Qt::AltModifier);
    QCOMPARE(s.Hinweis()->text(), "Tipp: " + Z("37") + " eintippen und übernehmen.");
    QCOMPARE(s.Punkte(), punkte - 1);
    s.Tippen(QStringLiteral("37"));
    s.Taste(Qt::Key_H, Qt::AltModifier);
    QCOMPARE(s.Hinweis()->text(), "Tipp: " + Z("37") + " mit Enter übernehmen.");
    QCOMPARE(s.Punkte(), punkte - 1);
    s.Taste(Qt::Key_Return);
    s.Taste(Qt::Key_H);
    QCOMPARE(s.Punkte(), punkte - 2);
}

QTEST_MAIN(TippFensterTest)
#include "TippFensterTest.moc"
