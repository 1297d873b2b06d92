// Compares the two readings from the top down and names the first place where they part.
#include "Unterschied.h"

#include "BauplanText.h"
#include "BauplanZerlegung.h"
#include "Termlesen.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace quirlan {
namespace {

using Art = Lesung::Art;

// A part quoted; a long one only by its beginning, so that a pasted term keeps the note short.
std::string Zitat(std::string_view text) {
    constexpr std::size_t Hoechstens = 40;
    return "„" +
           (text.size() <= Hoechstens ? std::string(text)
                                      : std::string(text.substr(0, Hoechstens)) + " …") +
           "“";
}

std::string MitArtikel(Rechenart art) {
    switch (art) {
    case Rechenart::Summe:
        return "eine Summe";
    case Rechenart::Differenz:
        return "eine Differenz";
    case Rechenart::Produkt:
        return "ein Produkt";
    case Rechenart::Quotient:
        return "ein Quotient";
    case Rechenart::Potenz:
        return "eine Potenz";
    }
    return {};
}

// One term of a reading, with the reading it belongs to.
struct Teil {
    const Lesung* l;
    int k;

    const Lesung::Knoten& operator*() const { return (*l)[k]; }
    const Lesung::Knoten* operator->() const { return &(*l)[k]; }
    Teil Links() const { return {l, (*l)[k].links}; }
    Teil Rechts() const { return {l, (*l)[k].rechts}; }
};

bool Gleich(Teil a, Teil b) {
    if (a->art != b->art) {
        return false;
    }
    switch (a->art) {
    case Art::Operand:
        return a->text == b->text;
    case Art::Gegenzahl:
        return Gleich(a.Links(), b.Links());
    case Art::Verknuepfung:
        return a->rechenart == b->rechenart && Gleich(a.Links(), b.Links()) &&
               Gleich(a.Rechts(), b.Rechts());
    }
    return false;
}

// A term read flat: its operands and operators in order, without brackets and negations, and the
// stretches of that sequence that its operations and negations cover.
struct Flach {
    std::vector<std::string_view> folge;
    std::vector<std::pair<std::pair<int, int>, int>> verknuepfungen; // stretch, node
    std::vector<std::pair<std::pair<int, int>, int>> negationen;

    void Lesen(Teil t) {
        const int beginn = static_cast<int>(folge.size());
        switch (t->art) {
        case Art::Operand:
            folge.push_back(t->text);
            return;
        case Art::Gegenzahl:
            Lesen(t.Links());
            negationen.push_back({{beginn, static_cast<int>(folge.size())}, t.k});
            return;
        case Art::Verknuepfung:
            Lesen(t.Links());
            folge.push_back(Verbinder(t->rechenart));
            Lesen(t.Rechts());
            verknuepfungen.push_back({{beginn, static_cast<int>(folge.size())}, t.k});
            return;
        }
    }
};

// The innermost of a's stretches that b lacks, leftmost first; -1 for none. A stretch that a has
// more often than b (a doubled negation) counts as lacking, by its outermost node.
int Erstes(const std::vector<std::pair<std::pair<int, int>, int>>& a,
           const std::vector<std::pair<std::pair<int, int>, int>>& b) {
    int beste = -1;
    std::pair<int, int> besteStrecke;
    const auto laenge = [](std::pair<int, int> s) {
        return s.second - s.first;
    };
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto& [strecke, knoten] = a[i];
        const auto gleich = [&](const auto& e) {
            return e.first == strecke;
        };
        // Parts come before wholes, so the later of equal stretches is the outer one.
        const auto inA =
            std::count_if(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(i) + 1, gleich);
        const auto inB = std::count_if(b.begin(), b.end(), gleich);
        if (inA > inB && (beste < 0 || std::pair(laenge(strecke), strecke.first) <=
                                           std::pair(laenge(besteStrecke), besteStrecke.first))) {
            beste = knoten;
            besteStrecke = strecke;
        }
    }
    return beste;
}

// Same operands and operators in the same order, grouped or negated otherwise.
std::optional<std::string> Anders(Teil t, Teil p) {
    Flach ft;
    Flach fp;
    ft.Lesen(t);
    fp.Lesen(p);
    if (ft.folge != fp.folge) {
        return std::nullopt;
    }
    const int gruppeT = Erstes(ft.verknuepfungen, fp.verknuepfungen);
    const int gruppeP = Erstes(fp.verknuepfungen, ft.verknuepfungen);
    if (gruppeT >= 0 && gruppeP >= 0) {
        return "Es wird anders zusammengefasst: In der Aufgabe wird zuerst " +
               Zitat((*t.l)[gruppeT].text) + " gebildet, in deinem Term zuerst " +
               Zitat((*p.l)[gruppeP].text) + ".";
    }
    const int minusT = Erstes(ft.negationen, fp.negationen);
    const int minusP = Erstes(fp.negationen, ft.negationen);
    const auto negiert = [](Teil n) {
        return Zitat(n.Links()->text);
    };
    if (minusT >= 0 && minusP >= 0) {
        return "Die Gegenzahl gehört zu einem anderen Teil: In der Aufgabe zu " +
               negiert({t.l, minusT}) + ", in deinem Term zu " + negiert({p.l, minusP}) + ".";
    }
    if (minusT >= 0) {
        return "In der Aufgabe steht die Gegenzahl " + Zitat((*t.l)[minusT].text) +
               ", in deinem Term nur " + negiert({t.l, minusT}) + ".";
    }
    if (minusP >= 0) {
        return "In deinem Term steht die Gegenzahl " + Zitat((*p.l)[minusP].text) +
               ", in der Aufgabe nur " + negiert({p.l, minusP}) + ".";
    }
    return std::nullopt;
}

std::string Erste(Teil t, Teil p) {
    if (Gleich(t, p)) {
        return {};
    }
    const Rechenart art = t->rechenart;
    if (t->art == Art::Verknuepfung && p->art == Art::Verknuepfung && art == p->rechenart &&
        (art == Rechenart::Summe || art == Rechenart::Produkt) && Gleich(t.Links(), p.Rechts()) &&
        Gleich(t.Rechts(), p.Links())) {
        return std::string(art == Rechenart::Summe ? "In der Summe" : "Im Produkt") +
               " stehen die beiden Teile vertauscht: " + Zitat(p->text) +
               " hat zwar denselben Wert wie " + Zitat(t->text) + ", ist aber nicht derselbe Term.";
    }
    if (auto anders = Anders(t, p)) {
        return *anders;
    }
    if (t->art == Art::Operand && p->art == Art::Operand) {
        return "In der Aufgabe steht " + std::string(t->text) + ", in deinem Term " +
               std::string(p->text) + ".";
    }
    if (t->art == Art::Verknuepfung && p->art == Art::Verknuepfung) {
        if (art != p->rechenart) {
            return "An dieser Stelle steht in der Aufgabe " + MitArtikel(art) + " " +
                   Zitat(t->text) + ", in deinem Term " + MitArtikel(p->rechenart) + " " +
                   Zitat(p->text) + ".";
        }
        std::string links = Erste(t.Links(), p.Links());
        return links.empty() ? Erste(t.Rechts(), p.Rechts()) : links;
    }
    if (t->art == Art::Gegenzahl && p->art == Art::Gegenzahl) {
        return Erste(t.Links(), p.Links());
    }
    if (t->art == Art::Gegenzahl && Gleich(t.Links(), p)) {
        return "In der Aufgabe steht die Gegenzahl " + Zitat(t->text) + ", in deinem Term nur " +
               Zitat(p->text) + ".";
    }
    if (p->art == Art::Gegenzahl && Gleich(t, p.Links())) {
        return "In deinem Term steht die Gegenzahl " + Zitat(p->text) + ", in der Aufgabe nur " +
               Zitat(t->text) + ".";
    }
    return "An dieser Stelle steht in der Aufgabe " + Zitat(t->text) + ", in deinem Term " +
           Zitat(p->text) + ".";
}

// Where the term stands in the task, by any of the structures the planner finds for the task's
// text, with the brackets the task sets around it: characters [von, bis), or nullopt.
std::optional<std::pair<std::size_t, std::size_t>> Fundstelle(std::string_view aufgabe,
                                                              std::string_view term) {
    const auto gegliedert = bauplan::Gliederung::Aus(aufgabe);
    const auto* g = std::get_if<bauplan::Gliederung>(&gegliedert);
    if (g == nullptr) {
        return std::nullopt;
    }
    bauplan::Zerlegung z(*g);
    z.Aufbauen();
    for (const bauplan::Knoten& k : z.Knotenliste()) {
        if (k.noetig && z.Text(k) == term) {
            const bool geklammert = g->Klammerpaar(k.von - 1, k.bis);
            const int von = geklammert ? k.von - 1 : k.von;
            const int bis = geklammert ? k.bis + 1 : k.bis;
            return std::pair{(*g)[von].von, (*g)[bis - 1].bis};
        }
    }
    return std::nullopt;
}

// What the task has around its part [von, bis): "„5 -“ davor und „* x“ dahinter".
std::string Fehlendes(std::string_view aufgabe, std::pair<std::size_t, std::size_t> teil) {
    const auto ohneRand = [](std::string_view t) {
        while (!t.empty() && t.front() == ' ') {
            t.remove_prefix(1);
        }
        while (!t.empty() && t.back() == ' ') {
            t.remove_suffix(1);
        }
        return t;
    };
    const std::string_view davor = ohneRand(aufgabe.substr(0, teil.first));
    const std::string_view dahinter = ohneRand(aufgabe.substr(teil.second));
    if (davor == "-" && dahinter.empty()) {
        return "die Gegenzahl davon";
    }
    std::string fehlt;
    if (!davor.empty()) {
        fehlt = Zitat(davor) + " davor";
    }
    if (!dahinter.empty()) {
        fehlt += (fehlt.empty() ? "" : " und ") + Zitat(dahinter) + " dahinter";
    }
    return fehlt;
}

// The node of the reading that is the same term as t, or -1.
int Finden(const Lesung& in, Teil t) {
    for (int k = 0; k < static_cast<int>(in.knoten.size()); ++k) {
        if (Gleich({&in, k}, t)) {
            return k;
        }
    }
    return -1;
}

} // namespace

std::string Unterschied(std::string_view aufgabe, std::string_view term) {
    if (aufgabe == term) {
        return {};
    }
    if (term.empty()) {
        return "Im Term (Arbeitsfeld) steht noch nichts. Gebaut werden soll " + Zitat(aufgabe) +
               ".";
    }
    const auto t = Lesen(aufgabe); // within the planner's limits, so its table is quick
    const auto p = Lesen(term);
    if (const auto teil = t ? Fundstelle(aufgabe, term) : std::nullopt) {
        return "Dein Term " + Zitat(term) + " ist erst ein Teil der Aufgabe. Es fehlt noch " +
               Fehlendes(aufgabe, *teil) + ".";
    }
    if (!t || !p) {
        return "Dein Term " + Zitat(term) + " ist nicht die Aufgabe.";
    }
    const Teil ganz{&*p, p->wurzel};
    const bool nurNegiert = ganz->art == Art::Gegenzahl && Gleich(ganz.Links(), {&*t, t->wurzel});
    if (!nurNegiert && Finden(*p, {&*t, t->wurzel}) >= 0) {
        return "In deinem Term steckt die Aufgabe " + Zitat(aufgabe) +
               ", aber er hat noch mehr: " + Zitat(term) + ".";
    }
    return Erste({&*t, t->wurzel}, ganz);
}

// Placeholder until the comparison reports its kind and places itself.
std::optional<Erklaerung> Erklaeren(std::string_view aufgabe, std::string_view term) {
    std::string satz = Unterschied(aufgabe, term);
    if (satz.empty()) {
        return std::nullopt;
    }
    return Erklaerung{Unterschiedsart::Operand, {}, {}, std::move(satz)};
}

std::string_view ArtName(Unterschiedsart art) {
    switch (art) {
    case Unterschiedsart::Leer:
        return "leer";
    case Unterschiedsart::Teil:
        return "teil";
    case Unterschiedsart::Mehr:
        return "mehr";
    case Unterschiedsart::Operand:
        return "operand";
    case Unterschiedsart::Rechenart:
        return "rechenart";
    case Unterschiedsart::Vertauscht:
        return "vertauscht";
    case Unterschiedsart::Gruppierung:
        return "gruppierung";
    case Unterschiedsart::Gegenzahl:
        return "gegenzahl";
    }
    return {};
}

} // namespace quirlan
