// Compares the two readings from the top down and names the first place where they part.
#include "Unterschied.h"

#include "BauplanText.h"
#include "BauplanZerlegung.h"
#include "Termlesen.h"
#include "Zitat.h"

#include "texte/Texte.h"
#include "wert/Wert.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace quirlan {
namespace {

using Art = Lesung::Art;

// How a sentence names an operation, in the order of Rechenart; translated where used.
struct Woerter {
    const char* mitArtikel; // "eine Summe %1", the operation with its part quoted
    const char* darin;      // "In der Summe"
};
constexpr Woerter Namen[] = {
    {QUIRLAN_TEXT("Unterschied", "eine Summe %1"), QUIRLAN_TEXT("Unterschied", "In der Summe")},
    {QUIRLAN_TEXT("Unterschied", "eine Differenz %1"),
     QUIRLAN_TEXT("Unterschied", "In der Differenz")},
    {QUIRLAN_TEXT("Unterschied", "ein Produkt %1"), QUIRLAN_TEXT("Unterschied", "Im Produkt")},
    {QUIRLAN_TEXT("Unterschied", "ein Quotient %1"), QUIRLAN_TEXT("Unterschied", "Im Quotienten")},
    {QUIRLAN_TEXT("Unterschied", "eine Potenz %1"), QUIRLAN_TEXT("Unterschied", "In der Potenz")},
};
const Woerter& Worte(Rechenart art) {
    return Namen[static_cast<std::size_t>(art)];
}

// The operation with its part quoted: "eine Summe „a + b“".
std::string MitArtikel(Rechenart art, std::string_view text) {
    return Einsetzen(Uebersetzt("Unterschied", Worte(art).mitArtikel), {Zitat(text)});
}

// The difference found, its places as views into the task's and the term's text.
struct Befund {
    Unterschiedsart art;
    std::string_view inAufgabe;
    std::string_view imTerm;
    std::string satz;
};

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

// Whether the swapped part has the value of the task's. Always for sums and products; for
// differences, quotients and powers the value check decides, also of parts with variables.
bool GleicherWertVertauscht(Teil t, Teil p) {
    const Rechenart art = t->rechenart;
    return art == Rechenart::Summe || art == Rechenart::Produkt || GleicherWert(t->text, p->text);
}

std::string Vertauscht(Teil t, Teil p) {
    const Rechenart art = t->rechenart;
    const std::string satz =
        GleicherWertVertauscht(t, p)
            ? Uebersetzt("Unterschied", "%1 stehen die beiden Teile vertauscht: %2 hat zwar "
                                        "denselben Wert wie %3, ist aber nicht derselbe Term.")
            : Uebersetzt(
                  "Unterschied",
                  "%1 stehen die beiden Teile vertauscht: %2 hat einen anderen Wert als %3.");
    return Einsetzen(satz,
                     {Uebersetzt("Unterschied", Worte(art).darin), Zitat(p->text), Zitat(t->text)});
}

using Strecke = std::pair<int, int>;

// A term read flat: its operands and operators in order, without brackets and negations, and the
// stretches of that sequence that its operations and negations cover.
struct Flach {
    std::vector<std::string_view> folge;
    std::vector<std::pair<Strecke, int>> verknuepfungen; // stretch, node
    std::vector<std::pair<Strecke, int>> negationen;
    std::vector<std::pair<Strecke, int>> alle; // every node, parts before wholes

    void Lesen(Teil t) {
        const int beginn = static_cast<int>(folge.size());
        switch (t->art) {
        case Art::Operand:
            folge.push_back(t->text);
            break;
        case Art::Gegenzahl:
            Lesen(t.Links());
            negationen.push_back({{beginn, static_cast<int>(folge.size())}, t.k});
            break;
        case Art::Verknuepfung:
            Lesen(t.Links());
            folge.push_back(Verbinder(t->rechenart));
            Lesen(t.Rechts());
            verknuepfungen.push_back({{beginn, static_cast<int>(folge.size())}, t.k});
            break;
        }
        alle.push_back({{beginn, static_cast<int>(folge.size())}, t.k});
    }

    // The outermost node over the stretch, or -1.
    int Aussen(Strecke s) const {
        const auto n =
            std::find_if(alle.rbegin(), alle.rend(), [&](const auto& e) { return e.first == s; });
        return n == alle.rend() ? -1 : n->second;
    }
};

// The innermost of a's stretches that b lacks, leftmost first: its node, or -1 for none. A stretch
// that a has more often than b (a doubled negation) counts as lacking, by its outermost node.
std::pair<Strecke, int> Erstes(const std::vector<std::pair<Strecke, int>>& a,
                               const std::vector<std::pair<Strecke, int>>& b) {
    std::pair<Strecke, int> beste{{}, -1};
    const auto laenge = [](Strecke s) {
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
        const Strecke& b0 = beste.first;
        if (inA > inB && (beste.second < 0 || std::pair(laenge(strecke), strecke.first) <=
                                                  std::pair(laenge(b0), b0.first))) {
            beste = a[i];
        }
    }
    return beste;
}

// Same operands and operators in the same order, grouped or negated otherwise.
std::optional<Befund> Anders(Teil t, Teil p) {
    Flach ft;
    Flach fp;
    ft.Lesen(t);
    fp.Lesen(p);
    if (ft.folge != fp.folge) {
        return std::nullopt;
    }
    const Teil gruppeT{t.l, Erstes(ft.verknuepfungen, fp.verknuepfungen).second};
    const Teil gruppeP{p.l, Erstes(fp.verknuepfungen, ft.verknuepfungen).second};
    if (gruppeT.k >= 0 && gruppeP.k >= 0) {
        return Befund{Unterschiedsart::Gruppierung, gruppeT->text, gruppeP->text,
                      Einsetzen(Uebersetzt("Unterschied", "Es wird anders zusammengefasst: In der "
                                                          "Aufgabe wird zuerst %1 gebildet, in "
                                                          "deinem Term zuerst %2."),
                                {Zitat(gruppeT->text), Zitat(gruppeP->text)})};
    }
    // The groupings are the same, so every stretch negated in one reading is a part of the other.
    const auto [streckeT, minusT] = Erstes(ft.negationen, fp.negationen);
    const auto [streckeP, minusP] = Erstes(fp.negationen, ft.negationen);
    if (minusT >= 0 && minusP >= 0) {
        const Teil nt{t.l, minusT};
        const Teil np{p.l, minusP};
        return Befund{Unterschiedsart::Vorzeichen, nt->text, np->text,
                      Einsetzen(Uebersetzt("Unterschied", "Die Gegenzahl gehört zu einem anderen "
                                                          "Teil: In der Aufgabe zu %1, in deinem "
                                                          "Term zu %2."),
                                {Zitat(nt.Links()->text), Zitat(np.Links()->text)})};
    }
    if (minusT >= 0) {
        const std::string_view mehr = (*t.l)[minusT].text;
        const std::string_view weniger = (*p.l)[fp.Aussen(streckeT)].text;
        return Befund{Unterschiedsart::Vorzeichen, mehr, weniger,
                      Einsetzen(Uebersetzt("Unterschied", "In der Aufgabe steht die Gegenzahl %1, "
                                                          "in deinem Term nur %2."),
                                {Zitat(mehr), Zitat(weniger)})};
    }
    if (minusP >= 0) {
        const std::string_view mehr = (*p.l)[minusP].text;
        const std::string_view weniger = (*t.l)[ft.Aussen(streckeP)].text;
        return Befund{Unterschiedsart::Vorzeichen, weniger, mehr,
                      Einsetzen(Uebersetzt("Unterschied", "In deinem Term steht die Gegenzahl %1, "
                                                          "in der Aufgabe nur %2."),
                                {Zitat(mehr), Zitat(weniger)})};
    }
    return std::nullopt;
}

// The sentence for another part, or another operation, at the same place.
std::string AndereStelle(std::string_view inAufgabe, std::string_view imTerm) {
    return Einsetzen(
        Uebersetzt("Unterschied", "An dieser Stelle steht in der Aufgabe %1, in deinem Term %2."),
        {inAufgabe, imTerm});
}

// Whether the term spreads the task's power of a sum, difference or product over its parts:
// "a ^ 2 + b ^ 2" for "( a + b ) ^ 2".
bool Verteilt(Teil t, Teil p) {
    if (t->art != Art::Verknuepfung || t->rechenart != Rechenart::Potenz ||
        p->art != Art::Verknuepfung) {
        return false;
    }
    const Teil basis = t.Links();
    const Teil exponent = t.Rechts();
    const auto hoch = [&](Teil teil, Teil von) {
        return teil->art == Art::Verknuepfung && teil->rechenart == Rechenart::Potenz &&
               Gleich(teil.Links(), von) && Gleich(teil.Rechts(), exponent);
    };
    const bool verteilbar = basis->rechenart == Rechenart::Summe ||
                            basis->rechenart == Rechenart::Differenz ||
                            basis->rechenart == Rechenart::Produkt;
    return basis->art == Art::Verknuepfung && verteilbar && p->rechenart == basis->rechenart &&
           hoch(p.Links(), basis.Links()) && hoch(p.Rechts(), basis.Rechts());
}

// The first difference of two terms that are not the same.
Befund Erste(Teil t, Teil p) {
    const Rechenart art = t->rechenart;
    const bool verknuepft = t->art == Art::Verknuepfung && p->art == Art::Verknuepfung;
    if (verknuepft && art == p->rechenart && Gleich(t.Links(), p.Rechts()) &&
        Gleich(t.Rechts(), p.Links())) {
        return {Unterschiedsart::Vertauscht, t->text, p->text, Vertauscht(t, p)};
    }
    if (auto anders = Anders(t, p)) {
        return *std::move(anders);
    }
    if (Verteilt(t, p)) {
        return {Unterschiedsart::Verteilt, t->text, p->text,
                Einsetzen(Uebersetzt("Unterschied", "Die Potenz gehört zu %1 als Ganzem; in deinem "
                                                    "Term ist sie auf die Teile verteilt: %2."),
                          {Zitat(t.Links()->text), Zitat(p->text)})};
    }
    if (t->art == Art::Operand && p->art == Art::Operand) {
        return {Unterschiedsart::Operand, t->text, p->text,
                Einsetzen(Uebersetzt("Unterschied", "In der Aufgabe steht %1, in deinem Term %2."),
                          {t->text, p->text})};
    }
    if (verknuepft && art != p->rechenart) {
        return {Unterschiedsart::Rechenart, t->text, p->text,
                AndereStelle(MitArtikel(art, t->text), MitArtikel(p->rechenart, p->text))};
    }
    if (verknuepft) {
        return Gleich(t.Links(), p.Links()) ? Erste(t.Rechts(), p.Rechts())
                                            : Erste(t.Links(), p.Links());
    }
    if (t->art == Art::Gegenzahl && p->art == Art::Gegenzahl) {
        return Erste(t.Links(), p.Links());
    }
    return {Unterschiedsart::Sonstiges, t->text, p->text,
            AndereStelle(Zitat(t->text), Zitat(p->text))};
}

// Where a term stands in a text that holds it: as a part, and with the brackets the text sets
// around it.
struct Fund {
    std::string_view teil;
    std::string_view geschrieben;
};

// Where the term stands in the text, by any of the structures the planner finds for the text.
std::optional<Fund> Fundstelle(std::string_view text, std::string_view term) {
    // The planner's nodes of a long text cost milliseconds; most terms are not even in its text.
    if (text.find(term) == std::string_view::npos) {
        return std::nullopt;
    }
    const auto gegliedert = bauplan::Gliederung::Aus(text);
    const auto* g = std::get_if<bauplan::Gliederung>(&gegliedert);
    if (g == nullptr) {
        return std::nullopt;
    }
    bauplan::Zerlegung z(*g);
    z.Aufbauen();
    for (const bauplan::Knoten& k : z.Knotenliste()) {
        if (k.noetig && z.Text(k) == term) {
            const bool geklammert = g->Klammerpaar(k.von - 1, k.bis);
            return Fund{z.Text(k), geklammert ? g->Text(k.von - 1, k.bis + 1) : z.Text(k)};
        }
    }
    return std::nullopt;
}

// What the text has around its part: "„5 -“ davor und „* x“ dahinter".
std::string Drumherum(std::string_view text, std::string_view teil) {
    const auto ohneRand = [](std::string_view t) {
        while (!t.empty() && t.front() == ' ') {
            t.remove_prefix(1);
        }
        while (!t.empty() && t.back() == ' ') {
            t.remove_suffix(1);
        }
        return t;
    };
    const auto von = static_cast<std::size_t>(teil.data() - text.data());
    const std::string_view davor = ohneRand(text.substr(0, von));
    const std::string_view dahinter = ohneRand(text.substr(von + teil.size()));
    if (davor == "-" && dahinter.empty()) {
        return Uebersetzt("Unterschied", "die Gegenzahl davon");
    }
    if (dahinter.empty()) {
        return Einsetzen(Uebersetzt("Unterschied", "%1 davor"), {Zitat(davor)});
    }
    if (davor.empty()) {
        return Einsetzen(Uebersetzt("Unterschied", "%1 dahinter"), {Zitat(dahinter)});
    }
    return Einsetzen(Uebersetzt("Unterschied", "%1 davor und %2 dahinter"),
                     {Zitat(davor), Zitat(dahinter)});
}

bool Enthaelt(std::string_view aussen, std::string_view innen) {
    return aussen.data() <= innen.data() &&
           innen.data() + innen.size() <= aussen.data() + aussen.size();
}

// The smallest part of the reading that holds the found part and more: what is built next on it.
std::string_view Umgebung(const Lesung& l, const Fund& f) {
    std::string_view umgebung = l[l.wurzel].text;
    for (const Lesung::Knoten& k : l.knoten) {
        if (Enthaelt(k.text, f.geschrieben) && k.text.size() > f.teil.size() &&
            k.text.size() < umgebung.size()) {
            umgebung = k.text;
        }
    }
    return umgebung;
}

Befund Vergleichen(std::string_view aufgabe, std::string_view term) {
    if (term.empty()) {
        return {Unterschiedsart::Fehlt, aufgabe, term,
                Einsetzen(Uebersetzt("Unterschied", "Im Term (Arbeitsfeld) steht noch nichts. "
                                                    "Gebaut werden soll %1."),
                          {Zitat(aufgabe)})};
    }
    const auto t = Lesen(aufgabe); // within the planner's limits, so its table is quick
    const auto p = Lesen(term);
    if (const auto teil = t ? Fundstelle(aufgabe, term) : std::nullopt) {
        return {
            Unterschiedsart::Fehlt, Umgebung(*t, *teil), term,
            Einsetzen(Uebersetzt("Unterschied",
                                 "Dein Term %1 ist erst ein Teil der Aufgabe. Es fehlt noch %2."),
                      {Zitat(term), Drumherum(aufgabe, teil->geschrieben)})};
    }
    if (!t || !p) {
        return {Unterschiedsart::Sonstiges, aufgabe, term,
                Einsetzen(Uebersetzt("Unterschied", "Dein Term %1 ist nicht die Aufgabe."),
                          {Zitat(term)})};
    }
    const Teil aufgabeGanz{&*t, t->wurzel};
    const Teil termGanz{&*p, p->wurzel};
    // The task negated as a whole is a missing or extra negation, not a longer term.
    const bool nurNegiert =
        termGanz->art == Art::Gegenzahl && Gleich(termGanz.Links(), aufgabeGanz);
    if (const auto drin = nurNegiert ? std::nullopt : Fundstelle(term, aufgabe)) {
        return {Unterschiedsart::Zuviel, aufgabe, drin->teil,
                Einsetzen(Uebersetzt("Unterschied", "In deinem Term steckt die Aufgabe %1, aber "
                                                    "er hat noch mehr: %2."),
                          {Zitat(aufgabe), Drumherum(term, drin->geschrieben)})};
    }
    return Erste(aufgabeGanz, termGanz);
}

Stelle Ort(std::string_view text, std::string_view teil) {
    const auto von = static_cast<std::size_t>(teil.data() - text.data());
    return {von, von + teil.size()};
}

} // namespace

std::optional<Erklaerung> Erklaeren(std::string_view aufgabe, std::string_view term) {
    if (aufgabe == term) {
        return std::nullopt;
    }
    Befund b = Vergleichen(aufgabe, term);
    return Erklaerung{b.art, Ort(aufgabe, b.inAufgabe), Ort(term, b.imTerm), std::move(b.satz)};
}

std::string Unterschied(std::string_view aufgabe, std::string_view term) {
    auto erklaerung = Erklaeren(aufgabe, term);
    return erklaerung ? std::move(erklaerung->satz) : std::string();
}

namespace {

// The record's word and the teacher's words of each kind, in the order of Unterschiedsart.
struct Artwoerter {
    std::string_view name;
    const char* beschreibung;
};
constexpr Artwoerter Arten[] = {
    {"vertauscht", QUIRLAN_TEXT("Unterschied", "Teile vertauscht")},
    {"rechenart", QUIRLAN_TEXT("Unterschied", "andere Rechenart")},
    {"operand", QUIRLAN_TEXT("Unterschied", "andere Zahl oder Variable")},
    {"vorzeichen",
     QUIRLAN_TEXT("Unterschied", "Vorzeichen: Gegenzahl fehlt, zu viel oder woanders")},
    {"gruppierung", QUIRLAN_TEXT("Unterschied", "Punkt vor Strich: anders zusammengefasst")},
    {"verteilt", QUIRLAN_TEXT("Unterschied", "Potenz auf die Teile verteilt")},
    {"fehlt", QUIRLAN_TEXT("Unterschied", "Teil fehlt")},
    {"zuviel", QUIRLAN_TEXT("Unterschied", "Teil zu viel")},
    {"sonstiges", QUIRLAN_TEXT("Unterschied", "anderer Fehler")},
};
const Artwoerter& ArtWorte(Unterschiedsart art) {
    return Arten[static_cast<std::size_t>(art)];
}

} // namespace

std::string_view ArtName(Unterschiedsart art) {
    return ArtWorte(art).name;
}

std::optional<Unterschiedsart> ArtAusName(std::string_view wort) {
    for (std::size_t i = 0; i < std::size(Arten); ++i) {
        if (Arten[i].name == wort) {
            return static_cast<Unterschiedsart>(i);
        }
    }
    // The words of older records, which named a part missing by whether the term was empty.
    constexpr std::pair<std::string_view, Unterschiedsart> alt[] = {
        {"leer", Unterschiedsart::Fehlt},       {"teil", Unterschiedsart::Fehlt},
        {"mehr", Unterschiedsart::Zuviel},      {"gegenzahl", Unterschiedsart::Vorzeichen},
        {"anders", Unterschiedsart::Sonstiges},
    };
    for (const auto& [name, art] : alt) {
        if (name == wort) {
            return art;
        }
    }
    return std::nullopt;
}

std::string ArtBeschreibung(Unterschiedsart art) {
    return Uebersetzt("Unterschied", ArtWorte(art).beschreibung);
}

} // namespace quirlan
