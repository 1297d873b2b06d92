#pragma once

#include "Protokoll.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quirlan {

// The class overview: who is stuck, and on which task. All counts are whole numbers.

struct Schuelerzeile {
    std::string name;
    long long aufgaben = 0;
    long long richtig = 0;
    long long falsch = 0;
    long long tipps = 0;
    long long sekunden = 0;
};

struct Fehlerzahl {
    std::string art;
    long long anzahl = 0;
};

// One task of a list, over every pupil who played it.
struct Aufgabenzeile {
    std::optional<long long> zeile;
    std::string aufgabe;
    long long schueler = 0;      // pupils who played it
    long long ersterVersuch = 0; // of them, right at their first try
    long long versuche = 0;      // every time it was played
    long long falsch = 0;        // every "nein"
    long long tipps = 0;
    std::vector<Fehlerzahl> fehlerarten; // the most frequent first
};

struct Listenuebersicht {
    std::string liste;
    std::vector<Schuelerzeile> schueler; // by name
    std::vector<Aufgabenzeile> aufgaben; // the hardest first; none for made-up tasks
};

// Sorts the rows by list, name and time, the order of the merged rows, and keeps one of rows
// that are equal in every field: the same task, read twice (from a merged file or a copied
// record). Returns how many were dropped.
std::size_t Zusammenfuehren(std::vector<Eintrag>& eintraege);

// The overview per list, the lists by name and the made-up tasks last. A pupil is a name; a
// task of a list is its line and its text, so a list changed between lessons keeps its tasks
// apart. A pupil's first try at a task is the earliest one.
[[nodiscard]] std::vector<Listenuebersicht> UebersichtBilden(const std::vector<Eintrag>& eintraege);

} // namespace quirlan
