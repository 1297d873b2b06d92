#include "term/Aufbau.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace quirlan {
namespace {

// Every join in square brackets, operands as their stretch of the text says: "[n + [v + u]]".
std::string Form(std::string_view text, const Aufbau& a, int k) {
    const Aufbau::Teil& t = a.teile[static_cast<std::size_t>(k)];
    switch (t.art) {
    case Aufbau::Art::Operand:
        return std::string(text.substr(t.von, t.bis - t.von));
    case Aufbau::Art::Gegenzahl:
        return "-" + Form(text, a, t.links);
    case Aufbau::Art::Verknuepfung:
        return "[" + Form(text, a, t.links) + std::string(Verbinder(t.rechenart)) +
               Form(text, a, t.rechts) + "]";
    }
    return {};
}

// Whether each part's stretches are where the text writes it: a join is its left part, the
// joiner and its right part; brackets stand only where the stretch with them says.
bool Stimmig(std::string_view text, const Aufbau& a) {
    for (const Aufbau::Teil& t : a.teile) {
        const std::string_view innen = text.substr(t.von, t.bis - t.von);
        const std::string_view aussen = text.substr(t.klammerVon, t.klammerBis - t.klammerVon);
        if (aussen != innen && aussen != "( " + std::string(innen) + " )") {
            return false;
        }
        if (t.art == Aufbau::Art::Verknuepfung) {
            const Aufbau::Teil& l = a.teile[static_cast<std::size_t>(t.links)];
            const Aufbau::Teil& r = a.teile[static_cast<std::size_t>(t.rechts)];
            if (l.klammerVon != t.von || r.klammerBis != t.bis ||
                text.substr(l.klammerBis, r.klammerVon - l.klammerBis) != Verbinder(t.rechenart)) {
                return false;
            }
        }
    }
    return true;
}

std::string Form(const AufbauStapel& s, int slot) {
    const Aufbau* a = s.AufbauVon(slot);
    const Slot& text = slot == 0 ? s.Mem0 : slot == 1 ? s.Mem1 : s.Mem2;
    if (a == nullptr) {
        return "?";
    }
    EXPECT_TRUE(Stimmig(text.Text, *a)) << text.Text;
    return Form(text.Text, *a, static_cast<int>(a->teile.size()) - 1);
}

// Runs actions written as letters: an operand, G for Gegenzahl, + - * : ^ for the joins.
void Spielen(AufbauStapel& s, std::initializer_list<const char*> schritte) {
    for (const std::string_view schritt : schritte) {
        if (schritt == "G") {
            s.Gegenzahl();
        } else if (schritt.size() == 1 &&
                   std::string_view("+-*:^").find(schritt) != std::string_view::npos) {
            const auto art = static_cast<Rechenart>(std::string_view("+-*:^").find(schritt));
            s.Verknuepfen(art);
        } else {
            s.Uebernehmen(std::string(schritt));
        }
    }
}

// Each slot keeps the structure its term was built with, also where another gives the same text.
TEST(Aufbau, KeepsTheStructureBuilt) {
    struct Fall {
        std::initializer_list<const char*> schritte;
        const char* text;
        const char* form;
    };
    const Fall faelle[] = {
        {{"n", "v", "u", "+", "+"}, "n + v + u", "[n + [v + u]]"},
        {{"n", "v", "+", "u", "+"}, "n + v + u", "[[n + v] + u]"},
        {{"a", "b", "c", ":", "*"}, "a * b : c", "[a * [b : c]]"},
        {{"a", "b", "*", "c", ":"}, "a * b : c", "[[a * b] : c]"},
        {{"3", "G", "7", "+", "5", "*"}, "( ( -3 ) + 7 ) * 5", "[[-3 + 7] * 5]"},
        {{"3", "G", "7", "5", "*", "+"}, "( -3 ) + 7 * 5", "[-3 + [7 * 5]]"},
        {{"a", "b", "c", "^", "^"}, "a ^ ( b ^ c )", "[a ^ [b ^ c]]"},
        {{"a", "b", "c", "+", "-"}, "a - ( b + c )", "[a - [b + c]]"},
        {{"x", "G", "G"}, "-( -x )", "--x"},
        {{"a", "b", "+", "G"}, "-( a + b )", "-[a + b]"},
        {{"a", "G", "b", "G", "*"}, "( -a ) * ( -b )", "[-a * -b]"},
        {{"m", "G", "f", ":"}, "( -m ) : f", "[-m : f]"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        AufbauStapel s;
        Spielen(s, f.schritte);
        EXPECT_EQ(s.Mem0.Text, f.text);
        EXPECT_EQ(Form(s, 0), f.form);
    }
}

// The texts and marks are exactly those of the plain stack.
TEST(Aufbau, TextsAsThePlainStack) {
    AufbauStapel s;
    TermStapel t;
    for (const char* o : {"a", "b", "c"}) {
        s.Uebernehmen(o);
        t.Uebernehmen(o);
    }
    s.Verknuepfen(Rechenart::Quotient);
    t.Verknuepfen(Rechenart::Quotient);
    s.Tauschen(Paar::Mem0Mem1);
    t.Tauschen(Paar::Mem0Mem1);
    s.Gegenzahl();
    t.Gegenzahl();
    EXPECT_EQ(static_cast<const TermStapel&>(s), t);
}

// Structures travel with their slots through pushes, exchanges, undo and clearing.
TEST(Aufbau, TravelsWithTheSlots) {
    AufbauStapel s;
    Spielen(s, {"n", "v", "u", "+"});
    EXPECT_EQ(Form(s, 0), "[v + u]");
    EXPECT_EQ(Form(s, 1), "n");
    s.Tauschen(Paar::Mem0Mem1);
    EXPECT_EQ(Form(s, 0), "n");
    EXPECT_EQ(Form(s, 1), "[v + u]");
    s.Zuruecknehmen();
    EXPECT_EQ(Form(s, 0), "[v + u]");
    s.Verknuepfen(Rechenart::Summe);
    EXPECT_EQ(Form(s, 0), "[n + [v + u]]");
    s.Leeren();
    EXPECT_EQ(s.AufbauVon(0), nullptr);
    s.Zuruecknehmen();
    EXPECT_EQ(Form(s, 0), "[n + [v + u]]");
    Spielen(s, {"a", "b"});
    EXPECT_EQ(Form(s, 2), "[n + [v + u]]");
    s.Uebernehmen("c"); // pushes it off
    EXPECT_EQ(Form(s, 2), "a");
}

// A text set through the plain stack has no structure here, nor has what is built on it.
TEST(Aufbau, UnknownWhereTheTextWasSetAroundIt) {
    AufbauStapel s;
    static_cast<TermStapel&>(s).Uebernehmen("a");
    EXPECT_EQ(s.AufbauVon(0), nullptr);
    s.Uebernehmen("b");
    EXPECT_EQ(Form(s, 0), "b");
    s.Verknuepfen(Rechenart::Summe);
    EXPECT_EQ(s.Mem0.Text, "a + b");
    EXPECT_EQ(s.AufbauVon(0), nullptr);
}

} // namespace
} // namespace quirlan
