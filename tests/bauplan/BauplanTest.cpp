#include "bauplan/Bauplan.h"

#include "Referenzsuche.h"

#include "game/AufgabeErzeugen.h"
#include "game/Zufall.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace quirlan {
namespace {

struct Fall {
    const char* aufgabe;
    int aktionen;
    int tausche;
};

void PruefeBauplan(const Fall& f) {
    SCOPED_TRACE(f.aufgabe);
    const auto plan = BauplanFinden(f.aufgabe);
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(Nachspielen(*plan).Mem0.Text, f.aufgabe);
    EXPECT_EQ(static_cast<int>(plan->size()), f.aktionen);
    EXPECT_EQ(AnzahlTausche(*plan), f.tausche);
}

// Every bracketing example is rebuilt from its text alone, with as many actions as its own build.
TEST(BauplanFinden, RebuildsTheBracketingExamples) {
    const Fall faelle[] = {
        {"a + b", 3, 0},           {"( ( -3 ) + 7 ) * 5", 6, 0},
        {"( -3 ) + 7 * 5", 6, 0},  {"a ^ b ^ c", 5, 0},
        {"a ^ ( b ^ c )", 5, 0},   {"a : ( b * c )", 5, 0},
        {"a * b : c", 5, 0},       {"a - ( b + c )", 5, 0},
        {"a + b - c", 5, 0},       {"a - b - c", 5, 0},
        {"( a + b ) ^ 2", 5, 0},   {"( a : b ) ^ c", 5, 0},
        {"( -a ) * ( -b )", 5, 0}, {"-( -x )", 3, 0},
        {"-( a + b )", 4, 0},
    };
    for (const Fall& f : faelle) {
        PruefeBauplan(f);
    }
}

// The generator's worked tasks; the power task needs its one exchange and no more.
TEST(BauplanFinden, RebuildsTheGeneratorsWorkedTasks) {
    const Fall faelle[] = {
        {"a + b * c", 5, 0},  {"( a + b ) * 5", 5, 0}, {"a + 5", 3, 0},         {"k + 57", 3, 0},
        {"( -3 ) * x", 4, 0}, {"( -k ) - 0", 4, 0},    {"a + b * c ^ d", 8, 1},
    };
    for (const Fall& f : faelle) {
        PruefeBauplan(f);
    }
}

// Texts beyond the generator: long chains, several readings, operands as the pupil may type them,
// and terms that need exchanges of every kind of depth.
TEST(BauplanFinden, RebuildsOtherBuildableTexts) {
    const Fall faelle[] = {
        {"x", 1, 0},
        {"-0", 2, 0},
        {"-( -( -x ) )", 4, 0},
        {"ab12 * 3,5 - 1.000 : Z", 7, 0},
        {"a + b + c + d + e + f + g + h + i", 17, 0},
        {"a * b : c * d : e", 9, 0},
        {"a ^ ( b ^ ( c ^ d ) )", 8, 1},
        {"( a + b ) * ( c + d )", 7, 0},
        {"a - ( b - ( c - d ) )", 8, 1},
        {"a + b * c ^ ( -d )", 9, 1},
        {"( a + b ) * ( c + d ) : ( ( e + f ) * ( g + h ) )", 17, 2},
        // Built right to left, a lands on top: one exchange with Speicher 2 puts all in order.
        {"a - ( b + c ) * d ^ ( e ^ f )", 12, 1},
    };
    for (const Fall& f : faelle) {
        PruefeBauplan(f);
    }
}

// Brackets, spaces and minus signs that no operation writes; and a term that needs four slots.
TEST(BauplanFinden, ReportsTextsThatNoBuildMakes) {
    const char* const faelle[] = {
        "",
        "a + ( b )",
        "( a + b )",
        "( a )",
        "a +  b",
        " a + b",
        "a + b ",
        "a+b",
        "a + b +",
        "+ a",
        "a b",
        "a - -b",
        "-( a )",
        "--a",
        "a * ( b * c )",
        "( a - b ) + c",
        "a ^ b ^ ( c )",
        "a + ( b + c",
        "a + b )",
        "a_b + c",
        "7a + 1",
        "a / b",
        "( a + b ) * ( c + d ) + ( e + f ) * ( g + h )",
    };
    for (const char* aufgabe : faelle) {
        SCOPED_TRACE(aufgabe);
        EXPECT_FALSE(BauplanFinden(aufgabe).has_value());
    }
}

// A plan's cost: exchanges, then actions.
std::pair<int, int> Kosten(const Bauplan& plan) {
    return {AnzahlTausche(plan), static_cast<int>(plan.size())};
}

// The planner's plans cost exactly what a plain search over the real stack finds cheapest.
TEST(BauplanFinden, CostsWhatAPlainSearchFinds) {
    const char* const faelle[] = {
        "a + b * c ^ d",
        "a - ( b - ( c - d ) )",
        "a * b : c",
        "( -a ) * ( -b )",
        "a : ( b * c ) ^ d",
        "a ^ ( b : c ) * d",
        "-( a + b ) * c",
        "a - b ^ ( -c )",
        "( a + b ) * ( c - d )",
        "a + a",
        "a : ( b : ( c : d ) )",
        "a ^ ( b * c ^ d )",
        "a - ( b + c ) * d ^ ( e ^ f )",
        // Generated at level 5, two exchanges.
        "b + 9 * p ^ i - t * u ^ c",
    };
    for (const char* aufgabe : faelle) {
        SCOPED_TRACE(aufgabe);
        const auto plan = BauplanFinden(aufgabe);
        const auto kosten = KostenDurchSuche(aufgabe);
        ASSERT_EQ(plan.has_value(), kosten.has_value());
        if (plan) {
            EXPECT_EQ(Kosten(*plan), *kosten);
        }
    }
}

// A term of random shape written by the core's own operations: operands from a small set, so
// that some repeat, the five operations, and negations here and there.
Slot ZufallsTerm(SaatZufall& zufall, int operanden) {
    Slot term;
    if (operanden == 1) {
        static const char* const namen[] = {"a", "b", "c", "x", "2", "10"};
        term = {namen[zufall.Zufall(6)], Marke::Leer};
    } else {
        const int links = 1 + zufall.Zufall(operanden - 1);
        TermStapel st;
        st.Mem1 = ZufallsTerm(zufall, links);
        st.Mem0 = ZufallsTerm(zufall, operanden - links);
        st.Verknuepfen(static_cast<Rechenart>(zufall.Zufall(5)));
        term = st.Mem0;
    }
    if (zufall.Zufall(6) == 0) {
        TermStapel st;
        st.Mem0 = term;
        st.Gegenzahl();
        term = st.Mem0;
    }
    return term;
}

// Terms of every shape up to six operands, many of them needing exchanges and some more than
// three slots, cost what the plain search finds.
TEST(Planen, CostsWhatAPlainSearchFindsForTermsOfAnyShape) {
    SaatZufall zufall(2024);
    int mitTausch = 0;
    for (int i = 0; i < 120; ++i) {
        const std::string text = ZufallsTerm(zufall, 2 + zufall.Zufall(5)).Text;
        SCOPED_TRACE(text);
        const auto plan = BauplanFinden(text);
        const auto kosten = KostenDurchSuche(text);
        ASSERT_EQ(plan.has_value(), kosten.has_value());
        if (plan) {
            EXPECT_EQ(Kosten(*plan), *kosten);
            mitTausch += AnzahlTausche(*plan) > 0 ? 1 : 0;
        }
    }
    EXPECT_GT(mitTausch, 10);
}

// Why a text has no build, found on the text alone and named for a teacher.
TEST(Planen, NamesWhyATextHasNoBuild) {
    struct Fall {
        const char* text;
        Befund befund;
        const char* grund;
    };
    const Fall faelle[] = {
        {"a + b", Befund::Baubar, "baubar"},
        {"", Befund::Fremd, "leerer Term"},
        {" a + b", Befund::Fremd, "Leerzeichen am Anfang"},
        {"a + b ", Befund::Fremd, "Leerzeichen am Ende"},
        {"a +  b", Befund::Fremd, "doppeltes Leerzeichen an Stelle 4"},
        {"a+b * c", Befund::Fremd, "„a+b“ an Stelle 1 ist keine Variable"},
        {"ä * x_1", Befund::Fremd, "„ä“ an Stelle 1"},
        {"a * x_1", Befund::Fremd, "„x_1“ an Stelle 5"},
        {"a + ( b - c", Befund::Ungepaart, "Klammer ohne Gegenstück an Stelle 5"},
        {"a + b ) * c", Befund::Ungepaart, "Klammer ohne Gegenstück an Stelle 7"},
        {"a + ( b )", Befund::Ungeschrieben,
         "so schreibt keine Aktion diesen Term; gebaut heißt "
         "er „a + b“"},
        {"a * ( b * c )", Befund::Ungeschrieben, "gebaut heißt er „a * b * c“"},
        {"( a - b ) + -c", Befund::Ungeschrieben, "gebaut heißt er „a - b + ( -c )“"},
        {"a + b +", Befund::Ungeschrieben, "so schreibt keine Aktion diesen Term"},
        {"( a + b ) * ( c + d ) + ( e + f ) * ( g + h )", Befund::ZuTief,
         "mehr als die drei Plätze"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        const Planung planung = Planen(f.text);
        EXPECT_EQ(planung.befund, f.befund);
        EXPECT_EQ(planung.plan.has_value(), f.befund == Befund::Baubar);
        EXPECT_NE(BefundText(planung, f.text).find(f.grund), std::string::npos)
            << BefundText(planung, f.text);
    }
}

std::string Kette(int operationen, std::string_view verbinder) {
    std::string text = "a";
    for (int i = 0; i < operationen; ++i) {
        text += verbinder;
        text += static_cast<char>('b' + i % 20);
    }
    return text;
}

std::string Wiederholt(std::string_view teil, int mal) {
    std::string text;
    for (int i = 0; i < mal; ++i) {
        text += teil;
    }
    return text;
}

// A term of 2^tiefe operands, sums in products in sums: from depth 4 on it needs more than three
// slots.
Slot Ausgewogen(int tiefe) {
    if (tiefe == 0) {
        return {"x", Marke::Leer};
    }
    TermStapel st;
    st.Mem1 = Ausgewogen(tiefe - 1);
    st.Mem0 = Ausgewogen(tiefe - 1);
    st.Verknuepfen(tiefe % 2 == 0 ? Rechenart::Produkt : Rechenart::Summe);
    return st.Mem0;
}

// Texts far beyond task size, which once took seconds, gigabytes or a crash: up to the limit they
// are planned exactly, beyond it they are too long at once; brackets that do not pair cost
// nothing. (Their speed is shown by the benchmark.)
TEST(Planen, AnswersLongTextsAtOnce) {
    std::string rechts = "x";
    for (int i = 0; i < 64; ++i) {
        TermStapel st;
        st.Mem1 = {std::string(1, static_cast<char>('a' + i % 20)), Marke::Leer};
        st.Mem0 = {rechts, i == 0 ? Marke::Leer : Marke::Differenz};
        st.Verknuepfen(Rechenart::Differenz);
        rechts = st.Mem0.Text;
    }
    const struct {
        std::string text;
        Befund befund;
    } faelle[] = {
        {Kette(HoechstensRechenschritte, " + "), Befund::Baubar},
        {Kette(HoechstensRechenschritte, " * "), Befund::Baubar},
        {Kette(64, " ^ "), Befund::Baubar},
        {rechts, Befund::Baubar},
        {Ausgewogen(6).Text, Befund::ZuTief},
        {Kette(HoechstensRechenschritte + 1, " + "), Befund::ZuLang},
        {Kette(1000, " + "), Befund::ZuLang},
        {Wiederholt("( a + b ) * ", 300) + "c", Befund::ZuLang},
        {Wiederholt("( ", 50000) + "a", Befund::ZuLang},
        {Wiederholt("( ", 2000) + "a", Befund::Ungepaart},
        {Wiederholt("( ", 2490) + "a" + Wiederholt(" )", 2490), Befund::Ungeschrieben},
        {Wiederholt("( ", 2490) + "a + b" + Wiederholt(" )", 2490), Befund::Ungeschrieben},
        {Wiederholt("a ", 4000) + "a", Befund::Ungeschrieben},
        {Wiederholt("a + ", 23170) + "a", Befund::ZuLang},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text.substr(0, 60));
        const Planung planung = Planen(f.text);
        ASSERT_EQ(planung.befund, f.befund);
        if (planung.plan) {
            EXPECT_EQ(Nachspielen(*planung.plan).Mem0.Text, f.text);
        }
    }
    const std::string lang = Wiederholt("a + ", 23170) + "a";
    EXPECT_EQ(BefundText(Planen(lang), lang), "zu lang: mehr als 10000 Zeichen");
    const std::string viele = Kette(1000, " + ");
    EXPECT_EQ(BefundText(Planen(viele), viele), "zu lang: mehr als 100 Rechenschritte");
}

// Some points, as a pupil past the first task has: the generator only looks at whether there are
// any.
constexpr int EinigePunkte = 1;

// Actions that every build of the text needs: one per operand, negation and operation.
int Grundaktionen(const std::string& aufgabe) {
    std::istringstream in(aufgabe);
    int n = 0;
    for (std::string t; in >> t;) {
        if (t.size() > 1 && t.front() == '-') {
            ++n; // the negation; the rest is an operand or an opening bracket
            t.erase(0, 1);
        }
        n += t != "(" && t != ")";
    }
    return n;
}

// Generated tasks small enough for the plain search cost exactly what it finds: the first ten
// of each level, and the first six that need an exchange.
TEST(GenerierteAufgaben, CostWhatAPlainSearchFinds) {
    SaatZufall zufall(7);
    TermStapel stapel;
    int jeLevel[6] = {};
    int mitTausch = 0;
    for (int i = 0; i < 50000 && mitTausch < 6; ++i) {
        const int level = 1 + i % 5;
        Spiel spiel{EinigePunkte, level, {}};
        AufgabeErzeugen(spiel, stapel, zufall);
        if (Grundaktionen(spiel.Aufgabe) > 9) {
            continue;
        }
        const auto plan = BauplanFinden(spiel.Aufgabe);
        ASSERT_TRUE(plan.has_value()) << spiel.Aufgabe;
        const bool tausch = AnzahlTausche(*plan) > 0;
        if (tausch ? mitTausch++ < 6 : jeLevel[level]++ < 10) {
            EXPECT_EQ(Kosten(*plan), KostenDurchSuche(spiel.Aufgabe)) << spiel.Aufgabe;
        }
    }
    EXPECT_EQ(mitTausch, 6);
}

// Every task the generator makes has a build that the real stack replays exactly, with no
// action beyond operands, negations, operations and its exchanges; below level 4 without an
// exchange. 20,000 tasks per level.
class GenerierteAufgabenJeLevel : public ::testing::TestWithParam<int> {};

TEST_P(GenerierteAufgabenJeLevel, AreBuildableOnTheThreeSlots) {
    const int level = GetParam();
    SaatZufall zufall(static_cast<std::uint32_t>(level));
    TermStapel stapel;
    int mitTausch = 0;
    for (int i = 0; i < 20000; ++i) {
        Spiel spiel{EinigePunkte, level, {}};
        AufgabeErzeugen(spiel, stapel, zufall);
        const auto plan = BauplanFinden(spiel.Aufgabe);
        ASSERT_TRUE(plan.has_value()) << spiel.Aufgabe;
        ASSERT_EQ(Nachspielen(*plan).Mem0.Text, spiel.Aufgabe);
        const int tausche = AnzahlTausche(*plan);
        ASSERT_EQ(static_cast<int>(plan->size()), Grundaktionen(spiel.Aufgabe) + tausche)
            << spiel.Aufgabe;
        if (level < 4) {
            ASSERT_EQ(tausche, 0) << spiel.Aufgabe;
        }
        mitTausch += tausche > 0 ? 1 : 0;
    }
    if (level >= 4) {
        EXPECT_GT(mitTausch, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Level, GenerierteAufgabenJeLevel, ::testing::Range(1, 6),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// The window's names of the steps, and the action numbers of its buttons.
TEST(Bauplan, NamesStepsAsTheWindowShowsThem) {
    struct Name {
        Aktion art;
        const char* operand;
        int nummer;
        std::vector<std::string> fenster;
    };
    const Name faelle[] = {
        {Aktion::VariableUebernehmen, "a", 1, {"Variable eintippen: a", "Variable übernehmen"}},
        {Aktion::ZahlUebernehmen, "57", 2, {"positive Zahl eintippen: 57", "Zahl übernehmen"}},
        {Aktion::Gegenzahl, "", 0, {"Gegenzahl"}},
        {Aktion::Summe, "", 3, {"Summe"}},
        {Aktion::Differenz, "", 4, {"Differenz"}},
        {Aktion::Produkt, "", 5, {"Produkt"}},
        {Aktion::Quotient, "", 6, {"Quotient"}},
        {Aktion::Potenz, "", 7, {"Potenz"}},
        {Aktion::TauschTermSpeicher1, "", 8, {"Term <-> Speicher 1"}},
        {Aktion::TauschSpeicher1Speicher2, "", 9, {"Speicher 1 <-> Speicher 2"}},
        {Aktion::TauschTermSpeicher2, "", 10, {"Term <-> Speicher 2"}},
    };
    for (const Name& f : faelle) {
        SCOPED_TRACE(f.fenster.front());
        EXPECT_EQ(static_cast<int>(f.art), f.nummer);
        EXPECT_EQ(Fensterschritte({f.art, f.operand}), f.fenster);
    }
    EXPECT_EQ(Bezeichnung({Aktion::VariableUebernehmen, "x"}),
              "Variable eintippen: x, Variable übernehmen");
    EXPECT_EQ(Bezeichnung({Aktion::Summe, {}}), "Summe");
}

// A typed operand is taken over as a variable or a number, or not at all, as the window checks.
TEST(Bauplan, TypesOperandsAsTheWindowAcceptsThem) {
    const std::pair<const char*, std::optional<Aktion>> faelle[] = {
        {"a", Aktion::VariableUebernehmen},
        {"ab12", Aktion::VariableUebernehmen},
        {"X", Aktion::VariableUebernehmen},
        {"007", Aktion::ZahlUebernehmen},
        {"3,5", Aktion::ZahlUebernehmen},
        {"2..,", Aktion::ZahlUebernehmen},
        {"", std::nullopt},
        {"1a", std::nullopt},
        {"a b", std::nullopt},
        {"-3", std::nullopt},
        {",5", std::nullopt},
        {"a_b", std::nullopt},
    };
    for (const auto& [text, art] : faelle) {
        SCOPED_TRACE(text);
        const auto schritt = Eintippen(text);
        ASSERT_EQ(schritt.has_value(), art.has_value());
        if (schritt) {
            EXPECT_EQ(schritt->art, *art);
            EXPECT_EQ(schritt->operand, text);
        }
    }
}

} // namespace
} // namespace quirlan
