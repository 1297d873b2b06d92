// A plain search on the real stack, for comparison with the planner: every action the window
// offers, cheapest first (fewest exchanges, then fewest actions). Slow, but it shares nothing with
// the planner.
#pragma once

#include "bauplan/Bauplan.h"

#include <cctype>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace quirlan {

// From the given stack until the working term is the task. Undo ("Letzte Aktion widerrufen") is
// one more action where the window offers it; only as the first it can bring back anything new.
// Slot texts stay pieces of the task, or what the start held, which only sinks.
inline std::optional<std::pair<int, int>> KostenDurchSuche(const std::string& aufgabe,
                                                           const TermStapel& start = {}) {
    std::set<std::string> operanden;
    std::string teil;
    for (const char c : aufgabe + " ") {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == ',' || c == '.') {
            teil += c;
        } else if (!teil.empty()) {
            operanden.insert(teil);
            teil.clear();
        }
    }
    std::vector<Schritt> schritte;
    for (const std::string& o : operanden) {
        schritte.push_back(*Eintippen(o));
    }
    for (const Aktion a : {Aktion::Gegenzahl, Aktion::Summe, Aktion::Differenz, Aktion::Produkt,
                           Aktion::Quotient, Aktion::Potenz, Aktion::TauschTermSpeicher1,
                           Aktion::TauschSpeicher1Speicher2, Aktion::TauschTermSpeicher2}) {
        schritte.push_back({a, {}});
    }

    using Wert = std::pair<int, int>;
    const auto erlaubt = [&](const Slot& s) {
        return aufgabe.find(s.Text) != std::string::npos || s == start.Mem0 || s == start.Mem1 ||
               s == start.Mem2;
    };
    using Stand = std::tuple<std::string, char, std::string, char, std::string, char>;
    const auto stand = [](const TermStapel& s) {
        return Stand{s.Mem0.Text, s.Mem0.Op, s.Mem1.Text, s.Mem1.Op, s.Mem2.Text, s.Mem2.Op};
    };
    std::vector<TermStapel> staende;
    std::map<Stand, Wert> beste;
    std::priority_queue<std::pair<Wert, std::size_t>, std::vector<std::pair<Wert, std::size_t>>,
                        std::greater<>>
        offen;
    const auto weiter = [&](const TermStapel& neu, Wert wert) {
        if (!erlaubt(neu.Mem0) || !erlaubt(neu.Mem1) || !erlaubt(neu.Mem2)) {
            return;
        }
        const auto [it, neuerStand] = beste.try_emplace(stand(neu), wert);
        if (neuerStand || wert < it->second) {
            it->second = wert;
            staende.push_back(neu);
            offen.push({wert, staende.size() - 1});
        }
    };
    weiter(start, {0, 0});
    const bool voll = !start.Mem0.IsEmpty() || !start.Mem1.IsEmpty() || !start.Mem2.IsEmpty();
    if (voll && start.Undo != std::array{start.Mem0, start.Mem1, start.Mem2}) {
        TermStapel zurueck = start;
        zurueck.Zuruecknehmen();
        weiter(zurueck, {0, 1});
    }
    while (!offen.empty()) {
        const auto [kosten, nr] = offen.top();
        offen.pop();
        const TermStapel stapel = staende[nr];
        if (beste[stand(stapel)] < kosten) {
            continue;
        }
        if (stapel.Mem0.Text == aufgabe) {
            return kosten;
        }
        const bool voll0 = !stapel.Mem0.IsEmpty();
        const bool voll1 = !stapel.Mem1.IsEmpty();
        const bool voll2 = !stapel.Mem2.IsEmpty();
        for (const Schritt& schritt : schritte) {
            // Which actions the window offers in this state.
            const int a = static_cast<int>(schritt.art);
            if ((a == 0 && !voll0) || (a >= 3 && a <= 7 && !(voll0 && voll1)) ||
                (a == 8 && !(voll0 || voll1)) || (a == 9 && !(voll1 || voll2)) ||
                (a == 10 && !(voll0 || voll2))) {
                continue;
            }
            TermStapel neu = stapel;
            Ausfuehren(neu, schritt);
            weiter(neu, {kosten.first + (IstTausch(schritt.art) ? 1 : 0), kosten.second + 1});
        }
    }
    return std::nullopt;
}

} // namespace quirlan
