#include "Uebersicht.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

namespace quirlan {
namespace {

using Aufgabenschluessel = std::pair<std::optional<long long>, std::string>;

struct Aufgabenzaehlung {
    Aufgabenzeile zeile;
    std::map<std::string, const Eintrag*> ersteVersuche; // by pupil
    std::map<std::string, long long> fehlerarten;
};

struct Listenzaehlung {
    std::map<std::string, Schuelerzeile> schueler;
    std::map<Aufgabenschluessel, Aufgabenzaehlung> aufgaben;
};

void Zaehlen(const Eintrag& e, Listenzaehlung& liste, bool mitAufgaben) {
    const std::string& name = e.Feld(Spalte::Name);
    Schuelerzeile& s = liste.schueler[name];
    s.name = name;
    ++s.aufgaben;
    s.richtig += e.urteil == Urteil::Ja ? 1 : 0;
    s.falsch += e.urteil == Urteil::Nein ? 1 : 0;
    s.tipps += e.tipps;
    s.sekunden += e.sekunden;
    if (!mitAufgaben) {
        return;
    }
    Aufgabenzaehlung& a = liste.aufgaben[{e.zeile, e.Feld(Spalte::Aufgabe)}];
    ++a.zeile.versuche;
    a.zeile.falsch += e.urteil == Urteil::Nein ? 1 : 0;
    a.zeile.tipps += e.tipps;
    if (!e.Feld(Spalte::Fehlerart).empty()) {
        ++a.fehlerarten[e.Feld(Spalte::Fehlerart)];
    }
    // The time reads "2026-12-15 13:05:12", so the earliest is the smallest text.
    const Eintrag*& erster = a.ersteVersuche[name];
    if (erster == nullptr || e.Feld(Spalte::Zeit) < erster->Feld(Spalte::Zeit)) {
        erster = &e;
    }
}

Aufgabenzeile Abschliessen(const Aufgabenschluessel& schluessel, Aufgabenzaehlung& a) {
    Aufgabenzeile z = std::move(a.zeile);
    z.zeile = schluessel.first;
    z.aufgabe = schluessel.second;
    z.schueler = static_cast<long long>(a.ersteVersuche.size());
    z.ersterVersuch = std::count_if(a.ersteVersuche.begin(), a.ersteVersuche.end(),
                                    [](const auto& v) { return v.second->urteil == Urteil::Ja; });
    for (auto& [art, anzahl] : a.fehlerarten) {
        z.fehlerarten.push_back({art, anzahl});
    }
    std::stable_sort(z.fehlerarten.begin(), z.fehlerarten.end(),
                     [](const Fehlerzahl& x, const Fehlerzahl& y) { return x.anzahl > y.anzahl; });
    return z;
}

// Harder: fewer right at the first try, as a share of the pupils (compared crosswise, in whole
// numbers); then more wrong answers, more tips, and the list's order.
bool Schwerer(const Aufgabenzeile& x, const Aufgabenzeile& y) {
    const long long anteilX = x.ersterVersuch * y.schueler;
    const long long anteilY = y.ersterVersuch * x.schueler;
    return std::tie(anteilX, y.falsch, y.tipps, x.zeile, x.aufgabe) <
           std::tie(anteilY, x.falsch, x.tipps, y.zeile, y.aufgabe);
}

} // namespace

std::size_t Zusammenfuehren(std::vector<Eintrag>& eintraege) {
    const auto schluessel = [](const Eintrag& e) {
        return std::tie(e.Feld(Spalte::Liste), e.Feld(Spalte::Name), e.Feld(Spalte::Zeit),
                        e.felder);
    };
    std::sort(eintraege.begin(), eintraege.end(),
              [&](const Eintrag& x, const Eintrag& y) { return schluessel(x) < schluessel(y); });
    const auto doppelte =
        std::unique(eintraege.begin(), eintraege.end(),
                    [](const Eintrag& x, const Eintrag& y) { return x.felder == y.felder; });
    const auto anzahl = static_cast<std::size_t>(eintraege.end() - doppelte);
    eintraege.erase(doppelte, eintraege.end());
    return anzahl;
}

std::vector<Listenuebersicht> UebersichtBilden(const std::vector<Eintrag>& eintraege) {
    std::map<std::string, Listenzaehlung> listen;
    for (const Eintrag& e : eintraege) {
        const std::string& liste = e.Feld(Spalte::Liste);
        Zaehlen(e, listen[liste], liste != Zufaellig);
    }
    std::vector<Listenuebersicht> uebersicht;
    for (auto& [name, zaehlung] : listen) {
        Listenuebersicht l{name, {}, {}};
        for (auto& [_, schueler] : zaehlung.schueler) {
            l.schueler.push_back(std::move(schueler));
        }
        for (auto& [schluessel, aufgabe] : zaehlung.aufgaben) {
            l.aufgaben.push_back(Abschliessen(schluessel, aufgabe));
        }
        std::sort(l.aufgaben.begin(), l.aufgaben.end(), Schwerer);
        uebersicht.push_back(std::move(l));
    }
    std::stable_partition(uebersicht.begin(), uebersicht.end(),
                          [](const Listenuebersicht& l) { return l.liste != Zufaellig; });
    return uebersicht;
}

} // namespace quirlan
