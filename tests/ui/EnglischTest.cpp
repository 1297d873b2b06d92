// The window in English, as the program shows it under --sprache en: captions, messages, the help
// text and the end panel, heard as they are seen, with the same keys as in German.
#include "Spielfenster.h"

#include "sprache/Sprache.h"
#include "ui/fenster/Zugang.h"

#include <QAccessible>
#include <QGroupBox>
#include <QKeySequence>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace ziehung;

namespace {

// Words that give a German text away, and the letters that English never has. The pupil's terms
// are ASCII letters and digits with operators, and none of these words.
const QRegularExpression Deutsch(
    QStringLiteral(
        "[äöüÄÖÜß]|\\b(und|der|das|ist|nicht|mit|du|dein|deine|wird|oder|aufgabe|aufgaben|"
        "speicher|summe|differenz|produkt|potenz|gegenzahl|zahl|eintippen|eingabe|vergleichen|"
        "punkte|bitte|ja|nein|neue|aktion|letzte|widerrufen|programm|doku|pokal|pokale|keine|"
        "hinweis|ergebnis|tipp|baum|zeig|arbeitsfeld|puh|geschafft)\\b"),
    QRegularExpression::CaseInsensitiveOption);

// A caption as it is drawn: "&" marks the next letter and "&&" stands for itself.
QString Sichtbar(const QString& text) {
    QString sichtbar;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        sichtbar += text[i];
    }
    return sichtbar;
}

// What the control shows, as it is drawn.
QString Gezeigt(const QWidget* w) {
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) {
        return Sichtbar(knopf->text());
    }
    if (const auto* gruppe = qobject_cast<const QGroupBox*>(w)) {
        return gruppe->title();
    }
    if (const auto* feld = qobject_cast<const QLineEdit*>(w)) {
        return feld->text();
    }
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(w)) {
        return memo->toPlainText();
    }
    return {};
}

// Every control, visible or not: no German in what it shows or says to a screen reader, labels
// and buttons heard as they are seen, and captions whole within their controls.
void Pruefen(const Spielfenster& s) {
    QCOMPARE(s.fenster.windowTitle(), QStringLiteral("Quirlan"));
    for (QWidget* w : s.fenster.findChildren<QWidget*>()) {
        const QString wer = w->objectName().isEmpty()
                                ? QString::fromLatin1(w->metaObject()->className())
                                : w->objectName();
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
        QVERIFY(zugang);
        const QString name = zugang->text(QAccessible::Name);
        for (const QString& text :
             {Gezeigt(w), name, zugang->text(QAccessible::Description), w->toolTip()}) {
            const auto treffer = Deutsch.match(text);
            QVERIFY2(!treffer.hasMatch(),
                     qPrintable(wer + QStringLiteral(": \"") + treffer.captured() +
                                QStringLiteral("\" in \"") + text + '"'));
        }
        if (qobject_cast<QLabel*>(w) != nullptr || qobject_cast<QAbstractButton*>(w) != nullptr) {
            QVERIFY2(name == Gezeigt(w), qPrintable(wer + QStringLiteral(": ") + name));
        }
        if (!w->isVisibleTo(&s.fenster)) {
            continue;
        }
        if (auto* label = qobject_cast<quirlan::Beschriftung*>(w)) {
            for (const QString& zeile : label->text().split(u'\r')) {
                QVERIFY2(label->fontMetrics().horizontalAdvance(zeile) <= label->width(),
                         qPrintable(wer + QStringLiteral(": ") + zeile));
            }
        } else if (auto* knopf = qobject_cast<QAbstractButton*>(w)) {
            QVERIFY2(knopf->sizeHint().width() <= knopf->width(),
                     qPrintable(wer + QStringLiteral(": ") + knopf->text()));
        }
    }
}

} // namespace

class EnglischTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void beschriftungen_data();
    void beschriftungen();
    void beschreibungen();
    void eineAufgabe();
    void spielEnde();
};

void EnglischTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // As the program loads the language asked for once the application exists.
    quirlan::SpracheLaden(QStringLiteral("en"));
    quirlan::SpracheAnwenden();
}

void EnglischTest::beschriftungen_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QChar>("taste"); // the accelerator letter, as in German; none for '\0'

    const std::tuple<const char*, const char*, char> zeilen[] = {
        {"UTitelL", "for Wendrin...", 0},
        {"PunkteTL", "Points:", 0},
        {"LevelTL", "Level:", 0},
        {"AufgabeTitelL", "Build this term:", 0},
        {"AufgabeBB", "New t&ask", 'A'},
        {"CheckBB", "Compare &terms", 'T'},
        {"Mem2TitelL", "Memory 2", 0},
        {"Mem1titelL", "Memory 1", 0},
        {"Mem0TitelL", "Term (working field)", 0},
        {"ZahlB", "Type a positive number (&Z)", 'Z'},
        {"VarB", "Type a &variable", 'V'},
        {"AktionsRG", "Action", 0},
        {"AktionsRB1", "Take over variable", 0},
        {"AktionsRB2", "Take over number", 0},
        {"AktionsRB3", "&Sum", 'S'},
        {"AktionsRB4", "&Difference", 'D'},
        {"AktionsRB5", "&Product", 'P'},
        {"AktionsRB6", "&Quotient", 'Q'},
        {"AktionsRB7", "P&ower", 'O'},
        {"AktionsRB8", "Term <-> Memory 1", 0},
        {"AktionsRB9", "Memory 1 <-> Memory 2", 0},
        {"AktionsRB10", "Term <-> Memory 2", 0},
        {"AktionsRB11", "Undo last action", 0},
        {"AktionsRB0", "Ne&gative: Term -> -Term", 'G'},
        {"ClearBB", "Clear terms", 0},
        {"EndeBB", "Quit", 0},
        {"DokuB", "Help text", 0},
    };
    for (const auto& [name, caption, taste] : zeilen) {
        QTest::newRow(name) << QString::fromUtf8(caption) << QChar::fromLatin1(taste);
    }
}

void EnglischTest::beschriftungen() {
    // Each control has its English caption; a caption that carries an accelerator keeps the
    // German letter, so that the keys are the same in both languages.
    QFETCH(QString, caption);
    QFETCH(QChar, taste);

    Spielfenster s;
    const QString name = QString::fromLatin1(QTest::currentDataTag());
    QWidget* w = s.fenster.findChild<QWidget*>(name);
    QVERIFY(w);
    QString text = Gezeigt(w);
    if (const auto* knopf = qobject_cast<const QAbstractButton*>(w)) {
        text = knopf->text();
        const QKeySequence erwartet =
            taste.isNull() ? QKeySequence() : QKeySequence(Qt::ALT | Qt::Key(taste.unicode()));
        QCOMPARE(QKeySequence::mnemonic(text), erwartet);
    }
    QCOMPARE(text, caption);
}

void EnglischTest::beschreibungen() {
    // What screen readers hear beside the labels' texts: the slots, the task, the score and the
    // verdict say what they are, the cup column how many cups it shows.
    Spielfenster s;
    const std::pair<const char*, const char*> zeilen[] = {
        {"Mem0L", "Term (working field)"},
        {"Mem1L", "Memory 1"},
        {"Mem2L", "Memory 2"},
        {"AufgabeL", "Task"},
        {"PunkteL", "Points"},
        {"LevelL", "Level"},
        {"SignalL", "Result of the comparison"},
        {"cupL", "no cups"},
    };
    for (const auto& [name, beschreibung] : zeilen) {
        QCOMPARE(s.fenster.findChild<QWidget*>(QString::fromLatin1(name))->accessibleDescription(),
                 QString::fromLatin1(beschreibung));
    }
    QCOMPARE(quirlan::PokaleInWorten(1), QStringLiteral("1 cup"));
    QCOMPARE(quirlan::PokaleInWorten(3), QStringLiteral("3 cups"));
    QCOMPARE(QAccessible::queryAccessibleInterface(s.c.AktionsP)->text(QAccessible::Name),
             QStringLiteral("Action"));
}

void EnglischTest::eineAufgabe() {
    // A pupil plays in English with mouse and keys: the help, the input's messages, a wrong and
    // a right comparison, and no German anywhere on the way.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    QVERIFY(s.c.DokuM->toPlainText().startsWith(QStringLiteral("\"Quirlan for Wendrin\"\n")));
    Pruefen(s);
    if (QTest::currentTestFailed()) {
        return;
    }
    QTest::mouseClick(s.c.DokuM->viewport(), Qt::LeftButton); // a click into the help closes it
    QVERIFY(s.c.DokuP->isHidden());

    Spielfenster::Klick(s.c.VarB);
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Please type it in!"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Invalid input!"));
    Pruefen(s);
    if (QTest::currentTestFailed()) {
        return;
    }
    s.Tippen(QStringLiteral("a"));
    s.Taste(Qt::Key_Return);
    s.Variable(QStringLiteral("b"));
    s.Taste(Qt::Key_D);
    QCOMPARE(s.Stapel(), (QStringList{"a - b", "", ""}));
    s.Taste(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("no!"));
    // The explanation of the difference comes with it, in English too.
    const auto* hinweis = s.fenster.findChild<QLabel*>(QStringLiteral("HinweisL"));
    QVERIFY(hinweis != nullptr && hinweis->isVisible());
    QVERIFY2(hinweis->text().startsWith(QStringLiteral("At this point, the task has a sum")),
             qPrintable(hinweis->text()));
    Pruefen(s);
    if (QTest::currentTestFailed()) {
        return;
    }

    s.Vorgeben(Einfach(Zahl(3), Produkt, Var('x')));
    s.Taste(Qt::Key_Return); // the new task
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("3 * x"));
    Spielfenster::Klick(s.c.ZahlB);
    s.Tippen(QStringLiteral("3"));
    s.Taste(Qt::Key_Return);
    s.Variable(QStringLiteral("x"));
    Spielfenster::Klick(s.c.AktionsRB5);
    QCOMPARE(s.Stapel(), (QStringList{"3 * x", "", ""}));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("yes!"));
    QCOMPARE(s.Punkte(), 8);
    Pruefen(s);
}

void EnglischTest::spielEnde() {
    // A game won in English ends with the end panel in English.
    Spielfenster s({}, 1, [](TQuirlanF& f) { f.LevelVorgeben(5); });
    s.HilfeSchliessen();
    for (int runde = 0; runde < 30 && s.c.ExitP->isHidden(); ++runde) {
        const std::string aufgabe = s.c.AufgabeL->text().toStdString();
        const auto plan = quirlan::BauplanFinden(aufgabe);
        QVERIFY2(plan.has_value(), aufgabe.c_str());
        s.Bauen(*plan);
        s.Taste(Qt::Key_T, Qt::AltModifier);
        QCOMPARE(s.c.SignalL->text(), QStringLiteral("yes!"));
        if (s.c.ExitP->isHidden()) {
            s.Taste(Qt::Key_A, Qt::AltModifier);
        }
    }
    QVERIFY(s.c.ExitP->isVisible());
    QCOMPARE(s.c.ExitL->text(),
             QStringLiteral("\rPhew, that's enough!\r\rI give up!\r\rYou've beaten me!"));
    Pruefen(s);
}

QTEST_MAIN(EnglischTest)
#include "EnglischTest.moc"
