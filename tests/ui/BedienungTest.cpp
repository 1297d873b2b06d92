// Actions, default buttons, the keyboard and operand input, driven through the real window.
#include "Spielfenster.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRadioButton>

using namespace ziehung;

namespace {

// The first task "a + b", which the tests below mostly build towards.
std::vector<int> AplusB() {
    return Einfach(Var('a'), Summe, Var('b'));
}

// Runs one step of a build written as words: an operand is typed and taken over; G S D P Q O
// are the action letters; T1, S12, T2 and U click the exchanges and undo with the mouse.
void Schritt(Spielfenster& s, const QString& wort) {
    static const std::pair<const char*, int> maus[] = {
        {"T1", 8}, {"S12", 9}, {"T2", 10}, {"U", 11}};
    for (const auto& [name, nummer] : maus) {
        if (wort == QLatin1String(name)) {
            Spielfenster::Klick(s.c.AktionsRB[static_cast<std::size_t>(nummer)]);
            return;
        }
    }
    if (wort.size() == 1 && QStringLiteral("GSDPQO").contains(wort)) {
        s.Taste(static_cast<Qt::Key>(wort[0].unicode()));
    } else if (wort[0].isDigit()) {
        s.Zahl(wort);
    } else {
        s.Variable(wort);
    }
}

void Schritte(Spielfenster& s, const QString& worte) {
    for (const QString& wort : worte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        Schritt(s, wort);
    }
}

// The numbers of the actions that are available, e.g. "0 8 10 11".
QString Verfuegbar(const Spielfenster& s) {
    QStringList an;
    for (int i : {0, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
        if (s.c.AktionsRB[static_cast<std::size_t>(i)]->isEnabled()) {
            an << QString::number(i);
        }
    }
    return an.join(QLatin1Char(' '));
}

bool AlleUnmarkiert(const Spielfenster& s) {
    return std::none_of(s.c.AktionsRB.begin(), s.c.AktionsRB.end(),
                        [](const QRadioButton* rb) { return rb->isChecked(); });
}

} // namespace

class BedienungTest : public QObject {
    Q_OBJECT

private slots:
    void verfuegbarkeit_data();
    void verfuegbarkeit();
    void beispielTerme_data();
    void beispielTerme();
    void abzuege();
    void enterFuehrtDurchDenBau();
    void eingabePruefung_data();
    void eingabePruefung();
    void fokusNachMausUebernahme();
    void escapeBeimTippen();
    void wechselZwischenVariableUndZahl();
    void hilfeKnopfBehaeltDenFokus();
    void vergleichBeiOffenerEingabe();
    void radioknoepfeWirkenWieDruckknoepfe();
    void pfeiltastenBewegenNurDenFokus();
    void fokusBleibtBeimFensterWennSteuerelementVerschwindet();
    void mausklickAufNeueAufgabe();
    void tastenImHilfetext_data();
    void tastenImHilfetext();
    void tastenOhneWirkung_data();
    void tastenOhneWirkung();
    void gehalteneTasteWirktEinmal();
    void doppelklickWirktEinmal();
};

void BedienungTest::verfuegbarkeit_data() {
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QString>("verfuegbar");
    QTest::addColumn<QStringList>("stapel");

    QTest::newRow("empty") << ""
                           << "" << QStringList{"", "", ""};
    QTest::newRow("one operand") << "a"
                                 << "0 8 10 11" << QStringList{"a", "", ""};
    QTest::newRow("two operands") << "a b"
                                  << "0 3 4 5 6 7 8 9 10 11" << QStringList{"b", "a", ""};
    QTest::newRow("three operands") << "a b c"
                                    << "0 3 4 5 6 7 8 9 10 11" << QStringList{"c", "b", "a"};
    QTest::newRow("fourth push drops the oldest")
        << "a b c d"
        << "0 3 4 5 6 7 8 9 10 11" << QStringList{"d", "c", "b"};
    QTest::newRow("operation pulls down")
        << "a b c S"
        << "0 3 4 5 6 7 8 9 10 11" << QStringList{"b + c", "a", ""};
    QTest::newRow("only Speicher 1 filled") << "a T1"
                                            << "8 9 11" << QStringList{"", "a", ""};
    QTest::newRow("only Speicher 2 filled") << "a T2"
                                            << "9 10 11" << QStringList{"", "", "a"};
    QTest::newRow("undo is not offered twice") << "a b U"
                                               << "0 8 10" << QStringList{"a", "", ""};
    QTest::newRow("undo again after an action") << "a b U G"
                                                << "0 8 10 11" << QStringList{"-a", "", ""};
    QTest::newRow("negation and brackets")
        << "3 G 7 S 5 P"
        << "0 8 10 11" << QStringList{"( ( -3 ) + 7 ) * 5", "", ""};
}

void BedienungTest::verfuegbarkeit() {
    // The actions on offer follow the stack, and the slot labels show the stack after each step.
    QFETCH(QString, schritte);
    QFETCH(QString, verfuegbar);
    QFETCH(QStringList, stapel);

    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Schritte(s, schritte);
    QCOMPARE(Verfuegbar(s), verfuegbar);
    QCOMPARE(s.Stapel(), stapel);
    QVERIFY(AlleUnmarkiert(s));
    QVERIFY(s.c.AktionsRB1->isEnabled() == false && s.c.AktionsRB2->isEnabled() == false);
}

void BedienungTest::beispielTerme_data() {
    QTest::addColumn<bool>("maus");
    QTest::addColumn<QString>("schritte");
    QTest::addColumn<QString>("term");

    const std::pair<const char*, const char*> beispiele[] = {
        {"a b +", "a + b"},
        {"3 neg 7 + 5 *", "( ( -3 ) + 7 ) * 5"},
        {"3 neg 7 5 * +", "( -3 ) + 7 * 5"},
        {"a b ^ c ^", "a ^ b ^ c"},
        {"a b c ^ ^", "a ^ ( b ^ c )"},
        {"a b c * :", "a : ( b * c )"},
        {"a b * c :", "a * b : c"},
        {"a b c : *", "a * b : c"},
        {"a b c + -", "a - ( b + c )"},
        {"a b c - +", "a + b - c"},
        {"a b - c -", "a - b - c"},
        {"a b + 2 ^", "( a + b ) ^ 2"},
        {"a b : c ^", "( a : b ) ^ c"},
        {"a neg b neg *", "( -a ) * ( -b )"},
        {"x neg neg", "-( -x )"},
        {"a b + neg", "-( a + b )"},
    };
    for (const bool maus : {false, true}) {
        for (const auto& [schritte, term] : beispiele) {
            QTest::addRow("%s: %s", maus ? "mouse" : "keyboard", term) << maus << schritte << term;
        }
    }
}

void BedienungTest::beispielTerme() {
    // Every example term can be built through the window with the keyboard alone (accelerators,
    // Enter) and with the mouse alone (apart from typing the operands).
    QFETCH(bool, maus);
    QFETCH(QString, schritte);
    QFETCH(QString, term);

    Spielfenster s(Einfach(Var('k'), Summe, Zahl(57)));
    s.HilfeSchliessen();
    const QString zeichen = QStringLiteral("+-*:^");
    for (const QString& wort : schritte.split(QLatin1Char(' '))) {
        const qsizetype op = wort.size() == 1 ? zeichen.indexOf(wort) : -1;
        const int aktion = wort == QLatin1String("neg") ? 0 : op >= 0 ? 3 + int(op) : -1;
        if (aktion >= 0 && maus) {
            Spielfenster::Klick(s.c.AktionsRB[static_cast<std::size_t>(aktion)]);
        } else if (aktion >= 0) {
            s.Taste(static_cast<Qt::Key>(QStringLiteral("GxxSDPQO")[aktion].unicode()));
        } else if (maus) {
            const bool zahl = wort[0].isDigit();
            Spielfenster::Klick(zahl ? s.c.ZahlB : s.c.VarB);
            s.Tippen(wort);
            Spielfenster::Klick(zahl ? s.c.AktionsRB2 : s.c.AktionsRB1);
        } else {
            s.Taste(wort[0].isDigit() ? Qt::Key_Z : Qt::Key_V, Qt::AltModifier);
            s.Tippen(wort);
            s.Taste(Qt::Key_Return);
        }
    }
    QCOMPARE(s.c.Mem0L->text(), term);
    QCOMPARE(s.Punkte(), 0);
}

void BedienungTest::abzuege() {
    // Exchanges cost 1/20, undo and clearing during a build 1/10, each rounded half to even,
    // taken before the stack changes; clearing after a comparison is free.
    Spielfenster s(Einfach(Zahl(12), Summe, Zahl(34)));
    s.HilfeSchliessen();
    Schritte(s, "12 34 S");
    s.Taste(Qt::Key_Return); // "12 + 34" has 7 characters: 10.5 points round to 10
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QCOMPARE(s.Punkte(), 10);
    s.Taste(Qt::Key_Return); // new task

    Schritte(s, "a b T1");
    QCOMPARE(s.Punkte(), 10); // 9.5 rounds to the even 10
    QCOMPARE(s.Stapel(), (QStringList{"a", "b", ""}));

    s.Taste(Qt::Key_Escape);
    QCOMPARE(s.Punkte(), 9);
    QCOMPARE(s.Stapel(), (QStringList{"", "", ""}));

    Schritte(s, "a U");
    QCOMPARE(s.Punkte(), 8); // 8.1
    QCOMPARE(s.c.LevelL->text(), QStringLiteral("1"));

    s.Taste(Qt::Key_T); // a wrong comparison keeps 4/5: 6.4
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
    QCOMPARE(s.Punkte(), 6);
    s.Taste(Qt::Key_Escape); // after the comparison clearing is free
    QCOMPARE(s.Punkte(), 6);

    // Opening and closing the help makes input possible again, and clearing costs again.
    Spielfenster::Klick(s.c.DokuB);
    Spielfenster::Klick(s.c.DokuB);
    s.Taste(Qt::Key_Escape);
    QCOMPARE(s.Punkte(), 5); // 5.4

    // "neue Aufgabe" is still the default after the comparison, so the operand is taken over by
    // its accelerator rather than by Enter.
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Tippen(QStringLiteral("a"));
    s.Taste(Qt::Key_V, Qt::AltModifier);
    QCOMPARE(s.Stapel(), (QStringList{"a", "", ""}));
    Schritte(s, "U");
    QCOMPARE(s.Punkte(), 4); // 4.5 rounds to the even 4
}

void BedienungTest::enterFuehrtDurchDenBau() {
    // Enter walks the pupil through a build: it opens the input, takes the operand over and,
    // once the last operation has made the task, compares.
    Spielfenster s(AplusB());
    s.Taste(Qt::Key_Return); // closes the help
    QVERIFY(s.c.DokuP->isHidden());

    for (const char* operand : {"a", "b"}) {
        s.Taste(Qt::Key_Return);
        QVERIFY(s.c.EingabeE->isVisible());
        QCOMPARE(QApplication::focusWidget(), s.c.EingabeE);
        s.Tippen(QString::fromLatin1(operand));
        s.Taste(Qt::Key_Return);
        QVERIFY(!s.c.EingabeE->isVisible());
        QCOMPARE(QApplication::focusWidget(), &s.fenster);
    }
    QCOMPARE(s.Stapel(), (QStringList{"b", "a", ""}));
    QVERIFY(!s.c.CheckBB->isDefault());

    s.Taste(Qt::Key_S);
    QVERIFY(s.c.CheckBB->isDefault());
    QVERIFY(!s.c.VarB->isDefault());

    // The mark stays while the input is open, so Enter in the input field compares the finished
    // term rather than takes the operand over.
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Tippen(QStringLiteral("c"));
    QVERIFY(s.c.CheckBB->isDefault());
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QCOMPARE(s.Punkte(), 8);
    QCOMPARE(s.Stapel(), (QStringList{"a + b", "", ""}));
    QVERIFY(s.c.AufgabeBB->isDefault() && s.c.AufgabeBB->isEnabled());
    QVERIFY(!s.c.CheckBB->isEnabled());
    QCOMPARE(QApplication::focusWidget(), &s.fenster);

    // After "neue Aufgabe" Enter opens the input; it does not compare.
    s.Vorgeben(Einfach(Var('x'), Produkt, Var('y')));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("x * y"));
    QCOMPARE(QApplication::focusWidget(), &s.fenster);
    s.Taste(Qt::Key_Return);
    QVERIFY(s.c.EingabeE->isVisible());
    QCOMPARE(s.Punkte(), 8);
    QVERIFY(s.c.CheckBB->isEnabled());

    // Built exactly; a later push keeps the mark, the next differing operation removes it.
    s.Tippen(QStringLiteral("x"));
    s.Taste(Qt::Key_Return);
    Schritte(s, "y P");
    QVERIFY(s.c.CheckBB->isDefault());
    Spielfenster::Klick(s.c.VarB);
    s.Tippen(QStringLiteral("z"));
    Spielfenster::Klick(s.c.VarB);
    QCOMPARE(s.Stapel(), (QStringList{"z", "x * y", ""}));
    QVERIFY(s.c.CheckBB->isDefault());
    s.Taste(Qt::Key_S);
    QVERIFY(!s.c.CheckBB->isDefault());
    QVERIFY(s.c.VarB->isDefault());
    s.Taste(Qt::Key_Return);
    QVERIFY(s.c.EingabeE->isVisible());
}

void BedienungTest::eingabePruefung_data() {
    QTest::addColumn<bool>("zahl");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gueltig");

    const QString lang(300, QLatin1Char('q'));
    QTest::newRow("variable ab12") << false << "ab12" << true;
    QTest::newRow("variable X") << false << "X" << true;
    QTest::newRow("variable z9z") << false << "z9z" << true;
    QTest::newRow("variable of 300 letters") << false << lang << true;
    QTest::newRow("number 007") << true << "007" << true;
    QTest::newRow("number 3,5") << true << "3,5" << true;
    QTest::newRow("number 1.000") << true << "1.000" << true;
    QTest::newRow("number 2..,") << true << "2..," << true;
    QTest::newRow("variable empty") << false << "" << false;
    QTest::newRow("number empty") << true << "" << false;
    QTest::newRow("variable 1a") << false << "1a" << false;
    QTest::newRow("variable a b") << false << "a b" << false;
    QTest::newRow("variable a_b") << false << "a_b" << false;
    QTest::newRow("variable ä") << false << QString::fromUtf8("ä") << false;
    QTest::newRow("variable a-b") << false << "a-b" << false;
    QTest::newRow("number -3") << true << "-3" << false;
    QTest::newRow("number ,5") << true << ",5" << false;
    QTest::newRow("number 3 and a space") << true << "3 " << false;
    QTest::newRow("number k") << true << "k" << false;
    QTest::newRow("variable of 300 ending in a space")
        << false << QString(299, QLatin1Char('q')) + QLatin1Char(' ') << false;
}

void BedienungTest::eingabePruefung() {
    // A valid operand is pushed exactly as typed, however long; an invalid one changes nothing
    // but the message, and the pupil corrects it in place.
    QFETCH(bool, zahl);
    QFETCH(QString, text);
    QFETCH(bool, gueltig);

    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Schritte(s, "p");
    s.Taste(zahl ? Qt::Key_Z : Qt::Key_V, Qt::AltModifier);
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Bitte eintippen!"));
    s.Tippen(text);
    QCOMPARE(s.c.EingabeE->text(), text);
    s.Taste(Qt::Key_Return);

    QRadioButton* uebernahme = zahl ? s.c.AktionsRB2 : s.c.AktionsRB1;
    if (gueltig) {
        QCOMPARE(s.Stapel(), (QStringList{text, "p", ""}));
        QVERIFY(s.c.EingabeE->isHidden());
        QCOMPARE(s.c.EingabeMeldungL->text(), QString());
        QVERIFY(!uebernahme->isEnabled());
    } else {
        QCOMPARE(s.Stapel(), (QStringList{"p", "", ""}));
        QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Unzulässige Eingabe!"));
        QVERIFY(s.c.EingabeE->isVisible());
        QCOMPARE(s.c.EingabeE->text(), text);
        QCOMPARE(QApplication::focusWidget(), s.c.EingabeE);
        QVERIFY(uebernahme->isEnabled());
        QVERIFY(AlleUnmarkiert(s));
        QCOMPARE(Verfuegbar(s), QString()); // no stack action while typing
    }
}

void BedienungTest::fokusNachMausUebernahme() {
    // A take-over by mouse leaves the focus on the input button, so Enter clicks it again and
    // opens number input, although "Variable eintippen" is the button marked default.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Spielfenster::Klick(s.c.ZahlB);
    QCOMPARE(s.c.EingabeE->y(), 52);
    QCOMPARE(s.c.EingabeMeldungL->y(), 12);
    QCOMPARE(s.c.EingabeE->palette().color(QPalette::Text), QColor(quirlan::clGreen));
    s.Tippen(QStringLiteral("5"));
    Spielfenster::Klick(s.c.ZahlB);
    QCOMPARE(s.Stapel(), (QStringList{"5", "", ""}));
    QCOMPARE(QApplication::focusWidget(), s.c.ZahlB);
    QVERIFY(s.c.VarB->isDefault());

    s.Taste(Qt::Key_Return);
    QVERIFY(s.c.EingabeE->isVisible());
    QVERIFY(s.c.AktionsRB2->isEnabled());
    QVERIFY(!s.c.AktionsRB1->isEnabled());
}

void BedienungTest::escapeBeimTippen() {
    // Escape while typing clears the stack but leaves the typed text in view; the next Enter
    // opens variable input afresh.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Schritte(s, "a b");
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Tippen(QStringLiteral("a"));
    s.Taste(Qt::Key_Escape);
    QCOMPARE(s.Stapel(), (QStringList{"", "", ""}));
    QVERIFY(s.c.EingabeE->isVisible());
    QCOMPARE(s.c.EingabeE->text(), QStringLiteral("a"));
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Bitte eintippen!"));
    QVERIFY(!s.c.AktionsRB1->isEnabled());

    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.EingabeE->text(), QString());
    QVERIFY(s.c.AktionsRB1->isEnabled());
    QCOMPARE(QApplication::focusWidget(), s.c.EingabeE);
}

void BedienungTest::wechselZwischenVariableUndZahl() {
    // The input button clicked last is the default, so Enter takes the text over in its mode.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    s.Taste(Qt::Key_Z, Qt::AltModifier);
    s.Taste(Qt::Key_V, Qt::AltModifier);
    QCOMPARE(s.c.EingabeE->y(), 12);
    QCOMPARE(s.c.EingabeMeldungL->y(), 52);
    QCOMPARE(s.c.EingabeE->palette().color(QPalette::Text), QColor(quirlan::clPurple));
    s.Tippen(QStringLiteral("k"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.Stapel(), (QStringList{"k", "", ""}));

    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Taste(Qt::Key_Z, Qt::AltModifier);
    QVERIFY(s.c.AktionsRB1->isEnabled() && s.c.AktionsRB2->isEnabled());
    s.Tippen(QStringLiteral("k"));
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Unzulässige Eingabe!"));
    QCOMPARE(s.Stapel(), (QStringList{"k", "", ""}));
}

void BedienungTest::hilfeKnopfBehaeltDenFokus() {
    // Closing the help with the mouse leaves the focus on "Doku-Text": Enter opens it again.
    Spielfenster s(AplusB());
    Spielfenster::Klick(s.c.DokuB);
    QVERIFY(s.c.DokuP->isHidden());
    s.Taste(Qt::Key_Return);
    QVERIFY(!s.c.DokuP->isHidden());
    QVERIFY(!s.c.VarB->isEnabled() && !s.c.ClearBB->isEnabled());

    // A click into the help text closes it and leaves the focus with the window.
    QTest::mouseClick(s.c.DokuM->viewport(), Qt::LeftButton);
    QVERIFY(s.c.DokuP->isHidden());
    QCOMPARE(QApplication::focusWidget(), &s.fenster);
    QVERIFY(s.c.VarB->isEnabled() && s.c.ZahlB->isEnabled() && s.c.ClearBB->isEnabled());
}

void BedienungTest::vergleichBeiOffenerEingabe() {
    // A comparison hides the input field but leaves an open take-over enabled until the next
    // task; using it then reports the empty text as invalid.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    s.Taste(Qt::Key_V, Qt::AltModifier);
    s.Tippen(QStringLiteral("a"));
    Spielfenster::Klick(s.c.CheckBB);
    QVERIFY(s.c.EingabeE->isHidden());
    QCOMPARE(s.c.EingabeMeldungL->text(), QString());
    QVERIFY(s.c.AktionsRB1->isEnabled());
    Spielfenster::Klick(s.c.AktionsRB1);
    QCOMPARE(s.c.EingabeMeldungL->text(), QStringLiteral("Unzulässige Eingabe!"));
    QVERIFY(!s.c.AktionsRB1->isChecked());
    QCOMPARE(s.Stapel(), (QStringList{"", "", ""}));
}

void BedienungTest::radioknoepfeWirkenWieDruckknoepfe() {
    // Checking an action by any means runs it exactly once and leaves all twelve unchecked.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Schritte(s, "x");
    QRadioButton* gegenzahl = s.c.AktionsRB0;
    const QString erwartet[] = {"-x", "-( -x )", "-( -( -x ) )", "-( -( -( -x ) ) )",
                                "-( -( -( -( -x ) ) ) )"};

    Spielfenster::Klick(gegenzahl);
    QCOMPARE(s.c.Mem0L->text(), erwartet[0]);
    QVERIFY(AlleUnmarkiert(s));

    s.Taste(Qt::Key_G); // the letter alone
    QCOMPARE(s.c.Mem0L->text(), erwartet[1]);
    QCOMPARE(QApplication::focusWidget(), gegenzahl);

    s.Taste(Qt::Key_Space); // on the focused action
    QCOMPARE(s.c.Mem0L->text(), erwartet[2]);

    s.Taste(Qt::Key_G, Qt::AltModifier);
    QCOMPARE(s.c.Mem0L->text(), erwartet[3]);

    // An assistive technology toggles the button through its accessible action.
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(gegenzahl);
    QVERIFY(zugang && zugang->actionInterface());
    zugang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(s.c.Mem0L->text(), erwartet[4]);
    QVERIFY(AlleUnmarkiert(s));
    QCOMPARE(s.Punkte(), 0);
}

void BedienungTest::pfeiltastenBewegenNurDenFokus() {
    // Arrow keys move the focus to the next available action and run nothing.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Schritte(s, "a b");
    s.TabBis(s.c.AktionsRB3);
    s.Taste(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), s.c.AktionsRB4);
    s.Taste(Qt::Key_Up);
    s.Taste(Qt::Key_Up); // "Variable übernehmen" and "Zahl übernehmen" are unavailable
    QCOMPARE(QApplication::focusWidget(), s.c.AktionsRB0);
    s.Taste(Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), s.c.AktionsRB3);
    QCOMPARE(s.Stapel(), (QStringList{"b", "a", ""}));
    QVERIFY(AlleUnmarkiert(s));
}

void BedienungTest::fokusBleibtBeimFensterWennSteuerelementVerschwindet() {
    // An action whose button then becomes unavailable leaves the focus with the window, so the
    // next Enter goes by the default marks and not to a neighbouring control.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Schritte(s, "a b");
    s.TabBis(s.c.AktionsRB3);
    s.Taste(Qt::Key_Space);
    QCOMPARE(s.c.Mem0L->text(), QStringLiteral("a + b"));
    QCOMPARE(QApplication::focusWidget(), &s.fenster);
    s.Taste(Qt::Key_Return);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QCOMPARE(QApplication::focusWidget(), &s.fenster); // "Terme vergleichen" is now disabled
    s.Taste(Qt::Key_Return);
    QVERIFY(!s.c.AufgabeBB->isEnabled());
    QVERIFY(s.c.CheckBB->isEnabled());
}

void BedienungTest::mausklickAufNeueAufgabe() {
    // "neue Aufgabe" clicked with the mouse is disabled at once; the focus does not pass on to
    // "Terme vergleichen", so the next Enter opens the input instead of comparing.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    s.Taste(Qt::Key_T);
    s.Vorgeben(Einfach(Var('x'), Produkt, Var('y')));
    Spielfenster::Klick(s.c.AufgabeBB);
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("x * y"));
    QCOMPARE(QApplication::focusWidget(), &s.fenster);
    s.Taste(Qt::Key_Return);
    QVERIFY(s.c.EingabeE->isVisible());
    QVERIFY(s.c.CheckBB->isEnabled());
}

void BedienungTest::tastenImHilfetext_data() {
    QTest::addColumn<Qt::Key>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("signal");

    QTest::newRow("a letter is typed") << Qt::Key_T << Qt::KeyboardModifiers{} << "t"
                                       << "";
    QTest::newRow("Enter starts a new line") << Qt::Key_Return << Qt::KeyboardModifiers{} << "\n"
                                             << "";
    QTest::newRow("Escape does nothing") << Qt::Key_Escape << Qt::KeyboardModifiers{} << ""
                                         << "";
    QTest::newRow("Alt with the letter acts")
        << Qt::Key_T << Qt::KeyboardModifiers{Qt::AltModifier} << ""
        << "nein!";
}

void BedienungTest::tastenImHilfetext() {
    // The help text is editable and keeps letters, Enter and Escape for itself; only Alt with an
    // accelerator letter reaches the buttons.
    QFETCH(Qt::Key, taste);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(QString, getippt);
    QFETCH(QString, signal);

    Spielfenster s(AplusB());
    s.TabBis(s.c.DokuM);
    const QString vorher = s.c.DokuM->toPlainText();
    s.Taste(taste, mods);
    const QString nachher = s.c.DokuM->toPlainText();
    QCOMPARE(nachher.size() - vorher.size(), getippt.size());
    const int cursor = s.c.DokuM->textCursor().position();
    QCOMPARE(nachher.mid(cursor - getippt.size(), getippt.size()), getippt);
    QVERIFY(!s.c.DokuP->isHidden());
    QCOMPARE(s.c.SignalL->text(), signal);
}

void BedienungTest::tastenOhneWirkung_data() {
    QTest::addColumn<bool>("hilfe");
    QTest::addColumn<Qt::Key>("taste");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");

    QTest::newRow("Escape under the help") << true << Qt::Key_Escape << Qt::KeyboardModifiers{};
    QTest::newRow("Ctrl+Enter") << false << Qt::Key_Return
                                << Qt::KeyboardModifiers{Qt::ControlModifier};
    QTest::newRow("Shift+Enter") << false << Qt::Key_Return
                                 << Qt::KeyboardModifiers{Qt::ShiftModifier};
    QTest::newRow("Ctrl+Escape") << false << Qt::Key_Escape
                                 << Qt::KeyboardModifiers{Qt::ControlModifier};
    QTest::newRow("Ctrl+S") << false << Qt::Key_S << Qt::KeyboardModifiers{Qt::ControlModifier};
}

void BedienungTest::tastenOhneWirkung() {
    // Enter and Escape with Shift or Ctrl, Escape while clearing is locked, and letters with
    // Ctrl change nothing.
    QFETCH(bool, hilfe);
    QFETCH(Qt::Key, taste);
    QFETCH(Qt::KeyboardModifiers, mods);

    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Schritte(s, "a b");
    if (hilfe) {
        Spielfenster::Klick(s.c.DokuB);
    }
    const QStringList stapel = s.Stapel();
    s.Taste(taste, mods);
    QCOMPARE(s.Stapel(), stapel);
    QCOMPARE(s.c.DokuP->isHidden(), !hilfe);
    QVERIFY(s.c.EingabeE->isHidden());
    QCOMPARE(s.c.SignalL->text(), QString());
}

void BedienungTest::gehalteneTasteWirktEinmal() {
    // A key held down acts once: held Enter compares without starting the next task, a held
    // accelerator opens the input without typing its letter into it.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    Schritte(s, "a b S");
    s.Halten(Qt::Key_Return, 5);
    QCOMPARE(s.c.SignalL->text(), QStringLiteral("ja!"));
    QVERIFY(s.c.AufgabeBB->isEnabled() && s.c.AufgabeBB->isDefault());
    QCOMPARE(s.Punkte(), 8);

    s.Taste(Qt::Key_Return); // the next task, then hold V
    s.Halten(Qt::Key_V, 5);
    QVERIFY(s.c.EingabeE->isVisible());
    QCOMPARE(s.c.EingabeE->text(), QString());
    s.Tippen(QStringLiteral("vv"));
    QCOMPARE(s.c.EingabeE->text(), QStringLiteral("vv"));
}

void BedienungTest::doppelklickWirktEinmal() {
    // A double-click on an action runs it once; a right-click into the help text leaves it open.
    Spielfenster s(AplusB());
    QTest::mouseClick(s.c.DokuM->viewport(), Qt::RightButton);
    QVERIFY(!s.c.DokuP->isHidden());
    Spielfenster::Klick(s.c.DokuB);
    Schritte(s, "x");
    QTest::mouseDClick(s.fenster.windowHandle(), Qt::LeftButton, {},
                       s.c.AktionsRB0->mapTo(&s.fenster, s.c.AktionsRB0->rect().center()));
    QCOMPARE(s.c.Mem0L->text(), QStringLiteral("-x"));
    QVERIFY(AlleUnmarkiert(s));
}

QTEST_MAIN(BedienungTest)
#include "BedienungTest.moc"
