// The helps and the lesson in English, with the program's English loaded the way it loads it: the
// tips, the replay's notes, the context menu, the tree view's descriptions, the name dialog, a
// list's title and summary.
#include "Spielfenster.h"

#include "bauplan/Zitat.h"
#include "sprache/Sprache.h"

#include <QAccessible>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include <string>

namespace {

using namespace ziehung;

QString Z(const char* term) {
    return QString::fromStdString(quirlan::Zitat(term));
}

QString Hinweis(const Spielfenster& s) {
    const auto* l = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    return l != nullptr && l->isVisible() ? l->text() : QString();
}

// The entries of the context menu of the stack area.
QStringList Menueeintraege(QWidget* bereich) {
    QStringList eintraege;
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue != nullptr);
        for (const QAction* a : menue->actions()) {
            eintraege << a->text();
        }
        menue->close();
    });
    const QPoint stelle = bereich->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, bereich->mapToGlobal(stelle));
    QApplication::sendEvent(bereich, &ereignis);
    return eintraege;
}

} // namespace

class EnglischHilfenTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tipp_data();
    void tipp();
    void zeigsMir();
    void menueUndBaum();
    void listeMitZusammenfassung();
};

void EnglischHilfenTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true); // the pupil's settings stay untouched
    // English as the program sets it for --sprache en.
    quirlan::SpracheLaden(QStringLiteral("en"));
    quirlan::SpracheAnwenden();
}

void EnglischHilfenTest::tipp_data() {
    QTest::addColumn<QString>("aufgabe");
    QTest::addColumn<QString>("vorher"); // variables taken over first
    QTest::addColumn<int>("aktion");     // then this action, if any
    QTest::addColumn<QString>("feld");   // then typed into the open variable field, if not null
    QTest::addColumn<QString>("anfang");
    QTest::addColumn<QString>("mitte");
    QTest::addColumn<QString>("ende");
    // The take-over's two clicks are one step, joined by ", then ".
    QTest::newRow("the steps to go") << "a - 5"
                                     << "" << -1 << QString() << "Tip: "
                                     << ", then "
                                     << ". Still to go to the task: 3 steps, no swaps.";
    QTest::newRow("a finished term")
        << "a + b"
        << "ab" << 3 << QString() << "Tip: Your term is finished. Compare the terms!"
        << ""
        << "Compare the terms!";
    QTest::newRow("undo, and why")
        << "m + f + q"
        << "mf" << 5 << QString()
        << "Tip: Undo the last action. The last action joined " + Z("m") + " and " + Z("f") +
               " into a product; the task needs them separately."
        << ""
        << "";
    QTest::newRow("the open field") << "a - 5"
                                    << "" << -1 << "a"
                                    << "Tip: Take over " + Z("a") + " with Enter."
                                    << ""
                                    << "with Enter.";
}

void EnglischHilfenTest::tipp() {
    // H gives the tip in English, its parts in English word order.
    QFETCH(QString, aufgabe);
    QFETCH(QString, vorher);
    QFETCH(int, aktion);
    QFETCH(QString, feld);
    QFETCH(QString, anfang);
    QFETCH(QString, mitte);
    QFETCH(QString, ende);
    Spielfenster s({}, 1, [&](TQuirlanF& f) { f.AufgabenVorgeben({aufgabe.toStdString()}); });
    s.HilfeSchliessen();
    QCOMPARE(s.c.AufgabeL->text(), aufgabe);
    for (const QChar v : vorher) {
        s.Variable(v);
    }
    if (aktion >= 0) {
        Spielfenster::Klick(s.c.AktionsRB[static_cast<std::size_t>(aktion)]);
    }
    if (!feld.isNull()) {
        s.Taste(Qt::Key_V, Qt::AltModifier);
        s.Tippen(feld);
    }
    s.Taste(Qt::Key_H, Qt::AltModifier);
    const QString tipp = Hinweis(s);
    QVERIFY2(tipp.startsWith(anfang) && tipp.contains(mitte) && tipp.endsWith(ende),
             qPrintable(tipp));
}

void EnglischHilfenTest::zeigsMir() {
    // "Show me" announces the replay, and a click ends it with how the build compares.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);
    s.Taste(Qt::Key_M);
    QCOMPARE(Hinweis(s), QStringLiteral("Show me: This is how the task is built."));
    QTest::mouseClick(s.c.TermeP, Qt::LeftButton);
    QCOMPARE(
        Hinweis(s),
        QStringLiteral("Here is how: 3 steps, no swaps. It can't be done any shorter. Great!"));
}

void EnglischHilfenTest::menueUndBaum() {
    // The context menu's entries keep their keys; the tree view names itself and its fields; the
    // file dialog asks for a task list.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Variable("a");
    const QStringList eintraege = Menueeintraege(s.c.TermeP);
    for (const char* eintrag :
         {"Tip: the next step (H)", "Show me (M)", "Show tree (B)", "Open task list…"}) {
        QVERIFY2(eintraege.contains(QString::fromUtf8(eintrag)), qPrintable(eintraege.join('|')));
    }
    Menue(s.c.TermeP, QStringLiteral("Show tree (B)"));
    auto* ansicht = s.fenster.findChild<QWidget*>(QStringLiteral("BaumAnsicht"));
    QVERIFY(ansicht != nullptr && ansicht->isVisible());
    QAccessibleInterface* baum = QAccessible::queryAccessibleInterface(ansicht);
    QCOMPARE(baum->text(QAccessible::Name), QStringLiteral("Tree"));
    QAccessibleInterface* aufgabe = baum->child(0);
    QCOMPARE(aufgabe->text(QAccessible::Description), QStringLiteral("Task"));
    QCOMPARE(aufgabe->child(0)->text(QAccessible::Description), QStringLiteral("Task, done"));
    QCOMPARE(baum->child(1)->text(QAccessible::Description),
             QStringLiteral("Term (working field)"));
    QVERIFY(Menueeintraege(s.c.TermeP).contains(QStringLiteral("Hide tree (B)")));

    QString titel;
    QStringList filter;
    QTimer warten;
    connect(&warten, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            warten.stop();
            titel = dialog->windowTitle();
            filter = dialog->nameFilters();
            dialog->reject();
        }
    });
    warten.start(10);
    Menue(s.c.TermeP, QStringLiteral("Open task list…"));
    QTRY_VERIFY(!warten.isActive());
    QCOMPARE(titel, QStringLiteral("Open task list"));
    QCOMPARE(filter, (QStringList{"Task lists (*.txt)", "All files (*)"}));
}

void EnglischHilfenTest::listeMitZusammenfassung() {
    // A list played with a record: the name asked for, the progress in the title, the summary
    // with its verdicts and totals, then the list's end in the notes.
    QTemporaryDir ordner;
    QVERIFY(ordner.isValid());
    QString frage;
    QTimer warten; // for the name dialog, which opens when the window first becomes active
    connect(&warten, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        warten.stop();
        frage = dialog->findChild<QLabel*>()->text();
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("Mia"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    warten.start(10);
    Spielfenster s({}, 1, [&](TQuirlanF& f) {
        f.ListeVorgeben({"a + b", "m - n"}, {1, 2}, "kurz.txt");
        f.ErgebnisseAufzeichnen(ordner.path(), QString());
    });
    QCOMPARE(frage, QStringLiteral("What's your name? Your first name or nickname:"));
    s.HilfeSchliessen();
    QCOMPARE(s.fenster.windowTitle(), QStringLiteral("Quirlan – Task 1 of 2"));
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.fenster.windowTitle(), QStringLiteral("Quirlan – Task 2 of 2"));
    s.Variable("m");
    Spielfenster::Klick(s.c.CheckBB);

    auto* zusammenfassung = s.fenster.findChild<QWidget*>(QStringLiteral("ZusammenfassungP"));
    QVERIFY(zusammenfassung != nullptr && zusammenfassung->isVisible());
    const QString text =
        zusammenfassung->findChild<QTextBrowser*>(QStringLiteral("ZusammenfassungM"))
            ->toPlainText();
    for (const QString& teil :
         {QStringLiteral("Your tasks"), QStringLiteral("correct?"), QStringLiteral("Tips"),
          QStringLiteral("\nyes\n"), QStringLiteral("\nno\n"), QStringLiteral("total"),
          QStringLiteral("1 of 2"), QStringLiteral("Points now: %1").arg(s.Punkte())}) {
        QVERIFY2(text.contains(teil), qPrintable(teil + QStringLiteral(" in: ") + text));
    }
    auto* drucken = zusammenfassung->findChild<QPushButton*>(QStringLiteral("DruckenB"));
    QCOMPARE(drucken->text(), QStringLiteral("Print…"));
    s.Klick(zusammenfassung->findChild<QPushButton*>(QStringLiteral("SchliessenB")));
    QTRY_VERIFY(s.fenster.findChild<QWidget*>(QStringLiteral("ZusammenfassungP")) == nullptr);
    QVERIFY2(Hinweis(s).endsWith(QStringLiteral("That was the last task on the list.")),
             qPrintable(Hinweis(s)));
}

QTEST_MAIN(EnglischHilfenTest)
#include "EnglischHilfenTest.moc"
