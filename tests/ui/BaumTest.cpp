// The term trees beside the game, switched, followed, walked and marked as a pupil does it.
#include "Spielfenster.h"

#include "bauplan/Unterschied.h"
#include "ui/baum/Baumansicht.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>

using namespace ziehung;
using quirlan::Baumansicht;

namespace {

Baumansicht* Ansicht(const Spielfenster& s) {
    return s.fenster.findChild<Baumansicht*>();
}

bool Gezeigt(const Spielfenster& s) {
    return Ansicht(s)->isVisible();
}

// "Summe [Aufgabe] (Variable a [Aufgabe, erledigt], ...)", as a screen reader walks it.
QString Gelesen(QAccessibleInterface* knoten) {
    QString s =
        knoten->text(QAccessible::Name) + " [" + knoten->text(QAccessible::Description) + ']';
    if (knoten->childCount() > 0) {
        QStringList kinder;
        for (int i = 0; i < knoten->childCount(); ++i) {
            QAccessibleInterface* kind = knoten->child(i);
            if (kind->parent() != knoten || knoten->indexOfChild(kind) != i) {
                return QStringLiteral("falsch verknüpft");
            }
            kinder << Gelesen(kind);
        }
        s += " (" + kinder.join(QStringLiteral(", ")) + ')';
    }
    return s;
}

// The trees of the view as a screen reader finds them, one per root.
QStringList Baeume(const Spielfenster& s) {
    QAccessibleInterface* ansicht = QAccessible::queryAccessibleInterface(Ansicht(s));
    QStringList baeume;
    for (int i = 0; i < ansicht->childCount(); ++i) {
        baeume << Gelesen(ansicht->child(i));
    }
    return baeume;
}

// Exactly the nodes of the places the explanation names are marked, in the task's and the
// working term's tree.
void UnterschiedMarkiert(const Spielfenster& s, const char* aufgabe, const char* term) {
    const auto erklaerung = quirlan::Erklaeren(aufgabe, term);
    QVERIFY(erklaerung.has_value());
    const Baumansicht* ansicht = Ansicht(s);
    for (const auto& [feld, stelle] : {std::pair{Baumansicht::Aufgabe, erklaerung->inAufgabe},
                                       std::pair{Baumansicht::Term, erklaerung->imTerm}}) {
        const quirlan::Baum& baum = ansicht->BaumIn(feld);
        QVERIFY(quirlan::KnotenAn(baum, stelle) >= 0);
        for (std::size_t i = 0; i < baum.knoten.size(); ++i) {
            QCOMPARE(ansicht->Markiert(feld, static_cast<int>(i)), baum.knoten[i].stelle == stelle);
        }
    }
}

int Pixel(const QImage& bild, const QRect& feld, QRgb farbe) {
    int n = 0;
    for (int y = feld.top(); y <= feld.bottom(); ++y) {
        for (int x = feld.left(); x <= feld.right(); ++x) {
            n += bild.pixel(x, y) == (farbe | 0xFF000000U) ? 1 : 0;
        }
    }
    return n;
}

} // namespace

class BaumTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void anUndAus();
    void folgtDenAktionen();
    void markeNachNein();
    void markeImSpaeterGeoeffnetenBaum();
    void folgtDerVorfuehrung();
    void zeigtWasGebautWurde();
    void bild();
    void wahlBleibt();
};

// Settings go to Qt's test folder, never to the user's.
void BaumTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void BaumTest::anUndAus() {
    // Off at start; B, Alt+B in the open field, and the context menu switch it; the window grows
    // to the right by the view and the game's controls keep their places.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    QVERIFY(!Gezeigt(s));
    QCOMPARE(s.fenster.size(), QSize(725, 491));
    const QRect terme = s.c.TermeP->geometry();
    const QSize leinwand = s.fenster.Leinwand()->minimumSize();

    s.Taste(Qt::Key_B);
    QVERIFY(Gezeigt(s));
    QCOMPARE(s.fenster.size(), QSize(725 + Baumansicht::Groesse.width(), 491));
    QCOMPARE(Ansicht(s)->geometry(), QRect(QPoint(725, 0), Baumansicht::Groesse));
    QCOMPARE(s.c.TermeP->geometry(), terme);

    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Taste(Qt::Key_B);
    QVERIFY(Gezeigt(s)); // a letter alone is typed
    QCOMPARE(s.c.EingabeE->text(), QStringLiteral("b"));
    s.Taste(Qt::Key_B, Qt::AltModifier);
    QVERIFY(!Gezeigt(s));
    QCOMPARE(s.fenster.size(), QSize(725, 491));
    QCOMPARE(s.fenster.Leinwand()->minimumSize(), leinwand);

    Menue(s.c.AufgabenP, QStringLiteral("Baum zeigen"));
    QVERIFY(Gezeigt(s));
    Menue(s.c.TermeP, QStringLiteral("Baum verbergen"));
    QVERIFY(!Gezeigt(s));
}

void BaumTest::folgtDenAktionen() {
    // Each action, exchange and undo shows at once in the trees, for the eye and the screen
    // reader alike; parts built are done in the task's tree.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Taste(Qt::Key_B);
    QCOMPARE(Baeume(s),
             QStringList{"Summe [Aufgabe] (Variable a [Aufgabe], Variable b [Aufgabe])"});

    s.Variable("a");
    s.Variable("b");
    QCOMPARE(Baeume(s),
             (QStringList{"Summe [Aufgabe] (Variable a [Aufgabe, erledigt], Variable "
                          "b [Aufgabe, erledigt])",
                          "Variable b [Term (Arbeitsfeld)]", "Variable a [Speicher 1]"}));
    s.Klick(s.c.AktionsRB8);
    QCOMPARE(Baeume(s).mid(1),
             (QStringList{"Variable a [Term (Arbeitsfeld)]", "Variable b [Speicher 1]"}));
    s.Klick(s.c.AktionsRB11);
    QCOMPARE(Baeume(s).mid(1),
             (QStringList{"Variable b [Term (Arbeitsfeld)]", "Variable a [Speicher 1]"}));
    s.Taste(Qt::Key_S);
    QCOMPARE(Baeume(s),
             (QStringList{"Summe [Aufgabe, erledigt] (Variable a [Aufgabe, erledigt], Variable b "
                          "[Aufgabe, erledigt])",
                          "Summe [Term (Arbeitsfeld)] (Variable a [Term (Arbeitsfeld)], Variable "
                          "b [Term (Arbeitsfeld)])"}));
    s.Taste(Qt::Key_Return);
    s.Vorgeben(Einfach(Var('x'), Produkt, Var('y')));
    s.Taste(Qt::Key_Return);
    QCOMPARE(Baeume(s),
             QStringList{"Produkt [Aufgabe] (Variable x [Aufgabe], Variable y [Aufgabe])"});
}

void BaumTest::folgtDerVorfuehrung() {
    // "Zeig's mir" builds on the slots, and the trees follow each of its steps.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Taste(Qt::Key_B);
    s.Variable("b");
    s.Taste(Qt::Key_T);
    s.Taste(Qt::Key_M);
    QCOMPARE(Baeume(s),
             QStringList{"Summe [Aufgabe] (Variable a [Aufgabe], Variable b [Aufgabe])"});
    QTRY_COMPARE(Baeume(s).mid(1), QStringList{"Variable a [Term (Arbeitsfeld)]"});
    s.Taste(Qt::Key_Space); // ends the replay at once
    QCOMPARE(Baeume(s).mid(1), QStringList{"Summe [Term (Arbeitsfeld)] (Variable a [Term "
                                           "(Arbeitsfeld)], Variable b [Term (Arbeitsfeld)])"});
}

void BaumTest::zeigtWasGebautWurde() {
    // The working term's tree is the structure the pupil built, through undo and exchange; where
    // the text equals the task's but the tree is another, the note after "ja!" says why it counts.
    Spielfenster s({}, 1, [](TQuirlanF& f) { f.AufgabenVorgeben({"n + v + u"}); });
    s.HilfeSchliessen();
    s.Taste(Qt::Key_B);
    s.Variable("n");
    s.Variable("v");
    s.Variable("u");
    s.Taste(Qt::Key_S);
    const QString vu = "Summe [Term (Arbeitsfeld)] (Variable v [Term (Arbeitsfeld)], Variable u "
                       "[Term (Arbeitsfeld)])";
    QCOMPARE(Baeume(s).mid(1), (QStringList{vu, "Variable n [Speicher 1]"}));
    s.Klick(s.c.AktionsRB8);
    QCOMPARE(Baeume(s).mid(1),
             (QStringList{"Variable n [Term (Arbeitsfeld)]",
                          QString(vu).replace("Term (Arbeitsfeld)", "Speicher 1")}));
    s.Klick(s.c.AktionsRB11);
    s.Taste(Qt::Key_S);
    QCOMPARE(s.c.Mem0L->text(), QStringLiteral("n + v + u"));
    QCOMPARE(
        Baeume(s).mid(1),
        QStringList{"Summe [Term (Arbeitsfeld)] (Variable n [Term (Arbeitsfeld)], " + vu + ")"});
    QVERIFY(!Baeume(s).front().startsWith(QStringLiteral("Summe [Aufgabe, erledigt]")));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    const auto* hinweis = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    QVERIFY(hinweis != nullptr && hinweis->isVisible());
    QVERIFY(hinweis->text().contains(QStringLiteral("ohne Klammern werden beide gleich")));
}

void BaumTest::markeNachNein() {
    // After "nein!" the nodes of the explanation's places are marked in both trees; the marks go
    // when the pupil acts.
    Spielfenster s(Einfach(Var('a'), Differenz, Var('b')));
    s.HilfeSchliessen();
    s.Taste(Qt::Key_B);
    s.Variable("b");
    s.Variable("a");
    s.Taste(Qt::Key_D);
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    UnterschiedMarkiert(s, "a - b", "b - a");
    s.Taste(Qt::Key_Return);
    QVERIFY(!Baeume(s).join(' ').contains(QStringLiteral("Unterschied")));
}

void BaumTest::markeImSpaeterGeoeffnetenBaum() {
    // Trees opened after "nein!" show the place as trees open before do, until the pupil acts.
    Spielfenster s({}, 1, [](TQuirlanF& f) { f.AufgabenVorgeben({"( -m ) : f"}); });
    s.HilfeSchliessen();
    s.Variable("f");
    s.Variable("m");
    s.Taste(Qt::Key_G);
    s.Taste(Qt::Key_Q);
    s.Taste(Qt::Key_T);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    s.Taste(Qt::Key_B);
    QVERIFY(Gezeigt(s));
    UnterschiedMarkiert(s, "( -m ) : f", "f : ( -m )");
    QVERIFY(Baeume(s).join(' ').contains(QStringLiteral("hier ist der Unterschied")));
    s.Taste(Qt::Key_B);
    s.Taste(Qt::Key_B);
    QVERIFY(Baeume(s).join(' ').contains(QStringLiteral("hier ist der Unterschied")));
    s.Taste(Qt::Key_Return);
    QVERIFY(!Baeume(s).join(' ').contains(QStringLiteral("Unterschied")));
}

void BaumTest::bild() {
    // The view draws each node as a box on navy: parts built lime, the others white, the marked
    // places outlined red and told to the screen reader.
    Baumansicht ansicht;
    ansicht.Zeigen("a + b", "a", "", "");
    const auto innen = [&](Baumansicht::Feld feld, int knoten) {
        return ansicht.KnotenRechteck(feld, knoten).toAlignedRect().adjusted(4, 4, -4, -4);
    };
    const auto aussen = [&](Baumansicht::Feld feld, int knoten) {
        return ansicht.KnotenRechteck(feld, knoten).toAlignedRect().adjusted(-2, -2, 2, 2);
    };
    QImage bild = ansicht.grab().toImage();
    const QRect a = innen(Baumansicht::Aufgabe, 1);
    const QRect b = innen(Baumansicht::Aufgabe, 2);
    QVERIFY(Pixel(bild, a, quirlan::clLime) > a.width() * a.height() / 2);
    QVERIFY(Pixel(bild, b, quirlan::clWhite) > b.width() * b.height() / 2);
    QCOMPARE(Pixel(bild, QRect(2, 270, 10, 10), quirlan::clNavy), 100);
    QCOMPARE(Pixel(bild, aussen(Baumansicht::Aufgabe, 0), quirlan::clRed), 0);

    ansicht.Markieren({0, 5}, {0, 1});
    bild = ansicht.grab().toImage();
    for (const auto feld : {Baumansicht::Aufgabe, Baumansicht::Term}) {
        const QRect r = aussen(feld, 0);
        QVERIFY(Pixel(bild, r, quirlan::clRed) > r.width());
        QVERIFY(ansicht.Zugang(feld, 0)
                    ->text(QAccessible::Description)
                    .endsWith("hier ist der Unterschied"));
    }
    QVERIFY(Pixel(bild, aussen(Baumansicht::Aufgabe, 1), quirlan::clRed) == 0);
}

void BaumTest::wahlBleibt() {
    // The choice holds for the next start, in the settings of the program's name, and the view
    // then shows the first task.
    QCoreApplication::setOrganizationName(QStringLiteral("Quirlan"));
    QCoreApplication::setApplicationName(QStringLiteral("quirlan"));
    QSettings().clear(); // what an earlier run left
    {
        Spielfenster s;
        s.HilfeSchliessen();
        QVERIFY(!Gezeigt(s));
        s.Taste(Qt::Key_B);
    }
    {
        Spielfenster s;
        QVERIFY(Gezeigt(s));
        QCOMPARE(s.fenster.width(), 725 + Baumansicht::Groesse.width());
        QTRY_COMPARE(Baeume(s).size(), 1); // the first task's, once the event loop runs
        s.HilfeSchliessen();
        s.Taste(Qt::Key_B);
    }
    Spielfenster s;
    QVERIFY(!Gezeigt(s));
}

QTEST_MAIN(BaumTest)
#include "BaumTest.moc"
