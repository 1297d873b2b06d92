// A lesson in the real window: the pupil's record, a list's progress and summary, a start level.
#include "Spielfenster.h"

#include "protokoll/Protokoll.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

using namespace ziehung;

// The record's rows, each split into its columns, after checking the byte-order mark, the header
// and that every line ends with CR LF.
std::vector<int> Und(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<QStringList> Zeilen(const QString& ordner) {
    const QStringList dateien = QDir(ordner).entryList({QStringLiteral("*.csv")}, QDir::Files);
    if (dateien.size() != 1) {
        qWarning() << "records in the folder:" << dateien;
        return {};
    }
    QFile datei(ordner + '/' + dateien.front());
    if (!datei.open(QIODevice::ReadOnly)) {
        return {};
    }
    QByteArray inhalt = datei.readAll();
    const QByteArray kopf = "\xEF\xBB\xBF" + QByteArray(quirlan::Kopfzeile.data()) + "\r\n";
    if (!inhalt.startsWith(kopf) || !inhalt.endsWith("\r\n")) {
        qWarning() << "not a whole record:" << inhalt;
        return {};
    }
    std::vector<QStringList> zeilen;
    for (const QByteArray& zeile : inhalt.mid(kopf.size()).split('\n')) {
        if (zeile.isEmpty()) {
            continue; // after the last line end
        }
        if (!zeile.endsWith('\r')) {
            qWarning() << "a line without CR LF:" << zeile;
            return {};
        }
        zeilen.push_back(QString::fromUtf8(zeile.chopped(1)).split(';'));
    }
    return zeilen;
}

// Runs schritt on the modal dialog of this kind once it is shown; one still closing from an
// earlier step is passed by.
template <typename Dialog = QDialog>
void ImDialog(QTimer& warten, const std::function<void(QWidget*)>& schritt) {
    QObject::connect(&warten, &QTimer::timeout, [&warten, schritt] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            dialog != nullptr && dialog->isVisible()) {
            warten.stop();
            schritt(dialog);
        }
    });
    warten.start(10);
}

QString Hinweis(const Spielfenster& s) {
    const auto* l = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    return l != nullptr && l->isVisible() ? l->text() : QString();
}

// The columns that follow from the play itself, from the name to "Zeig's mir".
QStringList Gespielt(const QStringList& zeile) {
    return zeile.mid(1, 16);
}

} // namespace

class ErgebnisseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void listeMitAufzeichnung();
    void ordnerNichtBeschreibbar();
    void plattenPlatzAus();
    void ordnerAusEinstellungUndName();
    void namenDialogBeimStart();
    void startLevel();
    void listeOeffnen_data();
    void listeOeffnen();
    void zeigsMirZaehltBisZumVergleich();
};

void ErgebnisseTest::initTestCase() {
    // Settings go to a folder of the test's own, never to the user's or the system's.
    static QTemporaryDir konfiguration;
    QVERIFY(konfiguration.isValid());
    qputenv("XDG_CONFIG_HOME", konfiguration.path().toLocal8Bit());
    qputenv("XDG_CONFIG_DIRS", konfiguration.path().toLocal8Bit());
    QCoreApplication::setOrganizationName(QStringLiteral("Quirlan"));
    QCoreApplication::setApplicationName(QStringLiteral("quirlan"));
}

void ErgebnisseTest::listeMitAufzeichnung() {
    // A list played with a results folder: the title shows the progress, each task's row is on
    // disk as soon as the next task begins or the last is compared, with the play's figures; then
    // the summary stands in the help's place and closes with its button.
    QTemporaryDir ordner;
    const std::vector<std::string> aufgaben{"a + b", "( x - 3 ) * y", "k + 5"};
    Spielfenster s({}, 1, [&](TQuirlanF& f) {
        f.ListeVorgeben(aufgaben, {2, 5, 9}, "lehrer/woche3.txt");
        f.ErgebnisseAufzeichnen(ordner.path(), QStringLiteral("Lena"));
    });
    s.HilfeSchliessen();
    QCOMPARE(s.fenster.windowTitle(), QStringLiteral("Quirlan – Aufgabe 1 von 3"));

    // A tip, then the build.
    s.Taste(Qt::Key_H);
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);
    const int nachErster = s.Punkte();
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.fenster.windowTitle(), QStringLiteral("Quirlan – Aufgabe 2 von 3"));
    QCOMPARE(Zeilen(ordner.path()).size(), 1u);

    // A take-over undone, a clear, a comparison of nothing, and the replay after it.
    s.Variable("x");
    s.Klick(s.c.AktionsRB11);
    s.Klick(s.c.ClearBB);
    s.Klick(s.c.CheckBB);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    const int nachZweiter = s.Punkte();
    s.Taste(Qt::Key_M);
    QTest::mouseClick(s.c.TermeP, Qt::LeftButton);
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.fenster.windowTitle(), QStringLiteral("Quirlan – Aufgabe 3 von 3"));

    s.Bauen(*quirlan::BauplanFinden("k + 5"));
    s.Taste(Qt::Key_Return);
    const std::vector<QStringList> zeilen = Zeilen(ordner.path());
    QCOMPARE(zeilen.size(), 3u);
    const QString p1 = QString::number(nachErster);
    const QString p2 = QString::number(nachZweiter);
    const QString p3 = QString::number(s.Punkte());
    const std::vector<QStringList> erwartet{
        {"Lena", "woche3.txt", "2", "1", "a + b", "ja", "0", p1, "3", "0", "3", "0", "1", "0", "0",
         "nein"},
        {"Lena", "woche3.txt", "5", "1", "( x - 3 ) * y", "nein", p1, p2, "3", "0", "5", "0", "0",
         "1", "1", "ja"},
        {"Lena", "woche3.txt", "9", "1", "k + 5", "ja", p2, p3, "3", "0", "3", "0", "0", "0", "0",
         "nein"},
    };
    const QStringList terme{"a + b", "", "k + 5"}; // the second compared an empty slot
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        QCOMPARE(zeilen[i].size(), 22);
        QCOMPARE(Gespielt(zeilen[i]), erwartet[i]);
        QCOMPARE(zeilen[i][19], QString::number(i + 1)); // "Aufgabe 2 von 3", at line 5
        QCOMPARE(zeilen[i][20], terme[static_cast<qsizetype>(i)]);
        QCOMPARE(zeilen[i][17].isEmpty(), i != 1); // the kind of mistake, after "nein!" only
        QVERIFY(zeilen[i][18].toInt() < 60);
        QCOMPARE(zeilen[i][21], i == 1 ? QStringLiteral("nein") : QStringLiteral("ja"));
        QCOMPARE(zeilen[i][0].size(), 19); // "2026-12-15 13:05:12"
    }

    auto* zusammenfassung = s.fenster.findChild<QWidget*>(QStringLiteral("ZusammenfassungP"));
    QVERIFY(zusammenfassung != nullptr && zusammenfassung->isVisible());
    QCOMPARE(zusammenfassung->geometry(), s.c.TermeP->geometry().united(s.c.AufgabenP->geometry()));
    const QString text =
        zusammenfassung->findChild<QTextBrowser*>(QStringLiteral("ZusammenfassungM"))
            ->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("( x - 3 ) * y")) &&
                 text.contains(QStringLiteral("2 von 3")) &&
                 text.contains(QStringLiteral("Punkte jetzt: ") + p3),
             qPrintable(text));
    QVERIFY(zusammenfassung->findChild<QWidget*>(QStringLiteral("DruckenB"))->isVisible());
    s.Klick(zusammenfassung->findChild<QWidget*>(QStringLiteral("SchliessenB")));
    QTRY_VERIFY(s.fenster.findChild<QWidget*>(QStringLiteral("ZusammenfassungP")) == nullptr);
    QCOMPARE(Hinweis(s), QStringLiteral("Das war die letzte Aufgabe der Liste."));
}

void ErgebnisseTest::ordnerNichtBeschreibbar() {
    // A folder that cannot take a record is named in the input area before the pupil plays, and
    // the game plays as always without writing.
    QTemporaryDir ordner;
    const QString fehlt = ordner.path() + QStringLiteral("/fehlt");
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')), 1,
                   [&](TQuirlanF& f) { f.ErgebnisseAufzeichnen(fehlt, QStringLiteral("Lena")); });
    QVERIFY2(Hinweis(s).startsWith(QStringLiteral("Ohne Aufzeichnung: ")), qPrintable(Hinweis(s)));
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QVERIFY(!QDir(fehlt).exists());
}

void ErgebnisseTest::plattenPlatzAus() {
    // A row the system refuses (here a file size limit, as a full disk does) gives a note in the
    // window, and the game goes on.
    QTemporaryDir ordner;
    Spielfenster s(
        Und(Einfach(Var('a'), Summe, Var('b')), EinfachMitPunkten(Var('c'), Summe, Var('d'))), 1,
        [&](TQuirlanF& f) { f.ErgebnisseAufzeichnen(ordner.path(), QStringLiteral("Lena")); });
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);

    rlimit alt{};
    getrlimit(RLIMIT_FSIZE, &alt);
    const auto alterFang = std::signal(SIGXFSZ, SIG_IGN);
    rlimit grenze = alt;
    grenze.rlim_cur = 10; // less than the header already written
    setrlimit(RLIMIT_FSIZE, &grenze);
    s.Taste(Qt::Key_Return);
    setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterFang);

    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("c + d"));
    QTRY_VERIFY(
        Hinweis(s).startsWith(QStringLiteral("Die Ergebnisse werden nicht mehr aufgezeichnet")));
    s.Bauen(*quirlan::BauplanFinden("c + d"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QCOMPARE(Zeilen(ordner.path()).size(), 0u);
}

void ErgebnisseTest::ordnerAusEinstellungUndName() {
    // The folder comes from the setting; the name is asked for before the first task, an empty
    // one refused; the task in play gets its row when the program ends.
    QTemporaryDir ordner;
    QSettings().setValue(QStringLiteral("Ergebnisse/Ordner"), ordner.path());
    bool gefragt = false;
    QTimer warten; // for the dialog, which opens when the window first becomes active
    connect(&warten, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            return;
        }
        warten.stop();
        QTest::keyClick(dialog, Qt::Key_Return);
        QVERIFY(dialog->isVisible());
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral(" Mia "));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        gefragt = !dialog->isVisible();
    });
    warten.start(10);
    {
        Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
        QVERIFY(gefragt);
        s.HilfeSchliessen();
        s.Variable("a");
    }
    QSettings().remove(QStringLiteral("Ergebnisse"));
    const QStringList dateien = QDir(ordner.path()).entryList(QDir::Files);
    QCOMPARE(dateien.size(), 1);
    QVERIFY(dateien.front().startsWith(QStringLiteral("Mia_")));
    const std::vector<QStringList> zeilen = Zeilen(ordner.path());
    QCOMPARE(zeilen.size(), 1u);
    QCOMPARE(Gespielt(zeilen[0]), (QStringList{"Mia", "zufällig", "", "1", "a + b", "offen", "0",
                                               "0", "1", "0", "3", "0", "0", "0", "0", "nein"}));
}

// Keeps the window from ever becoming active, as on a desktop without a window manager.
class OhneFensterverwaltung : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override {
        return e->type() == QEvent::WindowActivate || e->type() == QEvent::FocusIn;
    }
};

void ErgebnisseTest::namenDialogBeimStart() {
    // The name is asked for as soon as the window is shown, before the first task, even where the
    // window never becomes active and the game waits for the first click; the dialog says what
    // is recorded, where and for whom, and then the help text says it instead of "nothing is
    // stored".
    QTemporaryDir ordner;
    QSettings().setValue(QStringLiteral("Ergebnisse/Ordner"), ordner.path());
    TQuirlanF fenster(std::make_unique<FesteZiehungen>(1));
    OhneFensterverwaltung sperre;
    fenster.installEventFilter(&sperre);
    const auto& c = fenster.Elemente();
    QVERIFY(c.DokuM->toPlainText().contains(QStringLiteral("Quirlan speichert nichts.")));
    QString text;
    QString aufgabe = QStringLiteral("nicht gefragt");
    QTimer warten;
    ImDialog(warten, [&](QWidget* dialog) {
        const auto* aufzeichnung = dialog->findChild<QLabel*>(QStringLiteral("AufzeichnungL"));
        QVERIFY(aufzeichnung != nullptr);
        text = aufzeichnung->text();
        aufgabe = c.AufgabeL->text();
        QTest::keyClicks(dialog->focusWidget(), QStringLiteral("7b-12"));
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
    });
    fenster.show();
    QTRY_VERIFY(!warten.isActive());
    QSettings().remove(QStringLiteral("Ergebnisse"));
    QVERIFY2(text.startsWith(QStringLiteral("Quirlan zeichnet deine Ergebnisse auf")) &&
                 text.contains(QStringLiteral("„") + ordner.path() + QStringLiteral("“")) &&
                 text.contains(QStringLiteral("Lehrerin")),
             qPrintable(text));
    QCOMPARE(aufgabe, QString()); // no task yet
    const QString hilfe = c.DokuM->toPlainText();
    QVERIFY(!hilfe.contains(QStringLiteral("speichert nichts")));
    QVERIFY2(hilfe.contains(QStringLiteral("Hinweise:\nQuirlan zeichnet in diesem Spiel deine "
                                           "Ergebnisse auf")) &&
                 hilfe.contains(ordner.path()),
             qPrintable(hilfe));
    const QStringList dateien = QDir(ordner.path()).entryList(QDir::Files);
    QCOMPARE(dateien.size(), 1);
    QVERIFY(dateien.front().startsWith(QStringLiteral("7b-12_")));
    fenster.removeEventFilter(&sperre);
}

void ErgebnisseTest::startLevel() {
    // A start level brings the points it needs and a task of its size from the first task on.
    Spielfenster s({1, 1}, 1, [](TQuirlanF& f) { f.LevelVorgeben(3); });
    QCOMPARE(s.c.LevelL->text(), QStringLiteral("3"));
    QCOMPARE(s.Punkte(), 42);
    // One draw of two plus the level: four operations.
    const QString aufgabe = s.c.AufgabeL->text();
    QCOMPARE(aufgabe.count(QRegularExpression(QStringLiteral(" [-+*:^] "))), 4);
}

void ErgebnisseTest::listeOeffnen_data() {
    QTest::addColumn<QByteArray>("inhalt");
    QTest::addColumn<bool>("spielbar");
    QTest::addColumn<bool>("ausListe"); // the task in play comes from another list
    QTest::newRow("a list") << QByteArray("# Woche 3\nx * y\nk + 5\n") << true << false;
    QTest::newRow("a bad list") << QByteArray("x * y\n( a +\n") << false << false;
    QTest::newRow("a list after a list") << QByteArray("# Woche 3\nx * y\nk + 5\n") << true << true;
}

void ErgebnisseTest::listeOeffnen() {
    // The context menu opens a list in a file dialog: a good one plays from its first task with
    // its progress in the title, a bad one is named and the game goes on as it was.
    QFETCH(QByteArray, inhalt);
    QFETCH(bool, spielbar);
    QFETCH(bool, ausListe);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("woche3.txt"));
    QFile liste(datei);
    QVERIFY(liste.open(QIODevice::WriteOnly));
    liste.write(inhalt);
    liste.close();

    Spielfenster s(Einfach(Var('a'), Summe, Var('b')), 1, [ausListe](TQuirlanF& f) {
        if (ausListe) {
            f.ListeVorgeben({"a + b", "m - n"}, {1, 2}, "woche2.txt");
        }
    });
    s.HilfeSchliessen();
    QTimer menueWarten;
    QTimer dialogWarten;
    ImDialog<QFileDialog>(dialogWarten, [&](QWidget* dialog) {
        // The file's path typed into the dialog's name field, as a pupil may; choosing it in the
        // list instead depends on when the dialog's field takes the focus.
        auto* dateiwahl = qobject_cast<QFileDialog*>(dialog);
        auto* name = dateiwahl->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) {
            dateiwahl->reject(); // never leave the test waiting on an open dialog
            QFAIL("the file dialog has no name field");
        }
        name->setText(datei);
        static_cast<QDialog*>(dateiwahl)->accept();
        if (dateiwahl->isVisible()) {
            dateiwahl->reject();
            QFAIL("the file dialog did not take the typed path");
        }
    });
    QTimer::singleShot(0, [&] {
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menue != nullptr);
        QAction* eintrag = menue->actions().last();
        QCOMPARE(eintrag->text(), QStringLiteral("Aufgabenliste öffnen …"));
        QTest::mouseClick(menue, Qt::LeftButton, {}, menue->actionGeometry(eintrag).center());
    });
    const QPoint stelle = s.c.TermeP->rect().center();
    QContextMenuEvent ereignis(QContextMenuEvent::Mouse, stelle, s.c.TermeP->mapToGlobal(stelle));
    QApplication::sendEvent(s.c.TermeP, &ereignis);
    QTRY_VERIFY(!dialogWarten.isActive());

    if (spielbar) {
        QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("x * y"));
        QCOMPARE(s.fenster.windowTitle(), QStringLiteral("Quirlan – Aufgabe 1 von 2"));
        QVERIFY(s.c.VarB->isEnabled() && s.c.CheckBB->isEnabled());
    } else {
        QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a + b"));
        QCOMPARE(s.fenster.windowTitle(), QStringLiteral("Quirlan"));
        QVERIFY(Hinweis(s).contains(QStringLiteral("woche3.txt")));
    }
    s.Bauen(*quirlan::BauplanFinden(s.c.AufgabeL->text().toStdString()));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    if (!spielbar) {
        return;
    }
    // The summary holds the new list's tasks only, not the one in play when it was opened.
    s.Taste(Qt::Key_Return);
    s.Bauen(*quirlan::BauplanFinden("k + 5"));
    s.Taste(Qt::Key_Return);
    auto* zusammenfassung = s.fenster.findChild<QWidget*>(QStringLiteral("ZusammenfassungP"));
    QVERIFY(zusammenfassung != nullptr);
    const QString text =
        zusammenfassung->findChild<QTextBrowser*>(QStringLiteral("ZusammenfassungM"))
            ->toPlainText();
    QVERIFY2(text.contains(QStringLiteral("2 von 2")) && !text.contains(QStringLiteral("a + b")),
             qPrintable(text));
}

void ErgebnisseTest::zeigsMirZaehltBisZumVergleich() {
    // The replay's note compares the build of the compared term: steps after the verdict do not
    // count.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Bauen(*quirlan::BauplanFinden("a + b"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    s.Klick(s.c.DokuB);
    s.Klick(s.c.DokuB); // the help closed again frees the input
    s.Klick(s.c.VarB);
    QTest::keyClicks(s.c.EingabeE, QStringLiteral("c"));
    s.Klick(s.c.AktionsRB1);
    QCOMPARE(s.Stapel(), (QStringList{"c", "a + b", ""}));
    s.Taste(Qt::Key_M);
    QTest::mouseClick(s.c.TermeP, Qt::LeftButton);
    QCOMPARE(Hinweis(s),
             QStringLiteral("So geht es: 3 Schritte, ohne Tausch. Kürzer geht es nicht – prima!"));
}

QTEST_MAIN(ErgebnisseTest)
#include "ErgebnisseTest.moc"
