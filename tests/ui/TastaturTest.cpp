// The keyboard rule at its edges: held accelerators, Enter with modifiers on every kind of control,
// and the focus hand-back while another window is active.
#include "Haltepaare.h"
#include "Spielfenster.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QRadioButton>

using namespace ziehung;

namespace {

std::vector<int> AplusB() {
    return Einfach(Var('a'), Summe, Var('b'));
}

// Long enough for a mnemonic click that Qt would animate (100 ms) to land.
constexpr int NachlaufMs = 200;

// Everything a stray key could change.
QStringList Zustand(const Spielfenster& s) {
    return s.Stapel() + QStringList{s.c.DokuP->isHidden() ? "Hilfe zu" : "Hilfe offen",
                                    s.c.EingabeE->isVisible() ? "Eingabe offen" : "Eingabe zu",
                                    s.c.EingabeE->text(),
                                    s.c.EingabeMeldungL->text(),
                                    s.c.SignalL->text(),
                                    s.c.AufgabeL->text(),
                                    s.c.DokuM->toPlainText().left(40),
                                    QApplication::focusWidget()->objectName()};
}

} // namespace

class TastaturTest : public QObject {
    Q_OBJECT

private slots:
    void gehalteneKurztaste_data();
    void gehalteneKurztaste();
    void enterMitUmschalttaste_data();
    void enterMitUmschalttaste();
    void enterMitUmschalttasteImHilfetext();
    void fokusRueckgabeImInaktivenFenster();
    void unmarkierteWiederholung_data();
    void unmarkierteWiederholung();
    void schnellesNochmalDruecken();
    void ohneFensterverwaltung_data();
    void ohneFensterverwaltung();
};

void TastaturTest::gehalteneKurztaste_data() {
    QTest::addColumn<Qt::Key>("taste");
    QTest::addColumn<QString>("vorher");
    QTest::addColumn<QStringList>("stapel");
    QTest::addColumn<QString>("meldung");

    struct Zeile {
        Qt::Key taste;
        const char* vorher; // operands pushed before the key is held
        QStringList stapel;
        const char* meldung;
    };
    const Zeile zeilen[] = {
        {Qt::Key_S, "a b c", {"b + c", "a", ""}, ""},
        {Qt::Key_D, "a b c", {"b - c", "a", ""}, ""},
        {Qt::Key_P, "a b c", {"b * c", "a", ""}, ""},
        {Qt::Key_Q, "a b c", {"b : c", "a", ""}, ""},
        {Qt::Key_O, "a b c", {"b ^ c", "a", ""}, ""},
        {Qt::Key_G, "x", {"-x", "", ""}, ""},
        {Qt::Key_V, "x", {"x", "", ""}, "Bitte eintippen!"},
        {Qt::Key_Z, "x", {"x", "", ""}, "Bitte eintippen!"},
        {Qt::Key_T, "a b", {"b", "a", ""}, ""},
    };
    for (const Zeile& z : zeilen) {
        for (const bool alt : {false, true}) {
            QTest::addRow("%s%c", alt ? "Alt+" : "", char(z.taste))
                << z.taste << (alt ? "alt " : "") + QString::fromLatin1(z.vorher) << z.stapel
                << QString::fromLatin1(z.meldung);
        }
    }
}

void TastaturTest::gehalteneKurztaste() {
    // An accelerator held down, with or without Alt, acts once: its repeats neither act again
    // nor make Qt click the control later through its mnemonic.
    QFETCH(Qt::Key, taste);
    QFETCH(QString, vorher);
    QFETCH(QStringList, stapel);
    QFETCH(QString, meldung);

    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    QStringList operanden = vorher.split(QLatin1Char(' '));
    const bool alt = operanden.front() == QLatin1String("alt");
    if (alt) {
        operanden.pop_front();
    }
    for (const QString& operand : operanden) {
        s.Variable(operand);
    }
    s.Gedrueckt(taste, alt ? Qt::AltModifier : Qt::NoModifier, 9);
    QTest::qWait(NachlaufMs);
    QCOMPARE(s.Stapel(), stapel);
    QCOMPARE(s.c.EingabeMeldungL->text(), meldung);
    QCOMPARE(s.c.EingabeE->text(), QString());
    if (taste == Qt::Key_T) {
        QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
        // Held again after the comparison, "neue Aufgabe" makes one task; its own repeats
        // would reach the comparison of the next.
        s.Vorgeben(Einfach(Var('x'), Produkt, Var('y')));
        s.Gedrueckt(Qt::Key_A, alt ? Qt::AltModifier : Qt::NoModifier, 9);
        QTest::qWait(NachlaufMs);
        QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("x * y"));
        QCOMPARE(s.c.SignalL->text(), QStringLiteral("nein!"));
        QVERIFY(s.c.CheckBB->isEnabled());
    }
}

void TastaturTest::enterMitUmschalttaste_data() {
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");

    const char* const orte[] = {"Fenster", "DokuB", "VarB", "ZahlB", "AktionsRB0", "EingabeE"};
    const std::pair<const char*, Qt::KeyboardModifier> umschalt[] = {
        {"Shift", Qt::ShiftModifier}, {"Ctrl", Qt::ControlModifier}, {"Alt", Qt::AltModifier}};
    for (const char* ort : orte) {
        for (const auto& [name, mod] : umschalt) {
            QTest::addRow("%s+Enter on %s", name, ort)
                << QString::fromLatin1(ort) << Qt::KeyboardModifiers(mod);
        }
    }
}

void TastaturTest::enterMitUmschalttaste() {
    // Enter with Shift, Ctrl or Alt does nothing, whichever control has the focus, default
    // push buttons included (Qt's own button handling would click them).
    QFETCH(QString, fokus);
    QFETCH(Qt::KeyboardModifiers, mods);

    Spielfenster s(AplusB());
    if (fokus == QLatin1String("DokuB")) {
        Spielfenster::Klick(s.c.DokuB); // closes the help and keeps the focus
    } else {
        s.HilfeSchliessen();
        s.Variable(QStringLiteral("a"));
        s.Variable(QStringLiteral("b"));
    }
    if (fokus == QLatin1String("EingabeE")) {
        s.Taste(Qt::Key_V, Qt::AltModifier);
        s.Tippen(QStringLiteral("c"));
    } else if (fokus != QLatin1String("Fenster") && fokus != QLatin1String("DokuB")) {
        s.TabBis(s.fenster.findChild<QWidget*>(fokus));
    }
    QCOMPARE(QApplication::focusWidget()->objectName(),
             fokus == QLatin1String("Fenster") ? QString() : fokus);
    QVERIFY(s.c.VarB->isDefault()); // plain Enter would open or take over the input
    const QStringList vorher = Zustand(s);
    s.Taste(Qt::Key_Return, mods);
    QCOMPARE(Zustand(s), vorher);
    s.Taste(Qt::Key_Enter, mods | Qt::KeypadModifier);
    QCOMPARE(Zustand(s), vorher);
}

void TastaturTest::enterMitUmschalttasteImHilfetext() {
    // The help text keeps Enter for itself, with modifiers too: Shift+Enter breaks the line as
    // before, and no button is clicked.
    Spielfenster s(AplusB());
    s.TabBis(s.c.DokuM);
    const QString vorher = s.c.DokuM->toPlainText();
    s.Taste(Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(s.c.DokuM->toPlainText().size(), vorher.size() + 1);
    for (const Qt::KeyboardModifier mod : {Qt::ControlModifier, Qt::AltModifier}) {
        s.Taste(Qt::Key_Return, mod);
    }
    QVERIFY(!s.c.DokuP->isHidden());
    QCOMPARE(s.c.SignalL->text(), QString());
    QCOMPARE(QApplication::focusWidget(), s.c.DokuM);
}

void TastaturTest::fokusRueckgabeImInaktivenFenster() {
    // A button pressed while another window is active (by a screen reader's action, say) leaves
    // the focus with the game window, not with the next control: back in the window, Enter
    // starts the next task instead of opening the help.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    s.Variable(QStringLiteral("a"));
    s.Variable(QStringLiteral("b"));
    s.Taste(Qt::Key_S);
    s.TabBis(s.c.CheckBB);

    QWidget anderes;
    anderes.resize(100, 100);
    anderes.show();
    anderes.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&anderes));
    QVERIFY(!s.fenster.isActiveWindow());

    QAccessibleInterface* knopf = QAccessible::queryAccessibleInterface(s.c.CheckBB);
    QVERIFY(knopf && knopf->actionInterface());
    knopf->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(s.c.SignalL->text(), QStringLiteral("ja!")); // the press is animated
    QCOMPARE(s.fenster.focusWidget(), &s.fenster);

    s.fenster.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s.fenster));
    QCOMPARE(QApplication::focusWidget(), &s.fenster);
    s.Vorgeben(Einfach(Var('x'), Produkt, Var('y')));
    s.Taste(Qt::Key_Return);
    QVERIFY(s.c.DokuP->isHidden());
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("x * y"));
}

namespace {

struct GehaltenAufBelastetem {
    const char* name;
    QStringList vorher; // operands pushed, "S" sums
    Qt::Key taste;
    Qt::KeyboardModifiers mods;
    QStringList stapel;
    const char* signal;
    QStringList nochmal; // the slots after one more press, which acts again
    const char* aufgabeNochmal;
};

const GehaltenAufBelastetem gehaltenAufBelastetem[] = {
    {"S", {"a", "b", "c"}, Qt::Key_S, {}, {"b + c", "a", ""}, "", {"a + b + c", "", ""}, "a + b"},
    {"Alt+S",
     {"a", "b", "c"},
     Qt::Key_S,
     Qt::AltModifier,
     {"b + c", "a", ""},
     "",
     {"a + b + c", "", ""},
     "a + b"},
    {"G", {"x"}, Qt::Key_G, {}, {"-x", "", ""}, "", {"-( -x )", "", ""}, "a + b"},
    {"Enter", {"a", "b", "S"}, Qt::Key_Return, {}, {"a + b", "", ""}, "ja!", {"", "", ""}, "x * y"},
    {"Z", {"x"}, Qt::Key_Z, {}, {"x", "", ""}, "", {"x", "", ""}, "a + b"},
};

} // namespace

void TastaturTest::unmarkierteWiederholung_data() {
    QTest::addColumn<int>("zeile");
    for (int i = 0; i < int(std::size(gehaltenAufBelastetem)); ++i) {
        QTest::addRow("%s", gehaltenAufBelastetem[i].name) << i;
    }
}

void TastaturTest::unmarkierteWiederholung() {
    // A held key acts once also when its repeats come as unmarked release and press pairs of one
    // moment, as a busy machine delivers them; after it is let go the next press acts again.
    QFETCH(int, zeile);
    const GehaltenAufBelastetem& z = gehaltenAufBelastetem[zeile];

    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    for (const QString& schritt : z.vorher) {
        if (schritt == QLatin1String("S")) {
            s.Taste(Qt::Key_S);
        } else {
            s.Variable(schritt);
        }
    }
    s.Vorgeben(Einfach(Var('x'), Produkt, Var('y')));
    UnmarkiertHalten(s.fenster, z.taste, z.mods, 8, 1'000'000);
    QTest::qWait(NachlaufMs);
    QCOMPARE(s.Stapel(), z.stapel);
    QCOMPARE(s.c.SignalL->text(), QString::fromLatin1(z.signal));
    QCOMPARE(s.c.AufgabeL->text(), QStringLiteral("a + b"));
    QCOMPARE(s.c.EingabeE->text(), QString());

    UnmarkiertHalten(s.fenster, z.taste, z.mods, 0, 2'000'000);
    QCOMPARE(s.Stapel(), z.nochmal);
    QCOMPARE(s.c.AufgabeL->text(), QString::fromLatin1(z.aufgabeNochmal));
}

void TastaturTest::schnellesNochmalDruecken() {
    // A key let go and pressed again within the same millisecond after a short press is pressed
    // twice, not held: only a key held long repeats.
    Spielfenster s(AplusB());
    s.HilfeSchliessen();
    for (const char* operand : {"a", "b", "c"}) {
        s.Variable(QString::fromLatin1(operand));
    }
    const std::pair<QEvent::Type, unsigned long> folge[] = {{QEvent::KeyPress, 3'000'000},
                                                            {QEvent::KeyRelease, 3'000'005},
                                                            {QEvent::KeyPress, 3'000'005},
                                                            {QEvent::KeyRelease, 3'000'010}};
    for (const auto& [typ, zeit] : folge) {
        QKeyEvent e(typ, Qt::Key_S, Qt::NoModifier, Scancode, 0, 0, QStringLiteral("s"));
        e.setTimestamp(zeit);
        QApplication::sendEvent(QApplication::focusWidget(), &e);
    }
    QCOMPARE(s.Stapel(), (QStringList{"a + b + c", "", ""}));
}

namespace {

// A desktop without a window manager: the window is shown but never becomes active.
class NieAktiv : public QObject {
public:
    explicit NieAktiv(QWidget& fenster) : fenster_(fenster) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* ziel, QEvent* e) override {
        auto* w = qobject_cast<QWidget*>(ziel);
        const auto typ = e->type();
        return w != nullptr && w->window() == &fenster_ &&
               (typ == QEvent::WindowActivate || typ == QEvent::FocusIn ||
                typ == QEvent::ActivationChange);
    }

private:
    QWidget& fenster_;
};

} // namespace

void TastaturTest::ohneFensterverwaltung_data() {
    QTest::addColumn<bool>("klick");
    QTest::newRow("Klick in den Hilfetext") << true;
    QTest::newRow("Enter") << false;
}

void TastaturTest::ohneFensterverwaltung() {
    // A window that never becomes active starts the game at the pupil's first click or key,
    // which then does what it does at the start: it closes the help and the input is free.
    TQuirlanF fenster;
    NieAktiv nieAktiv(fenster);
    fenster.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fenster));
    QTest::qWait(50);
    const quirlan::Steuerelemente& c = fenster.Elemente();
    QCOMPARE(c.AufgabeL->text(), QString());

    QFETCH(bool, klick);
    if (klick) {
        QTest::mouseClick(c.DokuM->viewport(), Qt::LeftButton);
    } else {
        QTest::keyClick(fenster.windowHandle(), Qt::Key_Return);
    }
    QVERIFY(!c.AufgabeL->text().isEmpty());
    QVERIFY(c.DokuP->isHidden());
    QVERIFY(c.VarB->isEnabled() && c.ZahlB->isEnabled());
    QVERIFY(c.CheckBB->isEnabled());
    QCOMPARE(c.LevelL->text(), QStringLiteral("0"));
}

QTEST_MAIN(TastaturTest)
#include "TastaturTest.moc"
