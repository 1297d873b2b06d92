// A teacher's list of tasks in the real window: its tasks in order, then the end of the list.
#include "Spielfenster.h"

#include "game/Spiel.h"

#include <QAbstractTextDocumentLayout>
#include <QDialog>
#include <QLabel>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTextTable>

#include <string>
#include <utility>
#include <vector>

namespace {

// A game started with a list, as `quirlan --aufgaben DATEI` starts it: the list is given before
// the window is first shown.
struct Listenspiel {
    explicit Listenspiel(std::vector<std::string> aufgaben) : c(fenster.Elemente()) {
        fenster.AufgabenVorgeben(std::move(aufgaben));
        fenster.show();
        fenster.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
    }

    // Builds the plan with the mouse: a take-over opens its input and types the operand first.
    // An action's number is its button's.
    void Bauen(const quirlan::Bauplan& plan) const {
        for (const quirlan::Schritt& s : plan) {
            if (!s.operand.empty()) {
                Spielfenster::Klick(s.art == quirlan::Aktion::ZahlUebernehmen ? c.ZahlB : c.VarB);
                QTest::keyClicks(c.EingabeE, QString::fromStdString(s.operand));
            }
            Spielfenster::Klick(c.AktionsRB[static_cast<std::size_t>(s.art)]);
        }
    }

    TQuirlanF fenster;
    const quirlan::Steuerelemente& c;
};

// A sum of this many operations: 1.5 points per character make it win the game on its own.
std::string LangeSumme(int operationen) {
    std::string text = "a";
    for (int i = 0; i < operationen; ++i) {
        text += " + " + std::string(1, static_cast<char>('b' + i % 20));
    }
    return text;
}

} // namespace

class ListeTest : public QObject {
    Q_OBJECT

private slots:
    void bisZumEnde_data();
    void bisZumEnde();
    void fortschrittImFenster();
    void zusammenfassungLangeAufgabe();
};

void ListeTest::bisZumEnde_data() {
    QTest::addColumn<std::vector<std::string>>("aufgaben");
    QTest::addColumn<int>("falsch"); // the task compared without being built, or -1
    QTest::addColumn<bool>("gewonnen");

    QTest::newRow("three tasks, one with an exchange")
        << std::vector<std::string>{"a + b", "( x - 3 ) * y", "a + b * c ^ d"} << -1 << false;
    QTest::newRow("a wrong comparison goes on with the next task")
        << std::vector<std::string>{"a + b", "( ( -3 ) + 7 ) * 5", "k + 57"} << 1 << false;
    QTest::newRow("the last task wins the game")
        << std::vector<std::string>{"a + b", LangeSumme(40)} << -1 << true;
}

void ListeTest::bisZumEnde() {
    // The list's tasks come in its order, whatever the verdicts, with the usual points, levels and
    // cups. After its last task "neue Aufgabe" stays off and a note says the list is done; a game
    // won on the way ends with the end panel as always.
    QFETCH(std::vector<std::string>, aufgaben);
    QFETCH(int, falsch);
    QFETCH(bool, gewonnen);

    Listenspiel s(aufgaben);
    QCOMPARE(s.c.AufgabeL->text().toStdString(), aufgaben.front());
    QVERIFY(!s.c.DokuP->isHidden());
    QTest::mouseClick(s.c.DokuM->viewport(), Qt::LeftButton); // closes the help

    quirlan::Spiel erwartet;
    for (std::size_t i = 0; i < aufgaben.size(); ++i) {
        const std::string& aufgabe = aufgaben[i];
        QCOMPARE(s.c.AufgabeL->text().toStdString(), aufgabe);
        const bool bauen = static_cast<int>(i) != falsch;
        if (bauen) {
            const auto plan = quirlan::BauplanFinden(aufgabe);
            QVERIFY2(plan.has_value(), aufgabe.c_str());
            s.Bauen(*plan);
            for (int t = 0; t < quirlan::AnzahlTausche(*plan); ++t) {
                erwartet.Abzug(quirlan::AbzugTausch);
            }
        }
        Spielfenster::Klick(s.c.CheckBB);
        erwartet.Aufgabe = aufgabe;
        QCOMPARE(erwartet.Bewerten(bauen ? aufgabe : ""), bauen);
        QCOMPARE(s.c.SignalL->text(), bauen ? QStringLiteral("ja!") : QStringLiteral("nein!"));
        QCOMPARE(s.c.PunkteL->text().toInt(), erwartet.Punkte);
        QCOMPARE(s.c.LevelL->text().toInt(), erwartet.Level);
        QCOMPARE(s.c.cupL->text(), QString::fromStdString(quirlan::PokalText(erwartet.Punkte)));
        QCOMPARE(erwartet.Gewonnen(), gewonnen && i + 1 == aufgaben.size());
        if (i + 1 < aufgaben.size()) {
            QVERIFY(s.c.AufgabeBB->isEnabled() && s.c.AufgabeBB->isDefault());
            Spielfenster::Klick(s.c.AufgabeBB);
        }
    }

    auto* hinweis = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    if (gewonnen) {
        QVERIFY(s.c.ExitP->isVisible());
        QVERIFY(hinweis == nullptr || hinweis->isHidden());
        return;
    }
    QVERIFY(!s.c.ExitP->isVisible());
    QVERIFY(!s.c.AufgabeBB->isEnabled() && !s.c.AufgabeBB->isDefault());
    QVERIFY(hinweis != nullptr && hinweis->isVisible());
    QCOMPARE(hinweis->text(), QStringLiteral("Das war die letzte Aufgabe der Liste."));
    // Neither its letter nor Enter brings a task after the last.
    QTest::keyClick(s.fenster.windowHandle(), Qt::Key_A, Qt::AltModifier);
    QTest::keyClick(s.fenster.windowHandle(), Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->text().toStdString(), aufgaben.back());
    QVERIFY(!s.c.CheckBB->isEnabled());
}

void ListeTest::fortschrittImFenster() {
    // The list's progress shows in the window as in its title, which full screen hides: on the
    // navy beside the layout's controls, none of which it covers, and larger with the layout.
    Listenspiel s({"x * y", "a + b"});
    const auto* fortschritt = s.fenster.findChild<QLabel*>(QStringLiteral("FortschrittL"));
    QVERIFY(fortschritt != nullptr && fortschritt->isVisible());
    QCOMPARE(fortschritt->text(), QStringLiteral("Aufgabe 1 von 2"));
    QVERIFY(s.fenster.windowTitle().endsWith(fortschritt->text()));
    for (const QWidget* w :
         s.fenster.Leinwand()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QVERIFY2(w == fortschritt || !w->geometry().intersects(fortschritt->geometry()),
                 qPrintable(w->objectName()));
    }
    const QFontMetrics metrik(fortschritt->font());
    QVERIFY(metrik.horizontalAdvance(fortschritt->text()) <= fortschritt->width());
    QVERIFY(metrik.height() <= fortschritt->height());

    QTest::mouseClick(s.c.DokuM->viewport(), Qt::LeftButton); // closes the help
    s.Bauen(*quirlan::BauplanFinden("x * y"));
    Spielfenster::Klick(s.c.CheckBB);
    Spielfenster::Klick(s.c.AufgabeBB);
    QCOMPARE(fortschritt->text(), QStringLiteral("Aufgabe 2 von 2"));

    const int hoehe = fortschritt->height();
    QTest::keyClick(s.fenster.windowHandle(), Qt::Key_F11);
    QTRY_VERIFY(s.fenster.windowState() & Qt::WindowFullScreen);
    QTRY_VERIFY(fortschritt->height() > hoehe);
    QVERIFY(fortschritt->isVisible());
}

void ListeTest::zusammenfassungLangeAufgabe() {
    // The summary of a list with a long task keeps its narrow columns on one line each with room
    // between them, the long task wrapping in its own column; it stands over the stack and task
    // areas, beside the cups, none of which it hides.
    Listenspiel s({"x * y", LangeSumme(24)});
    QTest::mouseClick(s.c.DokuM->viewport(), Qt::LeftButton); // closes the help
    s.Bauen(*quirlan::BauplanFinden("x * y"));
    Spielfenster::Klick(s.c.CheckBB);
    Spielfenster::Klick(s.c.AufgabeBB);
    Spielfenster::Klick(s.c.CheckBB); // the long task compared unbuilt
    auto* zusammenfassung = s.fenster.findChild<QWidget*>(QStringLiteral("ZusammenfassungP"));
    QVERIFY(zusammenfassung != nullptr && zusammenfassung->isVisible());
    // At most the column's last pixel, which the stack area covers as well; the cups stand in the
    // column's middle.
    QVERIFY(zusammenfassung->geometry().intersected(s.c.cupP->geometry()).width() <= 1);
    QCOMPARE(zusammenfassung->geometry(), s.c.TermeP->geometry().united(s.c.AufgabenP->geometry()));

    const QTextDocument* dokument =
        zusammenfassung->findChild<QTextBrowser*>(QStringLiteral("ZusammenfassungM"))->document();
    QTextTable* tabelle = nullptr;
    for (QTextFrame* rahmen : dokument->rootFrame()->childFrames()) {
        tabelle = tabelle != nullptr ? tabelle : qobject_cast<QTextTable*>(rahmen);
    }
    QVERIFY(tabelle != nullptr && tabelle->columns() == 5);
    // The long task wraps, into lines that take a good part of the table.
    const QTextBlock lang = tabelle->cellAt(2, 1).firstCursorPosition().block();
    QVERIFY(lang.layout()->lineCount() > 1);
    QVERIFY(lang.layout()->lineAt(0).naturalTextWidth() > dokument->textWidth() / 3);
    for (int zeile = 0; zeile < tabelle->rows(); ++zeile) {
        for (int spalte = 0; spalte + 1 < tabelle->columns(); ++spalte) {
            const QTextBlock block = tabelle->cellAt(zeile, spalte).firstCursorPosition().block();
            const QTextBlock rechts =
                tabelle->cellAt(zeile, spalte + 1).firstCursorPosition().block();
            const QString wo =
                QStringLiteral("row %1, column %2: %3").arg(zeile).arg(spalte).arg(block.text());
            QVERIFY2(spalte == 1 || block.layout()->lineCount() == 1, qPrintable(wo));
            // The end of the text, and where the next column's begins.
            const qreal ende = dokument->documentLayout()->blockBoundingRect(block).left() +
                               block.layout()->lineAt(0).naturalTextWidth();
            const qreal naechste = dokument->documentLayout()->blockBoundingRect(rechts).left();
            QVERIFY2(naechste - ende >= 12, qPrintable(wo));
        }
    }

    // "Drucken …" opens the print dialog, whose module is loaded only now.
    QString titel;
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            titel = dialog->windowTitle();
            dialog->reject();
        }
    });
    warten.start(50);
    Spielfenster::Klick(zusammenfassung->findChild<QWidget*>(QStringLiteral("DruckenB")));
    QCOMPARE(titel, QStringLiteral("Zusammenfassung drucken"));
}

QTEST_MAIN(ListeTest)
#include "ListeTest.moc"
