#include "game/AufgabeErzeugen.h"

#include "FolgeZufall.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace quirlan {
namespace {

using Folge = std::vector<Ziehung>;

// Draws for a letter operand ('a' + index) without negation.
Folge Buchstabe(int index) {
    return {{3, 1}, {26, index}, {7, 1}};
}
// Draws for a number operand without negation.
Folge Zahl(int wert) {
    return {{3, 0}, {100, wert}, {7, 1}};
}

Folge operator+(Folge a, const Folge& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Fall {
    const char* name;
    int level;
    int punkte;
    Folge draws;
    const char* aufgabe;
};

// Fixed draws fully determine the task, asked for in exactly this order and with these ranges.
TEST(AufgabeErzeugen, WorkedDrawSequences) {
    const Fall faelle[] = {
        {"level 2, a + b * c", 2, 5,
         Buchstabe(0) + Folge{{3, 1}, {2, 0}} + Buchstabe(1) + Folge{{17, 0}} + Buchstabe(2) +
             Folge{{17, 8}},
         "a + b * c"},
        {"level 2, number on the right brackets the chain", 2, 5,
         Buchstabe(0) + Folge{{3, 1}, {2, 0}} + Buchstabe(1) + Folge{{17, 0}} + Zahl(5) +
             Folge{{17, 8}},
         "( a + b ) * 5"},
        {"level 4, power", 4, 90,
         Buchstabe(0) + Folge{{3, 0}, {4, 2}} + Buchstabe(1) + Folge{{17, 0}} + Buchstabe(2) +
             Folge{{17, 8}} + Buchstabe(3) + Folge{{17, 16}},
         "a + b * c ^ d"},
        {"level 1, a + 5", 1, 5, Buchstabe(0) + Folge{{3, 0}, {1, 0}} + Zahl(5) + Folge{{17, 2}},
         "a + 5"},
        {"no points: one operation although the draws ask for three", 2, 0,
         Buchstabe(0) + Folge{{3, 1}, {2, 1}} + Buchstabe(1) + Folge{{17, 9}}, "a * b"},
        {"draw 16 below level 4 is a quotient", 3, 50,
         Buchstabe(0) + Folge{{3, 0}, {3, 0}} + Buchstabe(1) + Folge{{17, 16}}, "a : b"},
        {"l and o are drawn again; negation after the push", 1, 5,
         Folge{{3, 1}, {26, 11}, {26, 14}, {26, 10}, {7, 0}} + Folge{{3, 0}, {1, 0}} + Zahl(0) +
             Folge{{17, 4}},
         "( -k ) - 0"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        FolgeZufall zufall(f.draws);
        Spiel spiel{f.punkte, f.level, {}};
        TermStapel stapel;
        AufgabeErzeugen(spiel, stapel, zufall);
        EXPECT_EQ(spiel.Aufgabe, f.aufgabe);
        EXPECT_TRUE(zufall.AllesGezogen());
        EXPECT_EQ(stapel.Mem0, Slot{});
        EXPECT_EQ(stapel.Mem1, Slot{});
        EXPECT_EQ(stapel.Mem2, Slot{});
    }
}

// The mark is blanked before a letter only: a number keeps the chain's mark.
TEST(AufgabeErzeugen, BlanksMarkOnlyBeforeALetter) {
    TermStapel stapel;
    stapel.Uebernehmen("x");
    stapel.Uebernehmen("y");
    stapel.Verknuepfen(Rechenart::Summe);

    TermStapel mitZahl = stapel;
    FolgeZufall zahl(Zahl(7));
    ZufallsOperand(mitZahl, zahl);
    EXPECT_EQ(mitZahl.Mem1, (Slot{"x + y", '+'}));

    TermStapel mitBuchstabe = stapel;
    FolgeZufall buchstabe(Buchstabe(2));
    ZufallsOperand(mitBuchstabe, buchstabe);
    EXPECT_EQ(mitBuchstabe.Mem1, (Slot{"x + y", ' '}));
    EXPECT_EQ(mitBuchstabe.Mem0, (Slot{"c", ' '}));
}

// What the pupil left on the stack is pushed under the chain and never reaches the task.
TEST(AufgabeErzeugen, LeftoversDoNotReachTheTask) {
    FolgeZufall zufall(Buchstabe(0) + Folge{{3, 0}, {1, 0}} + Zahl(5) + Folge{{17, 2}});
    Spiel spiel{5, 1, {}};
    TermStapel stapel;
    stapel.Uebernehmen("p");
    stapel.Uebernehmen("q");
    AufgabeErzeugen(spiel, stapel, zufall);
    EXPECT_EQ(spiel.Aufgabe, "a + 5");
    EXPECT_EQ(stapel.Mem0, Slot{});
}

// Counts operations and checks operand tokens of a task text.
struct Gestalt {
    int operationen = 0;
    bool potenz = false;
    bool lOderO = false;
};

Gestalt Vermessen(const std::string& aufgabe) {
    Gestalt g;
    std::istringstream in(aufgabe);
    for (std::string t; in >> t;) {
        if (t == "+" || t == "-" || t == "*" || t == ":" || t == "^") {
            ++g.operationen;
            g.potenz = g.potenz || t == "^";
        }
    }
    g.lOderO = aufgabe.find_first_of("lo") != std::string::npos;
    return g;
}

// A source that checks every draw's range and answers from a seeded generator.
class PruefZufall final : public Zufallsquelle {
public:
    explicit PruefZufall(unsigned seed) : gen_(seed) {}
    int Zufall(int n) override {
        EXPECT_GE(n, 1);
        return gen_.Zufall(n);
    }

private:
    SaatZufall gen_;
};

// Over many seeds: sizes within 1..Level+1 (1 at zero points), no l or o, powers only from
// level 4, and the stack empty afterwards.
TEST(AufgabeErzeugen, PropertiesOverManySeeds) {
    for (int level = 1; level <= 5; ++level) {
        for (const int punkte : {0, 30}) {
            bool potenzGesehen = false;
            for (unsigned seed = 0; seed < 2000; ++seed) {
                PruefZufall zufall(seed);
                Spiel spiel{punkte, level, {}};
                TermStapel stapel;
                AufgabeErzeugen(spiel, stapel, zufall);
                const Gestalt g = Vermessen(spiel.Aufgabe);
                SCOPED_TRACE(spiel.Aufgabe);
                if (punkte == 0) {
                    ASSERT_EQ(g.operationen, 1);
                } else {
                    ASSERT_GE(g.operationen, 1);
                    ASSERT_LE(g.operationen, level + 1);
                }
                ASSERT_FALSE(g.lOderO);
                ASSERT_TRUE(level >= 4 || !g.potenz);
                potenzGesehen = potenzGesehen || g.potenz;
                ASSERT_TRUE(stapel.Mem0.IsEmpty() && stapel.Mem1.IsEmpty() &&
                            stapel.Mem2.IsEmpty());
            }
            if (level >= 4 && punkte > 0) {
                EXPECT_TRUE(potenzGesehen);
            }
        }
    }
}

// Records the draws the generator makes.
class MitschreibZufall final : public Zufallsquelle {
public:
    explicit MitschreibZufall(unsigned seed) : gen_(seed) {}
    int Zufall(int n) override {
        const int r = gen_.Zufall(n);
        gezogen.push_back({n, r});
        return r;
    }
    std::vector<Ziehung> gezogen;

private:
    SaatZufall gen_;
};

// The draws are the only randomness: replaying them on a fresh stack gives the same task again.
TEST(AufgabeErzeugen, SameDrawsGiveTheSameTask) {
    for (unsigned seed = 0; seed < 500; ++seed) {
        MitschreibZufall erst(seed);
        Spiel spiel{40, 4, {}};
        TermStapel stapel;
        AufgabeErzeugen(spiel, stapel, erst);

        FolgeZufall nochmal(erst.gezogen);
        Spiel wieder{40, 4, {}};
        TermStapel frisch;
        AufgabeErzeugen(wieder, frisch, nochmal);
        ASSERT_EQ(wieder.Aufgabe, spiel.Aufgabe);
    }
}

} // namespace
} // namespace quirlan
