/*
 * Builds the overview of each list from the rows of all records. UebersichtBilden groups rows by
 * list into a Listenzaehlung: Zaehlen adds each row to its pupil's sums, and AufgabeZaehlen adds
 * it to its task, except on the random list. ListeAbschliessen then turns these maps into vectors:
 * pupils ordered by BrauchtMehrHilfe, task columns by number, line and term, and schwerste ordered
 * by Schwerer. It also builds a cell matrix whose rows and columns match those two vectors.
 * Zusammenfuehren removes repeated rows, and VerlaufBilden counts right answers per pupil and day.
 */
#include "Uebersicht.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>
#include <utility>

namespace quirlan {
namespace {

using Aufgabenschluessel = std::pair<std::optional<long long>, std::string>;

// Whether a wrong answer's term had the task's value, as the game recorded it.
bool GleicherWert(const Eintrag& e) {
    // Only exactly "ja" counts, so an empty field from an older record reads as no equal value.
    return e.Feld(Spalte::GleicherWert) == "ja";
}

// A recorded name with no entry in the names file is shown as recorded.
std::string Angezeigt(std::string_view name, const Namen& namen) {
    const auto echt = namen.find(name);
    return echt != namen.end() ? echt->second : std::string(name);
}

// The kinds of mistake, the most frequent first, equal counts by word.
std::vector<Fehlerzahl> Haeufigste(const std::map<std::string, long long>& arten) {
    std::vector<Fehlerzahl> zahlen;
    for (const auto& [art, anzahl] : arten) {
        zahlen.push_back({art, anzahl});
    }
    // The map hands the kinds over in word order, and the stable sort keeps that order among equal
    // counts: {a: 2, b: 5, c: 2} gives b, a, c.
    std::stable_sort(zahlen.begin(), zahlen.end(),
                     [](const Fehlerzahl& x, const Fehlerzahl& y) { return x.anzahl > y.anzahl; });
    return zahlen;
}

struct Aufgabenzaehlung {
    Aufgabenzeile zeile;
    // Points into the caller's rows, so those rows must live until Abschliessen has read them.
    std::map<std::string, const Eintrag*> ersteVersuche; // by pupil
    std::map<std::string, long long> fehlerarten;
    // By term and kind: the same term always has the same kind, except in older records, which
    // keep no term.
    std::map<std::pair<std::string, std::string>, FalscheAntwort> falsche;
    std::map<std::string, Zelle> zellen;        // by pupil
    // Holds the time of the row that set the pupil's cell, so that a later row can replace it.
    std::map<std::string, std::string> zuletzt; // the time of each pupil's cell
};

struct Schuelerzaehlung {
    Schuelerzeile zeile;
    std::map<std::string, long long> fehlerarten;
};

struct Listenzaehlung {
    std::map<std::string, Schuelerzaehlung> schueler; // by the name recorded
    std::map<Aufgabenschluessel, Aufgabenzaehlung> aufgaben;
};

void AufgabeZaehlen(const Eintrag& e, const std::string& name, const std::string& angezeigt,
                    Aufgabenzaehlung& a) {
    // A row counts as a try even when it is Offen; only Nein adds to falsch, and only a Nein can
    // be gleich.
    const bool falsch = e.urteil == Urteil::Nein;
    const bool gleich = falsch && GleicherWert(e);
    ++a.zeile.versuche;
    a.zeile.falsch += falsch ? 1 : 0;
    a.zeile.gleicherWert += gleich ? 1 : 0;
    a.zeile.tipps += e.tipps;
    // The first row that carries a number sets it; rows without one leave it for NummernErgaenzen.
    if (!a.zeile.nummer) {
        a.zeile.nummer = e.nummer;
    }
    const std::string art(e.Feld(Spalte::Fehlerart));
    if (falsch && !art.empty()) { // a list may accept swapped parts: "ja" with its kind
        ++a.fehlerarten[art];
    }
    if (falsch) {
        // Pupils who built the same wrong term of the same kind share one entry, and each of their
        // rows adds their shown name; duplicates are removed in Abschliessen.
        FalscheAntwort& antwort = a.falsche[{std::string(e.Feld(Spalte::Term)), art}];
        antwort.gleicherWert = gleich;
        antwort.namen.push_back(angezeigt);
    }
    // The time reads "2026-12-15 13:05:12", so the earliest is the smallest text.
    const std::string_view zeit = e.Feld(Spalte::Zeit);
    const Eintrag*& erster = a.ersteVersuche[name];
    // The map slot starts as nullptr for a new pupil, and a strictly earlier time replaces it, so
    // the first of equal times is kept.
    if (erster == nullptr || zeit < erster->Feld(Spalte::Zeit)) {
        erster = &e;
    }
    const bool neu = !a.zellen.contains(name);
    Zelle& zelle = a.zellen[name];
    // Tips add up over every try, while the verdict, kind and equal value come only from the
    // latest row; with >=, a later row of equal time wins.
    zelle.tipps += e.tipps;
    std::string& zuletzt = a.zuletzt[name];
    if (neu || zeit >= zuletzt) {
        zuletzt = zeit;
        zelle.urteil = e.urteil;
        zelle.art = art;
        zelle.gleicherWert = gleich;
    }
}

void Zaehlen(const Eintrag& e, const Namen& namen, Listenzaehlung& liste, bool mitAufgaben) {
    const std::string name(e.Feld(Spalte::Name));
    // Keyed by the recorded name, while the shown name comes from the names file, so two codes
    // shown alike stay two rows.
    Schuelerzaehlung& s = liste.schueler[name];
    s.zeile.name = Angezeigt(name, namen);
    ++s.zeile.aufgaben;
    s.zeile.richtig += e.urteil == Urteil::Ja ? 1 : 0;
    s.zeile.falsch += e.urteil == Urteil::Nein ? 1 : 0;
    s.zeile.tipps += e.tipps;
    s.zeile.sekunden += e.sekunden;
    if (e.urteil == Urteil::Nein && !e.Feld(Spalte::Fehlerart).empty()) {
        ++s.fehlerarten[std::string(e.Feld(Spalte::Fehlerart))];
    }
    // The random list's tasks differ in each game, so there they are counted per pupil only.
    if (mitAufgaben) {
        AufgabeZaehlen(e, name, s.zeile.name,
                       liste.aufgaben[{e.zeile, std::string(e.Feld(Spalte::Aufgabe))}]);
    }
}

Aufgabenzeile Abschliessen(const Aufgabenschluessel& schluessel, Aufgabenzaehlung& a) {
    Aufgabenzeile z = std::move(a.zeile);
    z.zeile = schluessel.first;
    z.aufgabe = schluessel.second;
    // schueler is the number of distinct pupils who played the task, and ersterVersuch is how many
    // of them had Ja on their earliest row: earliest rows Ja, Nein and Ja give 2 of 3.
    z.schueler = static_cast<long long>(a.ersteVersuche.size());
    z.ersterVersuch = std::count_if(a.ersteVersuche.begin(), a.ersteVersuche.end(),
                                    [](const auto& v) { return v.second->urteil == Urteil::Ja; });
    z.fehlerarten = Haeufigste(a.fehlerarten);
    for (auto& [schluessel, antwort] : a.falsche) {
        antwort.term = schluessel.first;
        antwort.art = schluessel.second;
        std::sort(antwort.namen.begin(), antwort.namen.end());
        antwort.namen.erase(std::unique(antwort.namen.begin(), antwort.namen.end()),
                            antwort.namen.end());
        z.falscheAntworten.push_back(std::move(antwort));
    }
    // The answers built by the most pupils come first, and ties keep the map's order of term and
    // kind.
    std::stable_sort(z.falscheAntworten.begin(), z.falscheAntworten.end(),
                     [](const FalscheAntwort& x, const FalscheAntwort& y) {
                         return x.namen.size() > y.namen.size();
                     });
    return z;
}

// Older records lack the task's number: there it is the line's place among the list's lines
// played, which is the number whenever every task was played by someone.
void NummernErgaenzen(std::vector<Aufgabenzeile>& aufgaben) {
    std::set<long long> zeilen;
    for (const Aufgabenzeile& a : aufgaben) {
        if (!a.nummer && a.zeile) {
            zeilen.insert(*a.zeile);
        }
    }
    for (Aufgabenzeile& a : aufgaben) {
        if (!a.nummer && a.zeile) {
            a.nummer = std::distance(zeilen.begin(), zeilen.find(*a.zeile)) + 1;
        }
    }
}

// Harder: fewer right at the first try, as a share of the pupils (compared crosswise, in whole
// numbers); then more wrong answers, more tips, and the list's order.
bool Schwerer(const Aufgabenzeile& x, const Aufgabenzeile& y) {
    // The shares are compared without division: x at 1 of 2 and y at 2 of 5 give 1*5 = 5 against
    // 2*2 = 4, so y is harder. falsch and tipps are swapped between the sides, so more of them
    // sorts first.
    const long long anteilX = x.ersterVersuch * y.schueler;
    const long long anteilY = y.ersterVersuch * x.schueler;
    return std::tie(anteilX, y.falsch, y.tipps, x.nummer, x.zeile, x.aufgabe) <
           std::tie(anteilY, x.falsch, x.tipps, y.nummer, y.zeile, y.aufgabe);
}

bool BrauchtMehrHilfe(const Schuelerzeile& x, const Schuelerzeile& y) {
    // More wrong answers first, then more tips, then fewer right, then by name.
    return std::tie(y.falsch, y.tipps, x.richtig, x.name) <
           std::tie(x.falsch, x.tipps, y.richtig, y.name);
}

// The indices 0 to n - 1 in the order vorher gives them.
template <typename Vorher> std::vector<std::size_t> Reihenfolge(std::size_t n, Vorher vorher) {
    std::vector<std::size_t> reihe(n);
    std::iota(reihe.begin(), reihe.end(), std::size_t{0});
    // stable_sort leaves ties in the map's order.
    std::stable_sort(reihe.begin(), reihe.end(), vorher);
    return reihe;
}

Listenuebersicht ListeAbschliessen(const std::string& name, Listenzaehlung& zaehlung) {
    std::vector<Schuelerzeile> schueler;
    // The recorded names are kept as pointers to the map's keys, because the shown names in
    // schueler cannot find the cells.
    std::vector<const std::string*> codes; // the names as recorded
    for (auto& [code, s] : zaehlung.schueler) {
        s.zeile.haeufigsteArt =
            s.fehlerarten.empty() ? std::nullopt : std::optional(Haeufigste(s.fehlerarten).front());
        schueler.push_back(std::move(s.zeile));
        codes.push_back(&code);
    }
    const auto reihe = Reihenfolge(schueler.size(), [&](std::size_t x, std::size_t y) {
        return BrauchtMehrHilfe(schueler[x], schueler[y]);
    });
    std::vector<Aufgabenzeile> aufgaben;
    std::vector<const Aufgabenzaehlung*> zaehlungen;
    for (auto& [schluessel, aufgabe] : zaehlung.aufgaben) {
        aufgaben.push_back(Abschliessen(schluessel, aufgabe));
        zaehlungen.push_back(&aufgabe);
    }
    NummernErgaenzen(aufgaben);
    // The task columns run by number, then line, then term; a missing number sorts before any
    // number.
    const auto spalten = Reihenfolge(aufgaben.size(), [&](std::size_t x, std::size_t y) {
        const Aufgabenzeile& a = aufgaben[x];
        const Aufgabenzeile& b = aufgaben[y];
        return std::tie(a.nummer, a.zeile, a.aufgabe) < std::tie(b.nummer, b.zeile, b.aufgabe);
    });

    Listenuebersicht l{name, {}, {}, {}, {}};
    for (const std::size_t s : reihe) {
        l.schueler.push_back(std::move(schueler[s]));
        std::vector<std::optional<Zelle>> zeile;
        for (const std::size_t a : spalten) {
            const auto& zellen = zaehlungen[a]->zellen;
            // A pupil without a row for this task gets nullopt, which both outputs show as not
            // played.
            const auto zelle = zellen.find(*codes[s]);
            zeile.push_back(zelle != zellen.end() ? std::optional(zelle->second) : std::nullopt);
        }
        l.zellen.push_back(std::move(zeile));
    }
    for (const std::size_t a : spalten) {
        l.aufgaben.push_back(std::move(aufgaben[a]));
    }
    // Holds indices into l.aufgaben after its reordering, so the outputs must index l.aufgaben
    // with them.
    l.schwerste = Reihenfolge(l.aufgaben.size(), [&](std::size_t x, std::size_t y) {
        return Schwerer(l.aufgaben[x], l.aufgaben[y]);
    });
    return l;
}

} // namespace

std::size_t Zusammenfuehren(std::vector<Eintrag>& eintraege) {
    const auto vorher = [](const Eintrag& x, const Eintrag& y) {
        const auto schluessel = [](const Eintrag& e) {
            return std::tuple(e.Feld(Spalte::Liste), e.Feld(Spalte::Name), e.Feld(Spalte::Zeit));
        };
        if (schluessel(x) != schluessel(y)) {
            return schluessel(x) < schluessel(y);
        }
        return x.Felder() < y.Felder();
    };
    // The sort puts rows of one list, pupil and time next to each other, because std::unique
    // compares only neighbours; it returns how many rows it removed.
    std::sort(eintraege.begin(), eintraege.end(), vorher);
    const auto doppelte =
        std::unique(eintraege.begin(), eintraege.end(),
                    [](const Eintrag& x, const Eintrag& y) { return x.GleicheFelder(y); });
    const auto anzahl = static_cast<std::size_t>(eintraege.end() - doppelte);
    eintraege.erase(doppelte, eintraege.end());
    return anzahl;
}

std::vector<Listenuebersicht> UebersichtBilden(const std::vector<Eintrag>& eintraege,
                                               const Namen& namen) {
    // std::less<> lets find take the field's string_view without building a string for every row.
    std::map<std::string, Listenzaehlung, std::less<>> listen;
    for (const Eintrag& e : eintraege) {
        const std::string_view liste = e.Feld(Spalte::Liste);
        auto stelle = listen.find(liste);
        if (stelle == listen.end()) {
            stelle = listen.emplace(std::string(liste), Listenzaehlung{}).first;
        }
        Zaehlen(e, namen, stelle->second, liste != Zufaellig);
    }
    std::vector<Listenuebersicht> uebersicht;
    for (auto& [name, zaehlung] : listen) {
        uebersicht.push_back(ListeAbschliessen(name, zaehlung));
    }
    // The random list moves to the end, and the stable partition keeps the other lists in the
    // map's order by name.
    std::stable_partition(uebersicht.begin(), uebersicht.end(),
                          [](const Listenuebersicht& l) { return l.liste != Zufaellig; });
    return uebersicht;
}

Verlauf VerlaufBilden(const std::vector<Eintrag>& eintraege, const Namen& namen) {
    std::set<std::string> tage;
    // By the name shown, then the day: right and ended.
    std::map<std::string, std::map<std::string, std::pair<long long, long long>>> zaehlung;
    for (const Eintrag& e : eintraege) {
        // The first ten characters of the time, its day part; a shorter field gives the whole
        // field.
        const std::string tag(e.Feld(Spalte::Zeit).substr(0, 10));
        tage.insert(tag);
        // Keyed by the shown name across all lists, so one pupil's rows from every list add to a
        // single line per day.
        auto& [richtig, beendet] = zaehlung[Angezeigt(e.Feld(Spalte::Name), namen)][tag];
        richtig += e.urteil == Urteil::Ja ? 1 : 0;
        ++beendet;
    }
    Verlauf v;
    v.tage.assign(tage.begin(), tage.end());
    for (const auto& [name, jeTag] : zaehlung) {
        Verlauf::Zeile zeile{name, {}};
        for (const std::string& tag : v.tage) {
            const auto anteil = jeTag.find(tag);
            // nullopt for a day without rows from this pupil, so that it is not confused with a
            // share of nothing right.
            zeile.anteile.push_back(anteil != jeTag.end() ? std::optional(anteil->second)
                                                          : std::nullopt);
        }
        v.schueler.push_back(std::move(zeile));
    }
    return v;
}

std::vector<const Schuelerzeile*> HilfeBrauchen(const Listenuebersicht& liste,
                                                std::size_t hoechstens) {
    std::vector<const Schuelerzeile*> wer;
    for (const Schuelerzeile& s : liste.schueler) {
        // At most hoechstens pupils, taken in list order, which is most help first; a pupil with
        // no wrong answer is never named.
        if (s.falsch > 0 && wer.size() < hoechstens) {
            wer.push_back(&s);
        }
    }
    return wer;
}

} // namespace quirlan
