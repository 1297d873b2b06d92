#include "term/TermStapel.h"

#include <gtest/gtest.h>

#include <functional>

namespace quirlan {
namespace {

TermStapel Gestapelt(std::initializer_list<const char*> operanden) {
    TermStapel s;
    for (const char* o : operanden) {
        s.Uebernehmen(o);
    }
    return s;
}

// A push moves every entry one slot down; the fourth entry falls off.
TEST(TermStapel, PushDropsTheFourthEntry) {
    const TermStapel s = Gestapelt({"a", "b", "c", "d"});
    EXPECT_EQ(s.Mem0, (Slot{"d", ' '}));
    EXPECT_EQ(s.Mem1, (Slot{"c", ' '}));
    EXPECT_EQ(s.Mem2, (Slot{"b", ' '}));
}

// Operands are taken exactly as typed, without trimming or case change.
TEST(TermStapel, PushKeepsTextExactly) {
    const TermStapel s = Gestapelt({" A b ", "007"});
    EXPECT_EQ(s.Mem1.Text, " A b ");
    EXPECT_EQ(s.Mem0.Text, "007");
}

// Marks travel together with their texts.
TEST(TermStapel, MarksTravelWithTexts) {
    TermStapel s = Gestapelt({"x"});
    s.Gegenzahl();
    s.Uebernehmen("y");
    EXPECT_EQ(s.Mem1, (Slot{"-x", 'm'}));
    EXPECT_EQ(s.Mem0, (Slot{"y", ' '}));

    s.Tauschen(Paar::Mem0Mem1);
    EXPECT_EQ(s.Mem0, (Slot{"-x", 'm'}));
    EXPECT_EQ(s.Mem1, (Slot{"y", ' '}));
}

// Each pair exchanges exactly its two slots; an empty slot moves like any other.
TEST(TermStapel, ExchangesEachPair) {
    struct Fall {
        Paar paar;
        const char* mem0;
        const char* mem1;
        const char* mem2;
    };
    for (const Fall& f : {Fall{Paar::Mem0Mem1, "b", "c", "a"}, Fall{Paar::Mem1Mem2, "c", "a", "b"},
                          Fall{Paar::Mem0Mem2, "a", "b", "c"}}) {
        TermStapel s = Gestapelt({"a", "b", "c"});
        s.Tauschen(f.paar);
        EXPECT_EQ(s.Mem0.Text, f.mem0);
        EXPECT_EQ(s.Mem1.Text, f.mem1);
        EXPECT_EQ(s.Mem2.Text, f.mem2);
    }

    TermStapel s = Gestapelt({"a"});
    s.Tauschen(Paar::Mem0Mem1);
    EXPECT_TRUE(s.Mem0.IsEmpty());
    EXPECT_EQ(s.Mem0.Op, ' ');
    EXPECT_EQ(s.Mem1.Text, "a");
}

// Undo returns to the state before the latest action, one level deep, and repeats the same.
TEST(TermStapel, UndoIsOneLevelDeepAndIdempotent) {
    TermStapel s = Gestapelt({"a", "b"});
    const TermStapel vorher = s;
    s.Uebernehmen("c");
    s.Zuruecknehmen();
    EXPECT_EQ(s.Mem0, vorher.Mem0);
    EXPECT_EQ(s.Mem1, vorher.Mem1);
    EXPECT_EQ(s.Mem2, vorher.Mem2);
    s.Zuruecknehmen();
    EXPECT_EQ(s.Mem0, vorher.Mem0);
    EXPECT_EQ(s.Mem1, vorher.Mem1);
    EXPECT_EQ(s.Mem2, vorher.Mem2);
}

// Every slot-changing action snapshots first, so undo reverts any of them.
TEST(TermStapel, UndoRevertsEveryKindOfAction) {
    TermStapel basis = Gestapelt({"x", "a", "b"});
    basis.Gegenzahl();
    const std::function<void(TermStapel&)> aktionen[] = {
        [](TermStapel& s) { s.Uebernehmen("q"); },
        [](TermStapel& s) { s.Gegenzahl(); },
        [](TermStapel& s) { s.Verknuepfen(Rechenart::Quotient); },
        [](TermStapel& s) { s.Tauschen(Paar::Mem0Mem2); },
        [](TermStapel& s) { s.Leeren(); },
    };
    for (const auto& aktion : aktionen) {
        TermStapel s = basis;
        aktion(s);
        s.Zuruecknehmen();
        EXPECT_EQ(s.Mem0, basis.Mem0);
        EXPECT_EQ(s.Mem1, basis.Mem1);
        EXPECT_EQ(s.Mem2, basis.Mem2);
    }
}

// Clearing empties all slots with blank marks; undo brings them back with their marks.
TEST(TermStapel, ClearThenUndo) {
    TermStapel s = Gestapelt({"a", "b"});
    s.Verknuepfen(Rechenart::Produkt);
    s.Uebernehmen("c");
    const TermStapel voll = s;
    s.Leeren();
    EXPECT_EQ(s.Mem0, Slot{});
    EXPECT_EQ(s.Mem1, Slot{});
    EXPECT_EQ(s.Mem2, Slot{});
    s.Zuruecknehmen();
    EXPECT_EQ(s.Mem0, voll.Mem0);
    EXPECT_EQ(s.Mem1, (Slot{"a * b", '*'}));
}

} // namespace
} // namespace quirlan
