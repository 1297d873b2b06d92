#include "baum/Baum.h"
#include "baum/BaumSvg.h"
#include "texte/Texte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace quirlan;

namespace {

// "Summe 0-5 (Variable a 0-1, Zahl 3 4-5)", done parts with a "*".
std::string Form(const Baum& baum, int k = 0) {
    const Baum::Knoten& n = baum.knoten[static_cast<std::size_t>(k)];
    std::string s = n.name + (n.erledigt ? "*" : "") + ' ' + std::to_string(n.stelle.von) + '-' +
                    std::to_string(n.stelle.bis);
    if (!n.kinder.empty()) {
        s += " (";
        for (std::size_t i = 0; i < n.kinder.size(); ++i) {
            s += (i > 0 ? ", " : "") + Form(baum, n.kinder[i]);
        }
        s += ')';
    }
    return s;
}

std::size_t Anzahl(const std::string& text, const std::string& teil) {
    std::size_t n = 0;
    for (auto i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) {
        ++n;
    }
    return n;
}

// A text with n operations of ASCII length about 4 n: "a1 + a2 + ..." nested by brackets.
std::string Lang(int n) {
    std::string text = "a";
    for (int i = 0; i < n; ++i) {
        text = i % 2 == 0 ? text + " * b" + std::to_string(i) : "( " + text + " ) - c";
    }
    return text;
}

// A full tree of sums, rows deep: "( a + a ) + ( a + a )" for 2.
std::string Voll(int ebenen) {
    return ebenen == 0 ? "a" : "( " + Voll(ebenen - 1) + " ) + ( " + Voll(ebenen - 1) + " )";
}

std::size_t Auslassungen(const Baum& baum) {
    return static_cast<std::size_t>(std::count_if(baum.knoten.begin(), baum.knoten.end(),
                                                  [](const auto& k) { return k.name == "…"; }));
}

} // namespace

// A term reads into its tree: names, children in order, stretches without brackets.
TEST(Baum, LiestTermAlsBaum) {
    const struct {
        const char* text;
        const char* baum;
    } faelle[] = {
        {"a", "Variable a 0-1"},
        {"3,5", "Zahl 3,5 0-3"},
        {"a + 3", "Summe 0-5 (Variable a 0-1, Zahl 3 4-5)"},
        {"( -b ) - 29", "Differenz 0-11 (Gegenzahl 2-4 (Variable b 3-4), Zahl 29 9-11)"},
        {"a - b - c",
         "Differenz 0-9 (Differenz 0-5 (Variable a 0-1, Variable b 4-5), Variable c 8-9)"},
        {"a - ( b - c )",
         "Differenz 0-13 (Variable a 0-1, Differenz 6-11 (Variable b 6-7, Variable c 10-11))"},
        {"a + b * c", "Summe 0-9 (Variable a 0-1, Produkt 4-9 (Variable b 4-5, Variable c 8-9))"},
        {"x : y ^ 2", "Quotient 0-9 (Variable x 0-1, Potenz 4-9 (Variable y 4-5, Zahl 2 8-9))"},
        {"-( a * b )", "Gegenzahl 0-10 (Produkt 3-8 (Variable a 3-4, Variable b 7-8))"},
        {"a ^ b ^ c", "Potenz 0-9 (Potenz 0-5 (Variable a 0-1, Variable b 4-5), Variable c 8-9)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.text);
        EXPECT_EQ(Form(BaumAus(fall.text)), fall.baum);
    }
}

// Parts a slot holds, by structure, are done in the task's tree, and only those.
TEST(Baum, GebauteTeileSindErledigt) {
    const struct {
        const char* aufgabe;
        std::vector<GebauterTerm> gebaute;
        const char* baum;
    } faelle[] = {
        {"a + b * c",
         {},
         "Summe 0-9 (Variable a 0-1, Produkt 4-9 (Variable b 4-5, Variable c 8-9))"},
        {"a + b * c",
         {"b * c", "a"},
         "Summe 0-9 (Variable a* 0-1, Produkt* 4-9 (Variable b* 4-5, Variable c* 8-9))"},
        {"a + b * c",
         {"c * b"},
         "Summe 0-9 (Variable a 0-1, Produkt 4-9 (Variable b* 4-5, Variable c* 8-9))"},
        {"a + b * c",
         {"( b * c ) - d"},
         "Summe 0-9 (Variable a 0-1, Produkt* 4-9 (Variable b* 4-5, Variable c* 8-9))"},
        {"( -b ) - 29",
         {"29 - ( -b )"},
         "Differenz 0-11 (Gegenzahl* 2-4 (Variable b* 3-4), Zahl 29* 9-11)"},
        {"a - b", {"a - b"}, "Differenz* 0-5 (Variable a* 0-1, Variable b* 4-5)"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.aufgabe);
        EXPECT_EQ(Form(BaumAus(fall.aufgabe, fall.gebaute)), fall.baum);
    }
}

// A slot's tree is the structure it was built with, where the text alone would read another; the
// task's parts are done by that structure.
TEST(Baum, GebauterTermAlsBaum) {
    AufbauStapel rechts;
    for (const char* o : {"n", "v", "u"}) {
        rechts.Uebernehmen(o);
    }
    rechts.Verknuepfen(Rechenart::Summe);
    rechts.Verknuepfen(Rechenart::Summe);
    AufbauStapel links;
    links.Uebernehmen("n");
    links.Uebernehmen("v");
    links.Verknuepfen(Rechenart::Summe);
    links.Uebernehmen("u");
    links.Verknuepfen(Rechenart::Summe);
    const GebauterTerm n_vu{rechts.Mem0.Text, rechts.AufbauVon(0)};
    const GebauterTerm nv_u{links.Mem0.Text, links.AufbauVon(0)};

    EXPECT_EQ(Form(BaumGebaut(n_vu)),
              "Summe 0-9 (Variable n 0-1, Summe 4-9 (Variable v 4-5, Variable u 8-9))");
    EXPECT_EQ(Form(BaumGebaut(nv_u)),
              "Summe 0-9 (Summe 0-5 (Variable n 0-1, Variable v 4-5), Variable u 8-9)");
    EXPECT_EQ(Form(BaumGebaut({"n + v + u"})), Form(BaumGebaut(nv_u)));
    EXPECT_EQ(Form(BaumAus("n + v + u", {n_vu})),
              "Summe 0-9 (Summe 0-5 (Variable n* 0-1, Variable v* 4-5), Variable u* 8-9)");
    EXPECT_EQ(Form(BaumAus("n + v + u", {nv_u})),
              "Summe* 0-9 (Summe* 0-5 (Variable n* 0-1, Variable v* 4-5), Variable u* 8-9)");

    EXPECT_TRUE(AndersGebaut("n + v + u", n_vu));
    EXPECT_FALSE(AndersGebaut("n + v + u", nv_u));
    EXPECT_FALSE(AndersGebaut("n + v + u", {"n + v + u"}));
    EXPECT_FALSE(AndersGebaut("n + v - u", n_vu));
}

// Each node lies one row below its parent and over the middle of its children; leaves take
// columns from the left, one each.
TEST(Baum, LageFolgtDemBaum) {
    for (const std::string& text :
         {std::string("( -b ) - 29"), std::string("a + b * c ^ 2 - d"), Lang(60)}) {
        SCOPED_TRACE(text);
        const Baum baum = BaumAus(text);
        double naechsteSpalte = 0.5;
        for (const Baum::Knoten& k : baum.knoten) {
            if (k.kinder.empty()) {
                continue;
            }
            const auto& erstes = baum.knoten[static_cast<std::size_t>(k.kinder.front())];
            const auto& letztes = baum.knoten[static_cast<std::size_t>(k.kinder.back())];
            EXPECT_DOUBLE_EQ(k.x, (erstes.x + letztes.x) / 2);
            for (const int kind : k.kinder) {
                EXPECT_EQ(baum.knoten[static_cast<std::size_t>(kind)].ebene, k.ebene + 1);
            }
        }
        // In the order the nodes come (each before its children, left before right), leaves go
        // left to right.
        for (const Baum::Knoten& k : baum.knoten) {
            if (k.kinder.empty()) {
                EXPECT_DOUBLE_EQ(k.x, naechsteSpalte);
                naechsteSpalte += 1;
            }
        }
        EXPECT_DOUBLE_EQ(baum.spalten, naechsteSpalte - 0.5);
    }
}

// A large term is drawn with its upper levels, within the bounds on nodes and rows, and one "…"
// per part left out; a term past the reader's limits is one "…".
TEST(Baum, GrosserTermWirdGekuerzt) {
    for (const std::string& text : {Lang(100), Voll(6)}) {
        SCOPED_TRACE(text);
        const Baum baum = BaumAus(text);
        EXPECT_GT(Auslassungen(baum), 0U);
        EXPECT_LE(baum.knoten.size() - Auslassungen(baum), HoechstensKnoten);
        EXPECT_LE(baum.ebenen, HoechstensEbenen + 1);
        for (const Baum::Knoten& k : baum.knoten) {
            EXPECT_TRUE(k.ebene < HoechstensEbenen || k.name == "…") << k.name;
        }
        EXPECT_EQ(baum.knoten[0].stelle, (Stelle{0, text.size()}));
    }
    // A wide tree meets the node bound first, above the row bound; a small one is whole.
    const Baum breit = BaumAus(Voll(6));
    EXPECT_TRUE(std::any_of(breit.knoten.begin(), breit.knoten.end(), [](const auto& k) {
        return k.name == "…" && k.ebene < HoechstensEbenen;
    }));
    EXPECT_EQ(Auslassungen(BaumAus(Voll(4))), 0U);

    const std::string riesig(1 << 20, 'a');
    EXPECT_EQ(Form(BaumAus(riesig)), "… 0-1048576");
    EXPECT_TRUE(BaumAus("").Leer());
}

// A place finds its node, or the "…" that holds it; an empty place finds none.
TEST(Baum, StelleFindetKnoten) {
    const Baum baum = BaumAus("( -b ) - 29");
    EXPECT_EQ(baum.knoten[static_cast<std::size_t>(KnotenAn(baum, {2, 4}))].name, "Gegenzahl");
    EXPECT_EQ(baum.knoten[static_cast<std::size_t>(KnotenAn(baum, {9, 11}))].name, "Zahl 29");
    EXPECT_EQ(KnotenAn(baum, {0, 6}), -1); // with the brackets: not a stretch of the tree
    EXPECT_EQ(KnotenAn(baum, {3, 3}), -1);

    const std::string text = Lang(100);
    const Baum gross = BaumAus(text);
    const std::size_t tief = text.find("b0");
    const int k = KnotenAn(gross, {tief, tief + 3});
    ASSERT_GE(k, 0);
    EXPECT_EQ(gross.knoten[static_cast<std::size_t>(k)].name, "…");
}

// The SVG draws a box per node, an edge per child, done parts filled.
TEST(Baum, SvgZeichnetKnotenUndKanten) {
    const std::string svg = BaumSvg(BaumAus("a + b * c", {"b * c"}));
    EXPECT_EQ(svg.rfind("<svg ", 0), 0U);
    EXPECT_EQ(Anzahl(svg, "<rect "), 5U);
    EXPECT_EQ(Anzahl(svg, "<line "), 4U);
    EXPECT_EQ(Anzahl(svg, "fill=\"#ccc\""), 3U);
    EXPECT_NE(svg.find(">Produkt</text>"), std::string::npos);
    EXPECT_NE(svg.find(">a</text>"), std::string::npos);
}

// A page colours the done boxes and the marked one by their classes; the marked one is outlined
// thick also on paper.
TEST(Baum, SvgNenntErledigteUndMarkierteKnoten) {
    const Baum baum = BaumAus("a + b * c", {"b * c"});
    const int b = KnotenAn(baum, {4, 5});
    ASSERT_GE(b, 0);
    const std::string svg = BaumSvg(baum, b);
    EXPECT_EQ(Anzahl(svg, "class=\"erledigt\""), 2U);
    EXPECT_EQ(Anzahl(svg, "class=\"erledigt markiert\" stroke-width=\"3\""), 1U);
    EXPECT_EQ(Anzahl(svg, "markiert"), 1U);
    EXPECT_EQ(Anzahl(BaumSvg(baum), "markiert"), 0U);
}

// The tree names its nodes, and the SVG draws the operations, in the language in use.
TEST(Baum, NenntKnotenInDerSprache) {
    UebersetzerSetzen(
        [](const char*, const char* deutsch) { return "‹" + std::string(deutsch) + "›"; });
    const Baum baum = BaumAus("-a + 3");
    const std::string svg = BaumSvg(baum);
    UebersetzerSetzen(nullptr);
    EXPECT_EQ(Form(baum), "‹Summe› 0-6 (‹Gegenzahl› 0-2 (‹Variable a› 1-2), ‹Zahl 3› 5-6)");
    EXPECT_NE(svg.find(">‹Summe›</text>"), std::string::npos);
}
