// What the window says of a term with the task's value: the note after "nein!", and a list whose
// rule counts swapped sums and products as right.
#include "Spielfenster.h"

#include "aufgabenliste/Aufgabenliste.h"
#include "bauplan/Unterschied.h"

#include <QLabel>

#include <string>

namespace {

QString Hinweis(const Spielfenster& s) {
    const auto* l = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    return l != nullptr && l->isVisible() ? l->text() : QString();
}

const QString GleicherWert =
    QStringLiteral("Dein Term hat denselben Wert wie die Aufgabe, ist aber anders gebaut: ");

} // namespace

class GleicherWertTest : public QObject {
    Q_OBJECT

private slots:
    void hinweisNachNein_data();
    void hinweisNachNein();
    void listeMitRegel_data();
    void listeMitRegel();
};

void GleicherWertTest::hinweisNachNein_data() {
    QTest::addColumn<QString>("aufgabe");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("gleicherWert");
    QTest::newRow("sign") << "( -3 ) * x - ( -4 )"
                          << "( -3 ) * x + 4" << true;
    QTest::newRow("swapped quotient") << "( -y ) : y"
                                      << "y : ( -y )" << true;
    QTest::newRow("power spread") << "( a + b ) ^ 2"
                                  << "a ^ 2 + b ^ 2" << false;
    QTest::newRow("other operand") << "a + 5"
                                   << "a + 3" << false;
}

void GleicherWertTest::hinweisNachNein() {
    // After "nein!" a term with the task's value is told so before the place is explained; any
    // other term gets the explanation alone.
    QFETCH(QString, aufgabe);
    QFETCH(QString, term);
    QFETCH(bool, gleicherWert);
    // A second task, so that the note is not followed by the end of the list.
    Spielfenster s({}, 1, [&](TQuirlanF& f) {
        f.AufgabenVorgeben({aufgabe.toStdString(), "a + b"});
    });
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden(term.toStdString()));
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    const QString erklaerung =
        QString::fromStdString(quirlan::Unterschied(aufgabe.toStdString(), term.toStdString()));
    QCOMPARE(Hinweis(s), gleicherWert ? GleicherWert + erklaerung : erklaerung);
}

void GleicherWertTest::listeMitRegel_data() {
    QTest::addColumn<bool>("regel");
    QTest::newRow("with the rule") << true;
    QTest::newRow("without") << false;
}

void GleicherWertTest::listeMitRegel() {
    // A list with the rule at its top gives swapped factors and summands "ja!", the points of
    // the task and a note that says what was swapped; without it they are wrong as always.
    QFETCH(bool, regel);
    const std::string datei =
        std::string(regel ? quirlan::RegelVertauscht : "# Klasse 7b") + "\n( p + h ) * 58\na + b\n";
    const quirlan::Aufgabenliste liste = quirlan::ListeLesen(datei);
    QVERIFY(liste.Spielbar());
    Spielfenster s({}, 1, [&](TQuirlanF& f) {
        f.ListeVorgeben(liste.aufgaben, liste.zeilen, "vertauscht.txt", liste.vertauschtRichtig);
    });
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden("58 * ( p + h )"));
    s.Taste(Qt::Key_T);
    if (!regel) {
        QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
        QCOMPARE(s.c.PunkteL->text(), QStringLiteral("0"));
        QVERIFY(Hinweis(s).startsWith(GleicherWert));
        return;
    }
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QCOMPARE(s.c.PunkteL->text(), QStringLiteral("21")); // as for "( p + h ) * 58" itself
    QCOMPARE(Hinweis(s),
             QStringLiteral("Richtig – in der Aufgabe stehen die Faktoren andersherum"));
    QCOMPARE(s.c.AufgabeL->MarkierteStelle(), quirlan::Stelle{});
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a + b"));
    QCOMPARE(Hinweis(s), QString());
    s.Bauen(*quirlan::BauplanFinden("b + a"));
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QCOMPARE(s.c.PunkteL->text(), QStringLiteral("29"));
    QCOMPARE(Hinweis(s), QStringLiteral("Richtig – in der Aufgabe stehen die Summanden andersherum "
                                        "Das war die letzte Aufgabe der Liste."));
}

QTEST_MAIN(GleicherWertTest)
#include "GleicherWertTest.moc"
