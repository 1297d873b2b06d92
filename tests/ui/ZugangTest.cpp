// What a screen reader gets from the window: names, descriptions, silent frames, and the events
// that announce a changed slot, task, score, level or verdict.
#include "Spielfenster.h"

#include "ui/fenster/Zugang.h"

#include <QAccessible>
#include <QFrame>
#include <QGroupBox>
#include <QSet>

using namespace ziehung;

// Qt raises accessibility events only while a screen reader is connected, which the offscreen
// platform never reports. Its platform object holds the switch; Qt exports it without a public
// header, so it is declared here as far as the switch needs.
QT_BEGIN_NAMESPACE
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility* accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration* platform_integration;
};
QT_END_NAMESPACE

namespace {

QList<std::pair<QObject*, QAccessible::Event>> ereignisse;

void Mitschreiben(QAccessibleEvent* e) {
    ereignisse.append({e->object(), e->type()});
}

// The labels that raised this event since the last call, by name.
QStringList Angesagt(QAccessible::Event art) {
    QStringList namen;
    for (const auto& [objekt, typ] : std::as_const(ereignisse)) {
        if (typ == art && !namen.contains(objekt->objectName())) {
            namen << objekt->objectName();
        }
    }
    ereignisse.clear();
    namen.sort();
    return namen;
}

QAccessibleInterface* Zugang(const Spielfenster& s, const QString& name) {
    return QAccessible::queryAccessibleInterface(s.fenster.findChild<QWidget*>(name));
}

} // namespace

class ZugangTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void beschreibungen_data();
    void beschreibungen();
    void beschriftungenHeissenWieIhrText();
    void rahmenSchweigen();
    void aenderungenWerdenAngesagt();
    void pokaleInWorten();
    void eingabeVomScreenreader();
};

void ZugangTest::initTestCase() {
    QGuiApplicationPrivate::platform_integration->accessibility()->setActive(true);
    QVERIFY(QAccessible::isActive());
    QAccessible::installUpdateHandler(Mitschreiben);
}

void ZugangTest::beschreibungen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("beschreibung");

    // After "a", "b", "Summe" and the comparison of the first task "a + b".
    const char* const zeilen[][3] = {
        {"Mem0L", "a + b", "Term (Arbeitsfeld)"},
        {"Mem1L", "", "Speicher 1"},
        {"Mem2L", "", "Speicher 2"},
        {"AufgabeL", "a + b", "Aufgabe"},
        {"PunkteL", "8", "Punkte"},
        {"LevelL", "1", "Level"},
        {"SignalL", "ja!", "Ergebnis des Vergleichs"},
        {"cupL", "", "keine Pokale"},
    };
    for (const auto& zeile : zeilen) {
        QTest::newRow(zeile[0]) << QString::fromUtf8(zeile[1]) << QString::fromUtf8(zeile[2]);
    }
}

void ZugangTest::beschreibungen() {
    // The labels that change say in their description what they show; the name is the text.
    QFETCH(QString, name);
    QFETCH(QString, beschreibung);

    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("a"));
    s.Variable(QStringLiteral("b"));
    s.Taste(Qt::Key_S);
    s.Taste(Qt::Key_Return);

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QAccessibleInterface* zugang = Zugang(s, tag);
    QVERIFY(zugang);
    QCOMPARE(zugang->role(), QAccessible::StaticText);
    if (tag != QLatin1String("cupL")) {
        QCOMPARE(zugang->text(QAccessible::Name), name);
    }
    QCOMPARE(zugang->text(QAccessible::Description), beschreibung);
}

void ZugangTest::beschriftungenHeissenWieIhrText() {
    // Every label is heard as it is seen: its accessible name is its text.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    for (const quirlan::Beschriftung* label : s.fenster.findChildren<quirlan::Beschriftung*>()) {
        QAccessibleInterface* zugang =
            QAccessible::queryAccessibleInterface(const_cast<quirlan::Beschriftung*>(label));
        QCOMPARE(zugang->text(QAccessible::Name), label->text());
    }
}

void ZugangTest::rahmenSchweigen() {
    // The panels and the action frame only decorate: unnamed containers with nothing to say;
    // the actions are grouped under the frame's caption, and the buttons show no glyph of
    // their own to screen readers.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    for (const char* name :
         {"AufgabenP", "cupP", "TermeP", "EingabeP", "AktionsRG", "ClearP", "DokuP", "ExitP"}) {
        QAccessibleInterface* zugang = Zugang(s, QString::fromLatin1(name));
        QVERIFY2(zugang, name);
        QVERIFY2(zugang->role() == QAccessible::Pane, name);
        QVERIFY2(zugang->text(QAccessible::Name).isEmpty(), name);
        QVERIFY2(zugang->text(QAccessible::Description).isEmpty(), name);
    }
    QCOMPARE(Zugang(s, QStringLiteral("AktionsRG"))->childCount(), 0);

    QAccessibleInterface* aktionen = Zugang(s, QStringLiteral("AktionsP"));
    QCOMPARE(aktionen->role(), QAccessible::Grouping);
    QCOMPARE(aktionen->text(QAccessible::Name), QStringLiteral("Aktion"));
    QSet<QString> kinder;
    for (int i = 0; i < aktionen->childCount(); ++i) {
        kinder << aktionen->child(i)->object()->objectName();
    }
    for (const QRadioButton* rb : s.c.AktionsRB) {
        QVERIFY(kinder.contains(rb->objectName()));
    }

    for (const char* name : {"AufgabeBB", "CheckBB", "ClearBB", "EndeBB"}) {
        QAccessibleInterface* knopf = Zugang(s, QString::fromLatin1(name));
        QCOMPARE(knopf->childCount(), 0);
    }
}

void ZugangTest::aenderungenWerdenAngesagt() {
    // Each action raises a name-changed event for the slots it changes; a new task for the task;
    // each comparison for verdict, points and level, even when they read as before.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("a"));
    ereignisse.clear();
    s.Variable(QStringLiteral("b"));
    QCOMPARE(Angesagt(QAccessible::NameChanged),
             (QStringList{"EingabeMeldungL", "Mem0L", "Mem1L"}));
    s.Taste(Qt::Key_S);
    QCOMPARE(Angesagt(QAccessible::NameChanged), (QStringList{"Mem0L", "Mem1L"}));

    s.Taste(Qt::Key_Return); // the cup column is drawn for the first time too
    QCOMPARE(Angesagt(QAccessible::NameChanged),
             (QStringList{"LevelL", "PunkteL", "SignalL", "cupL"}));

    s.Vorgeben(EinfachMitPunkten(Var('a'), Summe, Var('b')));
    s.Taste(Qt::Key_Return); // the same task text again
    QVERIFY(Angesagt(QAccessible::NameChanged).contains(QStringLiteral("AufgabeL")));
    s.Variable(QStringLiteral("a"));
    s.Variable(QStringLiteral("b"));
    s.Taste(Qt::Key_S);
    ereignisse.clear();
    s.Taste(Qt::Key_Return); // "ja!" and level 1 again
    QCOMPARE(Angesagt(QAccessible::NameChanged), (QStringList{"LevelL", "PunkteL", "SignalL"}));
    QCOMPARE(s.Punkte(), 16);

    // Two more tasks bring the first cup, which the column's description tells.
    for (int i = 0; i < 2; ++i) {
        s.Vorgeben(EinfachMitPunkten(Var('a'), Summe, Var('b')));
        s.Taste(Qt::Key_Return);
        s.Variable(QStringLiteral("a"));
        s.Variable(QStringLiteral("b"));
        s.Taste(Qt::Key_S);
        ereignisse.clear();
        s.Taste(Qt::Key_Return);
    }
    QCOMPARE(s.Punkte(), 32);
    QCOMPARE(Angesagt(QAccessible::DescriptionChanged), QStringList{"cupL"});
    QCOMPARE(Zugang(s, QStringLiteral("cupL"))->text(QAccessible::Description),
             QStringLiteral("1 Pokal"));
}

void ZugangTest::pokaleInWorten() {
    // The cup count in words, as the column's description says it.
    QCOMPARE(quirlan::PokaleInWorten(0), QStringLiteral("keine Pokale"));
    QCOMPARE(quirlan::PokaleInWorten(1), QStringLiteral("1 Pokal"));
    QCOMPARE(quirlan::PokaleInWorten(3), QStringLiteral("3 Pokale"));
    QCOMPARE(quirlan::PokaleInWorten(12), QStringLiteral("12 Pokale"));
}

void ZugangTest::eingabeVomScreenreader() {
    // An operand that assistive technology writes into the input field is taken over as a typed
    // one is.
    Spielfenster s(Einfach(Var('a'), Summe, Var('b')));
    s.Taste(Qt::Key_Return); // closes the help
    s.Taste(Qt::Key_V, Qt::AltModifier);
    QVERIFY(s.c.EingabeE->isVisible());
    QAccessible::queryAccessibleInterface(s.c.EingabeE)
        ->setText(QAccessible::Value, QStringLiteral("k"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.Mem0L->text(), QStringLiteral("k"));
    QVERIFY(s.c.EingabeE->isHidden());
}

QTEST_MAIN(ZugangTest)
#include "ZugangTest.moc"
