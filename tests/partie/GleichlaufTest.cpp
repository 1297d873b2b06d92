// The game object plays exactly as the window does: both get the same draws and the same acts, a
// long random walk of clicks, typing and keys, and after every act they must show the same. The
// keys go to the window as the keyboard sends them, and to the game object as its keyboard rule
// decides them, so the rule is held to the window's as well.
#include "Ziehungen.h"

#include "partie/Partie.h"
#include "partie/Tastenregel.h"
#include "sprache/Sprache.h"

#include "bauplan/Tipp.h"
#include "game/Spiel.h"
#include "ui/Bausteine.h"
#include "ui/Skalierung.h"
#include "ui/fenster/Elementzuordnung.h"
#include "ui/fenster/Quirlanu.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>

#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace quirlan;

namespace {

// One key in two forms: the Qt key and modifiers sent to the window, and the Tastendruck handed to
// the keyboard rule, so both sides get the same press.
struct Taste {
    Qt::Key qt;
    Qt::KeyboardModifiers mods;
    Tastendruck druck;
};

// zeichen 13 is the carriage return that the Return key sends.
Taste Enter() {
    return {Qt::Key_Return, Qt::NoModifier, {.taste = quirlan::Taste::Enter, .zeichen = 13}};
}

Taste Buchstabe(char c, bool alt) {
    Tastendruck d{.taste = quirlan::Taste::Buchstabe, .zeichen = c, .alt = alt};
    // Maps an upper-case letter to its Qt key by its distance from 'A'; c must be one of 'A' to
    // 'Z', e.g. 'S' gives Qt::Key_A + 18.
    return {static_cast<Qt::Key>(Qt::Key_A + (c - 'A')), alt ? Qt::AltModifier : Qt::NoModifier, d};
}

// Holds the window and the game object side by side and applies each act to both, first to the
// window, then to the game object, so that their states can be compared after it.
class Gleichlauf {
public:
    // vertauscht: the list's rule counts swapped sums and products as right.
    Gleichlauf(const std::vector<std::string>& liste, bool vertauscht, std::optional<int> level)
        : fenster_(std::make_unique<Ziehungen>()), c_(fenster_.Elemente()),
          partie_(std::make_unique<Ziehungen>()) {
        // An empty list means generated tasks; only a given list is handed to both sides, with the
        // same rule on swaps.
        if (!liste.empty()) {
            fenster_.ListeVorgeben(liste, {}, {}, vertauscht);
            partie_.AufgabenVorgeben(liste, vertauscht);
        }
        if (level) {
            fenster_.LevelVorgeben(*level);
            partie_.LevelVorgeben(*level);
        }
        // The window must be shown and active before the walk, or key clicks and the focus widget
        // the rule depends on would not be defined.
        fenster_.show();
        fenster_.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fenster_));
        // Begun only after list and level are set, so the game object starts under the same
        // settings as the window.
        partie_.Beginnen();
    }

    [[nodiscard]] bool Ende() const { return partie_.Zeigen().endeOffen; }

    // One act, chosen by the draw: a step of the cheapest way with the chance eifer (in percent),
    // otherwise any click, typing or key.
    void Handeln(std::mt19937& zufall, int eifer) {
        // Uniform in 0 to n - 1, drawn from the one generator, so a seed fixes the whole walk.
        const auto wahl = [&zufall](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(zufall);
        };
        // With eifer 40, draws 0 to 39 of 100 take a step of the cheapest way and the rest a
        // random act.
        if (wahl(100) < eifer) {
            Weiterbauen(wahl(2) == 0);
            return;
        }
        // Cases 0 and 1 both click a search-order button, so such clicks come twice as often as
        // each other kind.
        switch (wahl(7)) {
        case 0:
        case 1: {
            const Element e = Suchfolge[static_cast<std::size_t>(wahl(AnzahlKnoepfe))];
            Klicken(e);
            break;
        }
        case 2:
            Klicken(AktionsElement(wahl(AnzahlAktionen)));
            break;
        case 3:
            // Only clicked while the help is open; otherwise this draw does nothing.
            if (partie_.Zeigen().hilfeOffen) {
                letzter_ = "Klick in den Hilfetext";
                QTest::mouseClick(c_.DokuM->viewport(), Qt::LeftButton);
                partie_.DokuTextKlicken();
            }
            break;
        case 4: {
            static const std::array<const char*, 6> texte{"k", "5", "x1", "7,5", "1a", "a b"};
            Tippen(texte[static_cast<std::size_t>(wahl(6))]);
            break;
        }
        case 5: {
            static constexpr char Buchstaben[] = "ATZVSDPQOGHM";
            // Half of these letters are pressed with Alt, the others without.
            const char b = Buchstaben[wahl(12)];
            Druecken(Buchstabe(b, wahl(2) == 0));
            break;
        }
        case 6: {
            const std::array<Taste, 5> tasten{{
                Enter(),
                {Qt::Key_Return,
                 Qt::ShiftModifier,
                 {.taste = quirlan::Taste::Enter, .zeichen = 13, .umschalt = true}},
                {Qt::Key_Escape, Qt::NoModifier, {.taste = quirlan::Taste::Escape, .zeichen = 27}},
                {Qt::Key_Down, Qt::NoModifier, {.taste = quirlan::Taste::Runter}},
                {Qt::Key_Up, Qt::NoModifier, {.taste = quirlan::Taste::Hoch}},
            }};
            Druecken(tasten[static_cast<std::size_t>(wahl(5))]);
            break;
        }
        }
    }

    // What the window shows, and what the game object says, in the same words.
    [[nodiscard]] QString Fensterstand() const {
        // The fields must come in the same order as in Partiestand, joined with the same
        // separator, since Gleich splits both and compares them one by one.
        QStringList s;
        s << c_.AufgabeL->text()
          << c_.Mem2L->text() + "|" + c_.Mem1L->text() + "|" + c_.Mem0L->text();
        for (const Element e : Suchfolge) {
            const auto* b = qobject_cast<const QPushButton*>(Widget(e));
            // Two digits per button: enabled, then whether it is the default button.
            s << QString("%1%2").arg(int(b->isEnabled())).arg(int(b->isDefault()));
        }
        QString aktionen;
        for (const QRadioButton* rb : c_.AktionsRB) {
            aktionen += rb->isChecked() ? 'x' : rb->isEnabled() ? '1' : '0';
        }
        s << aktionen << QString::number(c_.DokuP->isVisible())
          << QString::number(c_.ExitP->isVisible()) << c_.ExitL->text();
        s << QString::number(c_.EingabeE->isVisible()) << c_.EingabeE->text()
          << QString::number(Entwurf(c_.EingabeE).y()) << c_.EingabeMeldungL->text();
        s << c_.SignalL->text() << c_.PunkteL->text() << c_.LevelL->text() << c_.cupL->text();
        // The note label may not exist; then, as when it is hidden, an empty text is compared.
        const auto* hinweis = fenster_.findChild<QLabel*>(QStringLiteral("HinweisL"));
        const bool zuSehen = hinweis != nullptr && hinweis->isVisible();
        s << (zuSehen ? hinweis->text() : QString());
        s << fenster_.windowTitle();
        return s.join(QStringLiteral(" ¦ "));
    }

    [[nodiscard]] QString Partiestand() const {
        const Anzeige& a = partie_.Zeigen();
        const TermStapel& st = partie_.Stapel();
        const auto q = [](const std::string& t) {
            return QString::fromStdString(t);
        };
        QStringList s;
        // Stack texts from the top slot Mem2 down to Mem0, in the window's label order.
        s << q(a.aufgabe) << q(st.Mem2.Text + "|" + st.Mem1.Text + "|" + st.Mem0.Text);
        for (const Element e : Suchfolge) {
            s << QString("%1%2").arg(int(a.Knopf(e).frei)).arg(int(a.Knopf(e).vorgabe));
        }
        QString aktionen;
        for (const bool frei : a.aktionen) {
            aktionen += frei ? '1' : '0';
        }
        s << aktionen << QString::number(a.hilfeOffen) << QString::number(a.endeOffen)
          << q(a.endeText);
        s << QString::number(a.feldSichtbar) << q(a.feldText)
          << QString::number(a.feldLage == Eingabeart::Variable ? 12 : 52) << q(a.meldung);
        s << q(a.signal) << q(a.punkte) << q(a.level) << q(a.pokale);
        const bool zuSehen = !a.hinweis.empty();
        s << (zuSehen ? q(a.hinweis) : QString());
        // The title is built through the translation under the context "Lektion", so in the
        // English run it must come out as the window's title does.
        s << (a.liste ? QCoreApplication::translate("Lektion", "Quirlan – Aufgabe %1 von %2")
                            .arg(a.liste->nummer)
                            .arg(a.liste->anzahl)
                      : QStringLiteral("Quirlan"));
        return s.join(QStringLiteral(" ¦ "));
    }

    [[nodiscard]] const QString& Letzter() const { return letzter_; }

private:
    [[nodiscard]] QWidget* Widget(Element e) const { return WidgetVon(c_, e); }

    [[nodiscard]] Element Fokus() const { return ElementVon(c_, QApplication::focusWidget()); }

    // A mouse click, where the pupil can reach the control: the help and the end panel cover the
    // task area's buttons, and "Programm-Ende" would close the window.
    void Klicken(Element e) {
        // Help and end panel cover only these two buttons; others remain clickable while either is
        // open.
        const bool verdeckt = (e == Element::AufgabeBB || e == Element::CheckBB) &&
                              (partie_.Zeigen().hilfeOffen || partie_.Zeigen().endeOffen);
        if (verdeckt || e == Element::EndeBB) {
            return;
        }
        // Recorded before the act so that a failure message names the act that caused it.
        letzter_ = QStringLiteral("Klick auf %1").arg(Widget(e)->objectName());
        QTest::mouseClick(Widget(e), Qt::LeftButton);
        partie_.Klicken(e);
    }

    void Tippen(const char* text) {
        if (!partie_.Zeigen().feldSichtbar) {
            return;
        }
        // The click that focuses the field goes to the window only; the game object is told just
        // the typed text.
        if (Fokus() != Element::EingabeE) {
            QTest::mouseClick(c_.EingabeE, Qt::LeftButton);
        }
        letzter_ = QStringLiteral("Tippen „%1“").arg(text);
        // Selecting all first makes the typed text replace the field's content, matching
        // partie_.Tippen, which receives the whole text.
        c_.EingabeE->selectAll();
        QTest::keyClicks(c_.EingabeE, QString::fromLatin1(text));
        partie_.Tippen(text);
    }

    void Druecken(const Taste& t) {
        // A plain letter is typed into the field or help text there, not decided by the rule, so
        // neither side gets it.
        if (t.druck.taste == quirlan::Taste::Buchstabe && !t.druck.alt &&
            (Fokus() == Element::EingabeE || Fokus() == Element::DokuM)) {
            return; // typed, not decided
        }
        const Tastenumstand umstand{.fokus = Fokus(), .vorfuehrung = partie_.VorfuehrungLaeuft()};
        // Pruefen asks what the key would do without pressing it; a key that would click EndeBB is
        // skipped, since it would close the window.
        if (regel_.Pruefen(partie_.Zeigen(), umstand, t.druck) ==
            Tastenwirkung{Wirkung::Klicken, Element::EndeBB}) {
            return;
        }
        letzter_ = QStringLiteral("Taste %1").arg(QKeySequence(t.qt | t.mods).toString());
        // The rule decides on the state before the window handles the key; Loslassen follows the
        // key click, so the rule sees press and release in the keyboard's order.
        const Tastenwirkung w = regel_.Druecken(partie_.Zeigen(), umstand, t.druck);
        QTest::keyClick(fenster_.windowHandle(), t.qt, t.mods);
        regel_.Loslassen(t.druck);
        // The rule's decision is applied to the game object, as the window applied the real key.
        switch (w.wirkung) {
        case Wirkung::Klicken:
        case Wirkung::Waehlen:
            partie_.Klicken(w.ziel);
            break;
        case Wirkung::Zusatz:
            // Only 'H' gives a tip; any other extra key starts a replay, and ZeigsMir reports
            // whether one began.
            if (t.druck.zeichen == 'H') {
                partie_.Tipp();
            } else if (partie_.ZeigsMir()) {
                // The next key ends the replay at once, before the window's timer plays a step.
                Druecken(Enter());
            }
            break;
        case Wirkung::Unterbrechen:
            // The game object ends a running replay as the window does on this key.
            partie_.VorfuehrungBeenden();
            break;
        default:
            break;
        }
    }

    // The next step of the cheapest way, so that the walk gets on with the game.
    void Weiterbauen(bool mitTasten) {
        const Anzeige& a = partie_.Zeigen();
        // With the help open no step is taken, so the walk falls back on nothing this turn.
        if (a.hilfeOffen) {
            return;
        }
        // When the check button is not free, Alt+A is pressed instead of a step.
        if (!a.Knopf(Element::CheckBB).frei) {
            Druecken(Buchstabe('A', true));
            return;
        }
        // Plans from the current task and stack; aktionen[11] tells the planner whether that
        // action is free.
        const auto weg = WegZurAufgabe(partie_.Stand().Aufgabe, partie_.Stapel(), a.aktionen[11]);
        // No way gives Alt+V; a way that needs an undo gives Alt+T and then a click on
        // AktionsRB11.
        if (!weg || weg->widerrufen) {
            Druecken(Buchstabe(weg ? 'T' : 'V', true));
            if (weg) {
                Klicken(Element::AktionsRB11);
            }
            return;
        }
        if (weg->plan.empty()) {
            Druecken(Buchstabe('T', true));
            return;
        }
        const Schritt& s = weg->plan.front();
        if (s.art == Aktion::VariableUebernehmen || s.art == Aktion::ZahlUebernehmen) {
            const bool variable = s.art == Aktion::VariableUebernehmen;
            // The field is opened first, by key or by click, when it is hidden or the matching
            // action (index 1 for a variable, 2 for a number) is not free.
            if (!a.feldSichtbar || !a.aktionen[variable ? 1 : 2]) {
                mitTasten ? Druecken(Buchstabe(variable ? 'V' : 'Z', true))
                          : Klicken(variable ? Element::VarB : Element::ZahlB);
            }
            Tippen(s.operand.c_str());
            // Enter confirms the typed operand, completing this step of the plan.
            Druecken(Enter());
            return;
        }
        // Indexed by the Aktion value, e.g. value 3 gives 'S'; '.' means no key for that action,
        // so a click is used, and n < 8 keeps the index inside the eight characters.
        static constexpr char Buchstaben[] = "G..SDPQO";
        const int n = static_cast<int>(s.art);
        if (mitTasten && Buchstaben[n] != '.' && n < 8) {
            Druecken(Buchstabe(Buchstaben[n], true));
        } else {
            Klicken(AktionsElement(n));
        }
    }

    // Declared before c_, which binds to this window's elements in the constructor; swapping the
    // two would bind c_ to an unbuilt window.
    TQuirlanF fenster_;
    const Steuerelemente& c_;
    Partie partie_;
    Tastenregel regel_{"HM", {}};
    QString letzter_ = QStringLiteral("Start");
};

// The same texts, but for the note: shown in the strip beside the open field, a long one is
// shortened at its end, and keeps that shape until it is shown anew.
bool Gleich(const QString& fenster, const QString& partie) {
    const QStringList f = fenster.split(QStringLiteral(" ¦ "));
    const QStringList p = partie.split(QStringLiteral(" ¦ "));
    // The note is the second-last field, the title being last.
    const qsizetype hinweis = f.size() - 2;
    if (f.size() != p.size()) {
        return false;
    }
    for (qsizetype i = 0; i < f.size(); ++i) {
        // Accepts a note the window shortened: e.g. window "abc…" and game "abcdef" count as
        // equal. The ellipsis is U+2026.
        const bool gekuerzt =
            i == hinweis && f[i].endsWith(QChar(0x2026)) && p[i].startsWith(f[i].chopped(1));
        if (f[i] != p[i] && !gekuerzt) {
            return false;
        }
    }
    return true;
}

} // namespace

class GleichlaufTest : public QObject {
    Q_OBJECT

private slots:
    void SpieltWieDasFenster_data() {
        QTest::addColumn<unsigned>("saat");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<bool>("vertauscht");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("eifer");
        QTest::addColumn<bool>("bisZumEnde");
        // Three generated walks with seeds 1 to 3; level 0 means no level is given.
        for (unsigned saat = 1; saat <= 3; ++saat) {
            QTest::addRow("generated %u", saat)
                << saat << QStringList() << false << 0 << 40 << false;
        }
        // Eager enough that the walk must reach the end panel within its 600 acts, as bisZumEnde
        // demands.
        QTest::addRow("to the end panel") << 5U << QStringList() << false << 0 << 90 << true;
        QTest::addRow("level 4") << 6U << QStringList() << false << 4 << 70 << false;
        const QStringList liste{"a + b", "x * 12 - 7", "( a + b ) * c"};
        QTest::addRow("list") << 7U << liste << false << 4 << 50 << false;
        QTest::addRow("list counting swaps") << 8U << liste << true << 0 << 50 << false;
    }

    // The game object shows what the window shows after every act of a long random walk.
    void SpieltWieDasFenster() {
        QFETCH(unsigned, saat);
        QFETCH(QStringList, liste);
        QFETCH(bool, vertauscht);
        QFETCH(int, level);
        QFETCH(int, eifer);
        QFETCH(bool, bisZumEnde);
        std::vector<std::string> aufgaben;
        for (const QString& a : liste) {
            aufgaben.push_back(a.toStdString());
        }
        Gleichlauf g(aufgaben, vertauscht, level > 0 ? std::optional(level) : std::nullopt);
        // Checked once before any act, so the starting states must already agree.
        QVERIFY(Gleich(g.Fensterstand(), g.Partiestand()));
        std::mt19937 zufall(saat);
        // At most 600 acts, stopping early once the end panel is open.
        for (int schritt = 0; schritt < 600 && !g.Ende(); ++schritt) {
            g.Handeln(zufall, eifer);
            const QString fenster = g.Fensterstand();
            const QString partie = g.Partiestand();
            if (!Gleich(fenster, partie)) {
                QFAIL(qPrintable(QStringLiteral("after act %1 (%2):\nwindow: %3\ngame:   %4")
                                     .arg(schritt)
                                     .arg(g.Letzter(), fenster, partie)));
            }
        }
        QVERIFY(!bisZumEnde || g.Ende());
    }
};

// In German, then in English: the game object's texts go through the translations under the
// window's own contexts.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Standard paths point to test locations, so settings written during the walk stay apart from
    // the user's.
    QStandardPaths::setTestModeEnabled(true);
    GleichlaufTest deutsch;
    int fehler = QTest::qExec(&deutsch, argc, argv);
    // The English run loads and applies the translation, then repeats every row on fresh objects;
    // the exit code adds up the failures of both runs.
    SpracheLaden(QStringLiteral("en"));
    SpracheAnwenden();
    GleichlaufTest englisch;
    fehler += QTest::qExec(&englisch, argc, argv);
    return fehler;
}

#include "GleichlaufTest.moc"
