#include "Ziehungen.h"

#include "partie/Partie.h"
#include "partie/Tastenregel.h"

#include "bauplan/Bauplan.h"
#include "bauplan/Unterschied.h"
#include "bauplan/Zitat.h"
#include "game/Spiel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quirlan {
namespace {

Partie Neu(std::vector<int> ziehungen = KPlus5()) {
    return Partie(std::make_unique<Ziehungen>(std::move(ziehungen)));
}

// The enabled actions, AktionsRB0 to AktionsRB11, as a row of 0 and 1.
std::string Aktionen(const Anzeige& a) {
    std::string s;
    for (const bool frei : a.aktionen) {
        s += frei ? '1' : '0';
    }
    return s;
}

// The push button Enter clicks with the focus on the window.
Element Vorgabe(const Anzeige& a) {
    const Tastenwirkung w = Tastenregel().Pruefen(a, {}, {.taste = Taste::Enter, .zeichen = 13});
    return w.wirkung == Wirkung::Klicken ? w.ziel : Element::Fenster;
}

// From the start: the help closed, the variables pushed in this order, then the actions checked.
void Bauen(Partie& p, const std::vector<std::string>& operanden, const std::vector<int>& aktionen) {
    p.Beginnen();
    p.DokuTextKlicken();
    for (const std::string& operand : operanden) {
        if (p.VariableEintippen() == Eingabefolge::Abgelehnt) {
            p.VariableEintippen();
        }
        p.Tippen(operand);
        ASSERT_EQ(p.VariableEintippen(), Eingabefolge::Uebernommen);
    }
    for (const int aktion : aktionen) {
        ASSERT_TRUE(p.Aktion(aktion));
    }
}

std::string Slots(const Partie& p) {
    const TermStapel& s = p.Stapel();
    return s.Mem2.Text + " | " + s.Mem1.Text + " | " + s.Mem0.Text;
}

// A task built as a pupil does: availability, the default button and the input row follow every
// act, from the help at start to "neue Aufgabe".
TEST(Partie, WalksThePupilThroughABuild) {
    struct Fall {
        const char* akt;
        std::function<void(Partie&)> tun;
        const char* aktionen; // AktionsRB0 ... AktionsRB11
        Element vorgabe;
        bool varB, zahlB, clearB, checkB;
        bool feld;
        const char* meldung;
        const char* slots;
    };
    const Fall faelle[] = {
        {"start", [](Partie& p) { p.Beginnen(); }, "000000000000", Element::DokuB, false, false,
         false, true, false, "", " |  | "},
        {"help closed", [](Partie& p) { p.DokuTextKlicken(); }, "000000000000", Element::VarB, true,
         true, true, true, false, "", " |  | "},
        {"Variable eintippen", [](Partie& p) { p.VariableEintippen(); }, "010000000000",
         Element::VarB, true, true, true, true, true, "Bitte eintippen!", " |  | "},
        {"k, Enter",
         [](Partie& p) {
             p.Tippen("k");
             p.VariableEintippen();
         },
         "100000001011", Element::VarB, true, true, true, true, false, "", " |  | k"},
        {"positive Zahl eintippen", [](Partie& p) { p.ZahlEintippen(); }, "001000000000",
         Element::ZahlB, true, true, true, true, true, "Bitte eintippen!", " |  | k"},
        {"5, Enter",
         [](Partie& p) {
             p.Tippen("5");
             p.ZahlEintippen();
         },
         "100111111111", Element::VarB, true, true, true, true, false, "", " | k | 5"},
        {"Summe", [](Partie& p) { p.Aktion(3); }, "100000001011", Element::CheckBB, true, true,
         true, true, false, "", " |  | k + 5"},
        {"Terme vergleichen", [](Partie& p) { p.Vergleichen(); }, "000000000000",
         Element::AufgabeBB, false, false, true, false, false, "", " |  | k + 5"},
    };
    Partie p = Neu();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.akt);
        f.tun(p);
        const Anzeige& a = p.Zeigen();
        EXPECT_EQ(a.aufgabe, "k + 5");
        EXPECT_EQ(Aktionen(a), f.aktionen);
        EXPECT_EQ(Vorgabe(a), f.vorgabe);
        EXPECT_EQ(a.Knopf(Element::VarB).frei, f.varB);
        EXPECT_EQ(a.Knopf(Element::ZahlB).frei, f.zahlB);
        EXPECT_EQ(a.Knopf(Element::ClearBB).frei, f.clearB);
        EXPECT_EQ(a.Knopf(Element::CheckBB).frei, f.checkB);
        EXPECT_EQ(a.feldSichtbar, f.feld);
        EXPECT_EQ(a.meldung, f.meldung);
        EXPECT_EQ(Slots(p), f.slots);
    }
    const Anzeige& a = p.Zeigen();
    EXPECT_EQ(a.signal, "ja!");
    EXPECT_EQ(a.urteil, Wertung::Richtig);
    EXPECT_EQ(a.punkte, "8");
    EXPECT_EQ(a.level, "1");
    EXPECT_EQ(a.pokale, PokalText(8));
    EXPECT_EQ(p.Zaehler().Stand().aktionen, 3);
}

// The labels show "0" and "0" until the first score is shown, and the level shown is the stored
// one: a deduction never recomputes it.
TEST(Partie, ShowsPointsFromTheFirstDeductionOrComparison) {
    Partie p = Neu();
    p.Beginnen();
    EXPECT_EQ(p.Zeigen().punkte, "0");
    EXPECT_EQ(p.Zeigen().level, "0");
    // T under the help compares the empty term: "nein!", 0 points, level 1.
    EXPECT_TRUE(p.Klicken(Element::CheckBB));
    EXPECT_EQ(p.Zeigen().signal, "nein!");
    EXPECT_EQ(p.Zeigen().urteil, Wertung::Falsch);
    EXPECT_EQ(p.Zeigen().punkte, "0");
    EXPECT_EQ(p.Zeigen().level, "1");
    EXPECT_EQ(Vorgabe(p.Zeigen()), Element::AufgabeBB);
}

// Exchanges cost 19/20, undo and clearing during a build 9/10, a tip like undo once per stand,
// a wrong answer 4/5; clearing after the comparison is free. Halves round to even.
TEST(Partie, DeductsAsEachActionCosts) {
    Partie p = Neu();
    p.LevelVorgeben(3); // 42 points, shown at once
    p.Beginnen();
    EXPECT_EQ(p.Zeigen().punkte, "42");
    EXPECT_EQ(p.Zeigen().level, "3");
    p.DokuTextKlicken();
    const auto nehmen = [&p](const char* text, bool variable) {
        variable ? p.VariableEintippen() : p.ZahlEintippen();
        p.Tippen(text);
        return variable ? p.VariableEintippen() : p.ZahlEintippen();
    };
    EXPECT_EQ(nehmen("k", true), Eingabefolge::Uebernommen);
    EXPECT_EQ(nehmen("5", false), Eingabefolge::Uebernommen);
    struct Fall {
        const char* akt;
        std::function<bool(Partie&)> tun;
        bool handelt;
        const char* punkte;
        const char* level;
        bool angesagt; // the score is shown anew, and so heard again
    };
    const Fall faelle[] = {
        {"Term <-> Speicher 1", [](Partie& q) { return q.Aktion(8); }, true, "40", "3", true},
        {"Letzte Aktion widerrufen", [](Partie& q) { return q.Aktion(11); }, true, "36", "3", true},
        {"undo again is not offered", [](Partie& q) { return q.Aktion(11); }, false, "36", "3",
         false},
        {"Terme löschen", [](Partie& q) { return q.Loeschen(); }, true, "32", "3", true},
        {"Tipp", [](Partie& q) { return q.Tipp(); }, true, "29", "3", true},
        {"the same tip again", [](Partie& q) { return q.Tipp(); }, true, "29", "3", false},
        {"wrong comparison", [](Partie& q) { return q.Vergleichen(); }, true, "23", "2", true},
        {"Terme löschen after it", [](Partie& q) { return q.Loeschen(); }, true, "23", "2", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.akt);
        const unsigned vorher = p.Zeigen().ansagen.stand;
        EXPECT_EQ(f.tun(p), f.handelt);
        EXPECT_EQ(p.Zeigen().punkte, f.punkte);
        EXPECT_EQ(p.Zeigen().level, f.level);
        EXPECT_EQ(p.Zeigen().ansagen.stand, vorher + (f.angesagt ? 1 : 0));
    }
    const Aufgabenstand& stand = p.Zaehler().Stand();
    EXPECT_EQ(stand.tausche, 1);
    EXPECT_EQ(stand.widerrufe, 1);
    EXPECT_EQ(stand.loeschen, 1); // the clearing after the verdict built no compared term
    EXPECT_EQ(stand.tipps, 1);
}

// A tip frames the next step's control and names it; any act takes the tip away. After "nein!"
// the note says what the term has otherwise, and the next task takes it away.
TEST(Partie, ShowsTipsAndExplanationsUntilThePupilActs) {
    Partie p = Neu();
    p.Beginnen();
    EXPECT_FALSE(p.TippMoeglich()); // the help covers the task
    p.DokuTextKlicken();
    ASSERT_TRUE(p.Tipp());
    EXPECT_EQ(p.Zeigen().rahmen, Element::VarB);
    EXPECT_EQ(p.Zeigen().hinweis, "Tipp: Variable eintippen: k, dann Variable übernehmen. Bis "
                                  "zur Aufgabe noch 3 Schritte, ohne Tausch.");
    EXPECT_EQ(p.VariableEintippen(), Eingabefolge::Geoeffnet);
    EXPECT_EQ(p.Zeigen().hinweis, "");
    EXPECT_EQ(p.Zeigen().rahmen, std::nullopt);
    ASSERT_TRUE(p.Tipp());
    EXPECT_EQ(p.Zeigen().rahmen, Element::EingabeE);
    p.Tippen("x");
    p.VariableEintippen();
    p.Vergleichen();
    const auto erklaerung = Erklaeren("k + 5", "x");
    ASSERT_TRUE(erklaerung);
    EXPECT_EQ(p.Zeigen().hinweis, erklaerung->satz);
    ASSERT_TRUE(p.Zeigen().unterschied);
    EXPECT_EQ(p.Zeigen().unterschied->inAufgabe, erklaerung->inAufgabe);
    EXPECT_FALSE(p.TippMoeglich());
    ASSERT_TRUE(p.ZeigenMoeglich());
    p.NeueAufgabe();
    EXPECT_EQ(p.Zeigen().hinweis, "");
    EXPECT_EQ(p.Zeigen().unterschied, std::nullopt);
}

// The same step advised again for the same slots is paid once, also when the open field words it
// anew; a new task prices it afresh.
TEST(Partie, PricesATipOncePerAdvisedStep) {
    Partie p = Neu();
    p.Beginnen();
    p.DokuTextKlicken();
    ASSERT_TRUE(p.Tipp());
    EXPECT_EQ(p.Zaehler().Stand().tipps, 1);
    EXPECT_EQ(p.VariableEintippen(), Eingabefolge::Geoeffnet);
    ASSERT_TRUE(p.Tipp()); // "k" to type and take over: the step advised before
    EXPECT_EQ(p.Zaehler().Stand().tipps, 1);
    p.Tippen("k");
    ASSERT_TRUE(p.Tipp()); // the same take-over, now by Enter
    EXPECT_EQ(p.Zaehler().Stand().tipps, 1);
    p.VariableEintippen();
    ASSERT_TRUE(p.Tipp()); // other slots
    EXPECT_EQ(p.Zaehler().Stand().tipps, 2);
}

// After a comparison the note says how the term stands to the task beyond the verdict: swapped
// parts a list counts as right, a tree built otherwise that reads as the task, the same value.
TEST(Partie, NotesWhatTheComparedTermHasOfTheTask) {
    struct Fall {
        const char* name;
        const char* aufgabe;
        bool vertauschtRichtig;
        std::vector<std::string> operanden; // pushed in this order
        std::vector<int> aktionen;          // then checked in this order
        const char* signal;
        std::string hinweis;
    };
    const Fall faelle[] = {
        {"swapped summands on a list that counts them",
         "a + b",
         true,
         {"b", "a"},
         {3},
         "ja!",
         "Richtig – in der Aufgabe stehen die Summanden andersherum"},
        {"swapped factors on a list that counts them",
         "a * b",
         true,
         {"b", "a"},
         {5},
         "ja!",
         "Richtig – in der Aufgabe stehen die Faktoren andersherum"},
        {"swapped summands elsewhere",
         "a + b",
         false,
         {"b", "a"},
         {3},
         "nein!",
         "Dein Term hat denselben Wert wie die Aufgabe, ist aber anders gebaut: " +
             Erklaeren("a + b", "b + a")->satz},
        {"a tree that reads as the task",
         "a + b + c",
         false,
         {"a", "b", "c"},
         {3, 3},
         "ja!",
         "Dein Term ist anders gebaut als die Aufgabe, aber ohne Klammern werden beide gleich "
         "geschrieben: " +
             Zitat("a + b + c") + "."},
        {"the task's own tree",
         "a + b + c",
         false,
         {"a", "b"},
         {3},
         "nein!",
         Erklaeren("a + b + c", "a + b")->satz},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Partie p = Neu({});
        p.AufgabenVorgeben({f.aufgabe, "x"}, f.vertauschtRichtig);
        Bauen(p, f.operanden, f.aktionen);
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(p.Vergleichen());
        EXPECT_EQ(p.Zeigen().signal, f.signal);
        EXPECT_EQ(p.Zeigen().hinweis, f.hinweis);
    }
}

// A task's reported facts carry what the game worked out for it: its cheapest build, and where
// the compared term is not the task's text, the kind of its first difference.
TEST(Partie, ReportsTheCheapestBuildAndTheKindOfMistakeWithATasksFacts) {
    struct Fall {
        const char* name;
        const char* aufgabe;
        bool vertauschtRichtig;
        std::vector<std::string> operanden; // pushed in this order
        std::vector<int> aktionen;          // then checked in this order
        bool vergleichen;
        std::string fehlerart;
        Bauumfang bester;
    };
    const Fall faelle[] = {
        {"the task itself", "a + b", false, {"a", "b"}, {3}, true, "", {3, 0}},
        {"swapped on a list that counts them",
         "a * b",
         true,
         {"b", "a"},
         {5},
         true,
         "vertauscht",
         {3, 0}},
        {"a part missing",
         "a + b + c",
         false,
         {"a", "b"},
         {3},
         true,
         std::string(ArtName(Erklaeren("a + b + c", "a + b")->art)),
         {5, 0}},
        {"left open", "x * 12 - 7", false, {"x"}, {}, false, "", {5, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Partie p = Neu({});
        std::vector<Aufgabenstand> beendet;
        p.BeiAufgabenende([&beendet](const Aufgabenstand& s, std::optional<std::size_t>) {
            beendet.push_back(s);
        });
        p.AufgabenVorgeben({f.aufgabe, "x"}, f.vertauschtRichtig);
        Bauen(p, f.operanden, f.aktionen);
        if (HasFatalFailure()) {
            return;
        }
        if (f.vergleichen) {
            ASSERT_TRUE(p.Vergleichen());
        }
        p.AufgabeAbschliessen();
        ASSERT_EQ(beendet.size(), 1U);
        EXPECT_EQ(beendet.front().fehlerart, f.fehlerart);
        EXPECT_EQ(beendet.front().bester, f.bester);
    }
}

// "Zeig's mir" replays the cheapest build from empty slots, a step at a time or the rest at once
// when the pupil acts; points, verdict and buttons stay, and the actions then fit the replayed
// slots.
TEST(Partie, ReplaysTheCheapestBuildAfterAComparison) {
    Partie p = Neu();
    p.Beginnen();
    p.DokuTextKlicken();
    p.Vergleichen(); // the empty term: "nein!"
    const std::string erklaerung = p.Zeigen().hinweis;
    ASSERT_FALSE(erklaerung.empty());
    ASSERT_TRUE(p.ZeigsMir());
    EXPECT_TRUE(p.VorfuehrungLaeuft());
    EXPECT_EQ(Slots(p), " |  | ");
    EXPECT_EQ(p.Zeigen().hinweis, "Zeig's mir: So wird die Aufgabe gebaut.");
    ASSERT_TRUE(p.VorfuehrungWeiter());
    EXPECT_EQ(p.Zeigen().rahmen, Element::VarB);
    EXPECT_EQ(Slots(p), " |  | k");
    // Any act ends it at once and does nothing else.
    EXPECT_FALSE(p.Loeschen());
    EXPECT_FALSE(p.VorfuehrungLaeuft());
    EXPECT_EQ(Slots(p), " |  | k + 5");
    EXPECT_EQ(p.Zeigen().hinweis, erklaerung + " So geht es: 3 Schritte, ohne Tausch.");
    EXPECT_EQ(Aktionen(p.Zeigen()), "000000000000"); // "Variable eintippen" is off after it
    EXPECT_EQ(p.Zeigen().signal, "nein!");
    EXPECT_EQ(Vorgabe(p.Zeigen()), Element::AufgabeBB);
    EXPECT_TRUE(p.Zaehler().Stand().vorgefuehrt);
}

// Two exits leave the input row mixed: clearing closes both modes but keeps the field and its
// text; comparing hides the field but leaves the open take-over on, which then finds nothing valid.
TEST(Partie, KeepsTheInputRowMixedAfterClearingOrComparing) {
    Partie p = Neu();
    p.Beginnen();
    p.DokuTextKlicken();
    p.VariableEintippen();
    p.Tippen("a");
    EXPECT_TRUE(p.Loeschen());
    EXPECT_TRUE(p.Zeigen().feldSichtbar);
    EXPECT_EQ(p.Zeigen().feldText, "a");
    EXPECT_FALSE(p.Zeigen().aktionen[1]);
    EXPECT_EQ(p.VariableEintippen(), Eingabefolge::Geoeffnet);
    EXPECT_EQ(p.Zeigen().feldText, "");

    p.Vergleichen();
    EXPECT_FALSE(p.Zeigen().feldSichtbar);
    EXPECT_EQ(p.Zeigen().meldung, "");
    EXPECT_TRUE(p.Zeigen().aktionen[1]);
    EXPECT_TRUE(p.Aktion(1));
    EXPECT_EQ(p.Zeigen().meldung, "Unzulässige Eingabe!");
    EXPECT_EQ(Slots(p), " |  | ");
}

// Plays the cheapest build of the task in play by keys as the keyboard rule decides them, and
// compares with Enter; exchanges, which have no letter, are clicked.
void SpielenMitTasten(Partie& p, Tastenregel& regel) {
    Element fokus = Element::Fenster;
    const auto druecken = [&](Tastendruck d) {
        const Tastenwirkung w = regel.Druecken(p.Zeigen(), {.fokus = fokus}, d);
        regel.Loslassen(d);
        if (w.wirkung == Wirkung::Klicken || w.wirkung == Wirkung::Waehlen) {
            if (w.wirkung == Wirkung::Waehlen) {
                fokus = w.ziel;
            }
            const bool oeffnet =
                (w.ziel == Element::VarB || w.ziel == Element::ZahlB) && !p.Zeigen().feldSichtbar;
            p.Klicken(w.ziel);
            if (oeffnet && p.Zeigen().feldSichtbar) {
                fokus = Element::EingabeE;
            }
        }
        // A control that is disabled or hidden hands the focus back to the window.
        if (!p.Zeigen().Frei(fokus)) {
            fokus = Element::Fenster;
        }
        return w;
    };
    const auto buchstabe = [](char c) {
        return Tastendruck{.taste = Taste::Buchstabe, .zeichen = c, .alt = true};
    };
    const Tastendruck enter{.taste = Taste::Enter, .zeichen = 13};
    const auto plan = BauplanFinden(p.Zeigen().aufgabe);
    ASSERT_TRUE(plan) << p.Zeigen().aufgabe;
    static constexpr char Buchstaben[] = "G..SDPQO";
    for (const Schritt& s : *plan) {
        if (s.art == Aktion::VariableUebernehmen || s.art == Aktion::ZahlUebernehmen) {
            druecken(buchstabe(s.art == Aktion::VariableUebernehmen ? 'V' : 'Z'));
            ASSERT_EQ(fokus, Element::EingabeE);
            p.Tippen(s.operand);
            ASSERT_EQ(druecken(enter).wirkung, Wirkung::Klicken);
        } else if (IstTausch(s.art)) {
            ASSERT_TRUE(p.Aktion(static_cast<int>(s.art)));
        } else {
            ASSERT_EQ(druecken(buchstabe(Buchstaben[static_cast<int>(s.art)])).wirkung,
                      Wirkung::Waehlen);
        }
    }
    ASSERT_EQ(p.Stapel().Mem0.Text, p.Zeigen().aufgabe);
    ASSERT_EQ(druecken(enter), (Tastenwirkung{Wirkung::Klicken, Element::CheckBB}));
    ASSERT_EQ(p.Zeigen().signal, "ja!");
    if (!p.Zeigen().endeOffen) {
        ASSERT_EQ(druecken(enter), (Tastenwirkung{Wirkung::Klicken, Element::AufgabeBB}));
    }
}

// A whole game by keys: every task rebuilt exactly, levels rising with the points, until a level
// above 5 shows the end panel, where Enter reaches "Programm-Ende".
TEST(Partie, PlaysAWholeGameByKeysToTheEndPanel) {
    Partie p = Neu({});
    std::vector<Aufgabenstand> beendet;
    p.BeiAufgabenende([&beendet](const Aufgabenstand& s, std::optional<std::size_t> platz) {
        EXPECT_EQ(platz, std::nullopt);
        beendet.push_back(s);
    });
    Tastenregel regel;
    p.Beginnen();
    ASSERT_EQ(regel.Druecken(p.Zeigen(), {}, {.taste = Taste::Enter, .zeichen = 13}),
              (Tastenwirkung{Wirkung::Klicken, Element::DokuB}));
    p.DokuKnopf();
    int aufgaben = 0;
    int levelVorher = 1;
    while (!p.Zeigen().endeOffen && aufgaben < 60) {
        ++aufgaben;
        SCOPED_TRACE(p.Zeigen().aufgabe);
        SpielenMitTasten(p, regel);
        if (HasFatalFailure()) {
            return;
        }
        EXPECT_GE(p.Stand().Level, levelVorher);
        levelVorher = p.Stand().Level;
    }
    const Anzeige& a = p.Zeigen();
    ASSERT_TRUE(a.endeOffen);
    EXPECT_GE(p.Stand().Punkte, 231);
    EXPECT_EQ(a.level, "6");
    EXPECT_EQ(a.endeText, "\rPuh, es ist genug!\r\rIch gebs auf!\r\rDu hast mich geschafft!");
    EXPECT_FALSE(a.Knopf(Element::AufgabeBB).frei);
    EXPECT_FALSE(a.Knopf(Element::VarB).frei);
    EXPECT_EQ(Vorgabe(a), Element::EndeBB);
    EXPECT_FALSE(p.TippMoeglich());
    EXPECT_FALSE(p.ZeigenMoeglich());
    EXPECT_EQ(beendet.size(), static_cast<std::size_t>(aufgaben - 1));
    EXPECT_TRUE(p.Klicken(Element::EndeBB));
    EXPECT_TRUE(a.beendet);
    EXPECT_EQ(beendet.size(), static_cast<std::size_t>(aufgaben)); // the last task's row too
    EXPECT_EQ(beendet.back().richtig, true);
}

// A teacher's list is played in its order with its progress; after its last comparison "neue
// Aufgabe" stays off and the note says so, after a wrong answer's explanation.
TEST(Partie, PlaysATeachersListToItsEnd) {
    Partie p = Neu({});
    std::vector<std::optional<std::size_t>> plaetze;
    p.BeiAufgabenende([&plaetze](const Aufgabenstand&, std::optional<std::size_t> platz) {
        plaetze.push_back(platz);
    });
    p.AufgabenVorgeben({"a + b", "x * 12 - 7"});
    p.LevelVorgeben(4); // not for a list's tasks
    p.Beginnen();
    EXPECT_EQ(p.Zeigen().aufgabe, "a + b");
    EXPECT_EQ(p.Zeigen().liste, (Listenstand{1, 2}));
    EXPECT_EQ(p.Zeigen().punkte, "0");
    EXPECT_EQ(p.Zeigen().level, "1"); // the start level shows the score at once
    p.DokuTextKlicken();
    p.VariableEintippen();
    p.Tippen("a");
    p.VariableEintippen();
    p.VariableEintippen();
    p.Tippen("b");
    p.VariableEintippen();
    p.Aktion(3);
    p.Vergleichen();
    EXPECT_EQ(p.Zeigen().punkte, "8");
    EXPECT_TRUE(p.Zeigen().Knopf(Element::AufgabeBB).frei);
    EXPECT_EQ(p.Zeigen().hinweis, "");
    EXPECT_TRUE(p.NeueAufgabe());
    EXPECT_EQ(p.Zeigen().aufgabe, "x * 12 - 7");
    EXPECT_EQ(p.Zeigen().liste, (Listenstand{2, 2}));
    p.VariableEintippen();
    p.Tippen("x");
    p.VariableEintippen();
    p.Vergleichen();
    EXPECT_EQ(p.Zeigen().Knopf(Element::AufgabeBB), (Knopfstand{false, false}));
    EXPECT_EQ(p.Zeigen().hinweis,
              Erklaeren("x * 12 - 7", "x")->satz + " Das war die letzte Aufgabe der Liste.");
    EXPECT_EQ(Vorgabe(p.Zeigen()), Element::DokuB);
    EXPECT_FALSE(p.NeueAufgabe());
    EXPECT_EQ(plaetze, (std::vector<std::optional<std::size_t>>{0, 1}));

    // A list opened in play starts from its first task at once.
    p.DokuKnopf();
    p.DokuKnopf();
    ASSERT_TRUE(p.ListeSpielen({"c : d"}));
    EXPECT_EQ(p.Zeigen().aufgabe, "c : d");
    EXPECT_EQ(p.Zeigen().liste, (Listenstand{1, 1}));
    EXPECT_EQ(Vorgabe(p.Zeigen()), Element::VarB);
}

// A list left off goes on at its next task with the points it had, before the game begins and
// when opened in play; the level follows the points.
TEST(Partie, GoesOnWithAListWhereItStopped) {
    for (const bool imSpiel : {false, true}) {
        SCOPED_TRACE(imSpiel ? "in play" : "before the start");
        Partie p = Neu({});
        if (imSpiel) {
            p.AufgabenVorgeben({"x"});
            p.Beginnen();
            p.DokuTextKlicken();
            p.Fortsetzen(2, 90);
            ASSERT_TRUE(p.ListeSpielen({"a + b", "c - d", "e * f"}));
        } else {
            p.Fortsetzen(2, 90);
            p.AufgabenVorgeben({"a + b", "c - d", "e * f"});
            p.Beginnen();
        }
        EXPECT_EQ(p.Zeigen().aufgabe, "e * f");
        EXPECT_EQ(p.Zeigen().liste, (Listenstand{3, 3}));
        EXPECT_EQ(p.Zeigen().punkte, "90");
        EXPECT_EQ(p.Zeigen().level, std::to_string(LevelAus(90)));
    }
}

} // namespace
} // namespace quirlan
