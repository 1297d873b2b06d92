#include "bauplan/Tipp.h"

#include "Referenzsuche.h"

#include "game/AufgabeErzeugen.h"
#include "game/Zufall.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace quirlan {
namespace {

// As the window offers "Letzte Aktion widerrufen".
bool Widerrufbar(const TermStapel& s) {
    const bool voll = !s.Mem0.IsEmpty() || !s.Mem1.IsEmpty() || !s.Mem2.IsEmpty();
    return voll && s.Undo != std::array{s.Mem0, s.Mem1, s.Mem2};
}

// The way's first step, as the window runs it.
void Gehen(TermStapel& stapel, const Weg& weg) {
    if (weg.widerrufen) {
        stapel.Zuruecknehmen();
    } else {
        Ausfuehren(stapel, weg.plan.front());
    }
}

TermStapel Nach(std::initializer_list<Schritt> schritte) {
    TermStapel stapel;
    for (const Schritt& s : schritte) {
        Ausfuehren(stapel, s);
    }
    return stapel;
}

Schritt Var(const char* name) {
    return {Aktion::VariableUebernehmen, name};
}

// The way from slots that hold useful, misplaced or useless terms, and from a finished term.
TEST(WegZurAufgabe, StartsFromWhateverTheSlotsHold) {
    struct Fall {
        const char* name;
        const char* aufgabe;
        TermStapel stapel;
        bool widerrufen;
        Bauplan plan;
    };
    const Fall faelle[] = {
        {"the task is built", "a + b", Nach({Var("a"), Var("b"), {Aktion::Summe, {}}}), false, {}},
        {"a term on top buries the parts",
         "a + b",
         Nach({Var("a"), Var("b"), Var("q")}),
         true,
         {{Aktion::Summe, {}}}},
        {"a part is built",
         "( a + b ) * c",
         Nach({Var("a"), Var("b"), {Aktion::Summe, {}}}),
         false,
         {Var("c"), {Aktion::Produkt, {}}}},
        {"the parts lie the wrong way round",
         "a - b",
         Nach({Var("b"), Var("a")}),
         false,
         {Var("b"), {Aktion::Differenz, {}}}},
        {"nothing of the task",
         "a + b",
         Nach({Var("q"), Var("r")}),
         false,
         {Var("a"), Var("b"), {Aktion::Summe, {}}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto weg = WegZurAufgabe(f.aufgabe, f.stapel, Widerrufbar(f.stapel));
        ASSERT_TRUE(weg.has_value());
        EXPECT_EQ(weg->widerrufen, f.widerrufen);
        EXPECT_EQ(weg->plan, f.plan);
        EXPECT_EQ(weg->aktionen, static_cast<int>(f.plan.size()) + (f.widerrufen ? 1 : 0));
    }
    EXPECT_FALSE(WegZurAufgabe("a + ( b )", {}, false).has_value());
}

TermStapel Slots(const char* term, const char* speicher1, const char* speicher2) {
    TermStapel stapel;
    const auto slot = [](const char* text) {
        const std::string t = text;
        if (t.empty()) {
            return Slot{};
        }
        // The mark of the outermost operation, as the core writes it.
        return Nachspielen(*BauplanFinden(t)).Mem0;
    };
    stapel.Mem0 = slot(term);
    stapel.Mem1 = slot(speicher1);
    stapel.Mem2 = slot(speicher2);
    stapel.Undo = {stapel.Mem0, stapel.Mem1, stapel.Mem2};
    return stapel;
}

// "v0 - ( v1 - ( … - ( v23 - v24 ) ) )" with the given number of operations, from operand ab on.
std::string Rechtsgeschachtelt(int operationen, int ab = 0) {
    const auto v = [](int i) {
        return "v" + std::to_string(i);
    };
    std::string text = v(operationen - 1) + " - " + v(operationen);
    for (int i = operationen - 2; i >= ab; --i) {
        text = v(i) + " - ( " + text + " )";
    }
    return text;
}

// From slots holding parts of the task the way is the cheapest: parts nested in other slots' parts
// count once, and long texts are not given up for a build from the empty stack.
TEST(WegZurAufgabe, IsTheCheapestFromPartsInAnySlots) {
    struct Fall {
        const char* name;
        std::string aufgabe;
        TermStapel stapel;
        int tausche;
        int aktionen;
    };
    const Fall faelle[] = {
        {"an exchange brings the parts in order", "s - f : i : ( -b ) - 95 * q ^ ( -h )",
         Slots("h", "s - f : i : ( -b )", "95 * q ^ ( -h )"), 1, 2},
        {"a part inside another slot's part counts once", "-( ( -x ) - ( b + c ) * ( d + e ) )",
         Slots("x", "", "( -x ) - ( b + c ) * ( d + e )"), 1, 2},
        {"three quarters of a long chain built", Rechtsgeschachtelt(24),
         Slots(Rechtsgeschachtelt(24, 6).c_str(), "", ""), 3, 15},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto weg = WegZurAufgabe(f.aufgabe, f.stapel, false);
        ASSERT_TRUE(weg.has_value());
        EXPECT_EQ(std::pair(weg->tausche, weg->aktionen), std::pair(f.tausche, f.aktionen));
        TermStapel stapel = f.stapel;
        for (const Schritt& s : weg->plan) {
            Ausfuehren(stapel, s);
        }
        EXPECT_EQ(stapel.Mem0.Text, f.aufgabe);
    }
}

// Some points, as a pupil past the first task has.
constexpr int EinigePunkte = 1;

// A few actions that the window offers, at random: operands of the task and others, negations,
// operations, exchanges, undo and clearing.
TermStapel Zufallsstand(const std::string& aufgabe, SaatZufall& zufall) {
    std::vector<std::string> operanden{"q", "7"};
    std::string teil;
    for (const char c : aufgabe + " ") {
        if (c == ' ' || c == '(' || c == ')' || (c == '-' && teil.empty())) {
            if (!teil.empty() && Eintippen(teil)) {
                operanden.push_back(teil);
            }
            teil.clear();
        } else {
            teil += c;
        }
    }
    TermStapel stapel;
    const int aktionen = 1 + zufall.Zufall(6);
    for (int i = 0; i < aktionen; ++i) {
        const bool voll0 = !stapel.Mem0.IsEmpty();
        const bool voll1 = !stapel.Mem1.IsEmpty();
        switch (zufall.Zufall(6)) {
        case 0:
        case 1:
            stapel.Uebernehmen(operanden[static_cast<std::size_t>(
                zufall.Zufall(static_cast<int>(operanden.size())))]);
            break;
        case 2:
            if (voll0 && voll1) {
                stapel.Verknuepfen(static_cast<Rechenart>(zufall.Zufall(5)));
            } else if (voll0) {
                stapel.Gegenzahl();
            }
            break;
        case 3:
            if (voll0 || voll1) {
                stapel.Tauschen(static_cast<Paar>(zufall.Zufall(3)));
            }
            break;
        case 4:
            if (Widerrufbar(stapel)) {
                stapel.Zuruecknehmen();
            }
            break;
        default:
            if (zufall.Zufall(3) == 0) {
                stapel.Leeren();
            }
            break;
        }
    }
    return stapel;
}

// From random stacks on the way to generated tasks of every level, following the first step of
// each way again and again ends with the task, in exactly as many steps and exchanges as the
// cheapest way that a plain search finds from that stack.
TEST(WegZurAufgabe, FollowedStepByStepIsTheCheapestWay) {
    SaatZufall zufall(99);
    TermStapel erzeuger;
    for (int level = 1; level <= 5; ++level) {
        int geprueft = 0;
        while (geprueft < 12) {
            Spiel spiel{EinigePunkte, level, {}};
            AufgabeErzeugen(spiel, erzeuger, zufall);
            if (spiel.Aufgabe.size() > 25) {
                continue; // the plain search would take long
            }
            ++geprueft;
            TermStapel stapel = Zufallsstand(spiel.Aufgabe, zufall);
            SCOPED_TRACE(spiel.Aufgabe + " from [" + stapel.Mem0.Text + " | " + stapel.Mem1.Text +
                         " | " + stapel.Mem2.Text + "]");
            const auto cheapest = KostenDurchSuche(spiel.Aufgabe, stapel);
            ASSERT_TRUE(cheapest.has_value());
            int tausche = 0;
            int schritte = 0;
            for (;;) {
                const auto weg = WegZurAufgabe(spiel.Aufgabe, stapel, Widerrufbar(stapel));
                ASSERT_TRUE(weg.has_value());
                if (schritte == 0) {
                    EXPECT_EQ(std::pair(weg->tausche, weg->aktionen), *cheapest);
                }
                if (!weg->widerrufen && weg->plan.empty()) {
                    break;
                }
                tausche += !weg->widerrufen && IstTausch(weg->plan.front().art) ? 1 : 0;
                Gehen(stapel, *weg);
                ASSERT_LE(++schritte, cheapest->second);
            }
            EXPECT_EQ(stapel.Mem0.Text, spiel.Aufgabe);
            EXPECT_EQ(std::pair(tausche, schritte), *cheapest);
        }
    }
}

// A term of random shape with up to this many operations, negations included, as the core writes
// it.
Slot Zufallsterm(int operationen, SaatZufall& zufall) {
    if (operationen == 0) {
        return {std::string(1, static_cast<char>('a' + zufall.Zufall(4))), Marke::Leer};
    }
    TermStapel st;
    if (zufall.Zufall(6) == 0) {
        st.Mem0 = Zufallsterm(operationen - 1, zufall);
        st.Gegenzahl();
        return st.Mem0;
    }
    const int links = zufall.Zufall(operationen);
    st.Mem1 = Zufallsterm(links, zufall);
    st.Mem0 = Zufallsterm(operationen - 1 - links, zufall);
    st.Verknuepfen(static_cast<Rechenart>(zufall.Zufall(5)));
    return st.Mem0;
}

// From stacks part of the way along a cheapest build of terms of random shape (many need
// exchanges), then moved on by a few random actions, undo among them, the way costs exactly what
// a plain search finds.
TEST(WegZurAufgabe, MatchesThePlainSearchFromBuiltParts) {
    SaatZufall zufall(7);
    int geprueft = 0;
    while (geprueft < 150) {
        const std::string aufgabe = Zufallsterm(2 + zufall.Zufall(4), zufall).Text;
        const auto plan = BauplanFinden(aufgabe);
        if (!plan || aufgabe.size() > 30) {
            continue;
        }
        ++geprueft;
        TermStapel stapel;
        const int gebaut = zufall.Zufall(static_cast<int>(plan->size()));
        for (int i = 0; i < gebaut; ++i) {
            Ausfuehren(stapel, (*plan)[static_cast<std::size_t>(i)]);
        }
        TermStapel weiter = Zufallsstand(aufgabe, zufall);
        if (zufall.Zufall(2) == 0) {
            // A few more random actions on top of the built parts.
            for (const Slot& s : {weiter.Mem2, weiter.Mem1, weiter.Mem0}) {
                if (!s.IsEmpty()) {
                    stapel.Uebernehmen(s.Text);
                    stapel.Mem0 = s;
                }
            }
        }
        SCOPED_TRACE(aufgabe + " from [" + stapel.Mem0.Text + " | " + stapel.Mem1.Text + " | " +
                     stapel.Mem2.Text + "]");
        const auto weg = WegZurAufgabe(aufgabe, stapel, Widerrufbar(stapel));
        ASSERT_TRUE(weg.has_value());
        EXPECT_EQ(std::pair(weg->tausche, weg->aktionen), KostenDurchSuche(aufgabe, stapel));
    }
}

// Among the cheapest ways the tip keeps the parts the pupil built; where every cheapest way
// pushes one off, the way names its slot.
TEST(WegZurAufgabe, NamesBuiltPartsThatEveryCheapestWayDrops) {
    struct Fall {
        const char* name;
        const char* aufgabe;
        TermStapel stapel;
        std::vector<int> verdraengt;
    };
    const Fall faelle[] = {
        {"the part is needed on the left, and keeping it costs an exchange",
         "e - ( -m ) * 5",
         Slots("x", "-b", "( -m ) * 5"),
         {2}},
        {"the part is used", "( -m ) * 5 + e", Slots("e", "( -m ) * 5", ""), {}},
        {"an unused part stays where a push does not reach it",
         "a * b + c",
         Slots("b", "a", "( -m ) * 5"),
         {}},
        {"a single operand is no built part", "a + b", Slots("a", "x", "b"), {}},
        {"a negated operand is a built part: it took a negation",
         "x + ( -b )",
         Slots("z", "y", "-b"),
         {2}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto weg = WegZurAufgabe(f.aufgabe, f.stapel, false);
        ASSERT_TRUE(weg.has_value());
        EXPECT_EQ(weg->verdraengt, f.verdraengt);
        EXPECT_EQ(std::pair(weg->tausche, weg->aktionen), KostenDurchSuche(f.aufgabe, f.stapel));
    }
}

// The last action is named by what it did, with the terms it took, as undo would take it back.
TEST(LetzteAktionVon, NamesWhatTheLastActionDid) {
    struct Fall {
        const char* name;
        TermStapel stapel;
        std::optional<LetzteAktion> letzte;
    };
    const auto nach = [](std::initializer_list<Schritt> schritte, auto&& dann) {
        TermStapel stapel = Nach(schritte);
        dann(stapel);
        return stapel;
    };
    const Fall faelle[] = {
        {"a join",
         nach({Var("m"), Var("f")}, [](TermStapel& s) { s.Verknuepfen(Rechenart::Produkt); }),
         LetzteAktion{Letzte::Verbunden, Rechenart::Produkt, {}, "m", "f"}},
        {"a negation", nach({Var("m"), Var("f")}, [](TermStapel& s) { s.Gegenzahl(); }),
         LetzteAktion{Letzte::Gegenzahl, {}, {}, "f", {}}},
        {"an exchange",
         nach({Var("m"), Var("f")}, [](TermStapel& s) { s.Tauschen(Paar::Mem0Mem1); }),
         LetzteAktion{Letzte::Getauscht, {}, Paar::Mem0Mem1, {}, {}}},
        {"a take-over that pushes a term off",
         nach({Var("a"), Var("b"), Var("c")}, [](TermStapel& s) { s.Uebernehmen("d"); }),
         LetzteAktion{Letzte::Uebernommen, {}, {}, "d", "a"}},
        {"clearing", nach({Var("a")}, [](TermStapel& s) { s.Leeren(); }), LetzteAktion{}},
        {"nothing since undo", nach({Var("a"), Var("b")}, [](TermStapel& s) { s.Zuruecknehmen(); }),
         std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto letzte = LetzteAktionVon(f.stapel);
        ASSERT_EQ(letzte.has_value(), f.letzte.has_value());
        if (letzte) {
            EXPECT_EQ(letzte->art, f.letzte->art);
            EXPECT_EQ(letzte->rechenart, f.letzte->rechenart);
            EXPECT_EQ(letzte->paar, f.letzte->paar);
            EXPECT_EQ(letzte->links, f.letzte->links);
            EXPECT_EQ(letzte->rechts, f.letzte->rechts);
        }
    }
}

} // namespace
} // namespace quirlan
