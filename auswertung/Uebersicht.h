#pragma once

#include "protokoll/Protokoll.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace quirlan {

// The class overview: who is stuck on which task, and what they built. All counts are whole
// numbers.

// Real names for the codes that pupils typed ("7b-12" → "Lena"), from the teacher's names file.
using Namen = std::map<std::string, std::string, std::less<>>;

struct Fehlerzahl {
    std::string art;
    long long anzahl = 0;
};

struct Schuelerzeile {
    std::string name; // as shown: the real name when the names file has the code
    long long aufgaben = 0;
    long long richtig = 0;
    long long falsch = 0;
    long long tipps = 0;
    long long sekunden = 0;
    std::optional<Fehlerzahl> haeufigsteArt; // of the wrong answers
};

// One pupil's tries at one task: the last try's verdict, its kind of mistake and whether its term
// had the task's value; the tips over every try.
struct Zelle {
    Urteil urteil = Urteil::Offen;
    std::string art;
    bool gleicherWert = false;
    long long tipps = 0;
};

// A wrong answer to a task, with the pupils who built it.
struct FalscheAntwort {
    std::string term;
    std::string art;
    bool gleicherWert = false;
    std::vector<std::string> namen; // as shown, sorted
};

// One task of a list, over every pupil who played it.
struct Aufgabenzeile {
    std::optional<long long> nummer; // as the pupils saw it: "Aufgabe 3"
    std::optional<long long> zeile;  // in the list file
    std::string aufgabe;
    long long schueler = 0;      // pupils who played it
    long long ersterVersuch = 0; // of them, right at their first try
    long long versuche = 0;      // every time it was played
    long long falsch = 0;        // every "nein"
    long long gleicherWert = 0;  // of them, answers with the task's value
    long long tipps = 0;
    std::vector<Fehlerzahl> fehlerarten;          // the most frequent first
    std::vector<FalscheAntwort> falscheAntworten; // the most pupils first
};

struct Listenuebersicht {
    std::string liste;
    std::vector<Schuelerzeile> schueler; // those who need the most help first
    std::vector<Aufgabenzeile>
        aufgaben; // by number, as the pupils saw them; none for made-up tasks
    // zellen[s][a]: pupil s at task a; none where the pupil did not play the task.
    std::vector<std::vector<std::optional<Zelle>>> zellen;
    std::vector<std::size_t> schwerste; // the tasks' indices, the hardest first
};

// The share right per pupil and lesson (a lesson is a day), over every list.
struct Verlauf {
    std::vector<std::string> tage; // "2026-12-15", in order
    struct Zeile {
        std::string name;
        std::vector<std::optional<std::pair<long long, long long>>> anteile; // right, ended
    };
    std::vector<Zeile> schueler; // by name
};

// Sorts the rows by list, name and time, the order of the merged rows, and keeps one of rows
// that are equal in every field: the same task, read twice (from a merged file or a copied
// record). Returns how many were dropped.
std::size_t Zusammenfuehren(std::vector<Eintrag>& eintraege);

// The overview per list, the lists by name and the made-up tasks last. A pupil is a name (shown
// by the real name the names file gives it); a task of a list is its line and its text, so a
// list changed between lessons keeps its tasks apart. A pupil's first try at a task is the
// earliest one, their cell the latest. Pupils who need more help come first: more wrong answers,
// then more tips, then fewer right, then by name.
[[nodiscard]] std::vector<Listenuebersicht> UebersichtBilden(const std::vector<Eintrag>& eintraege,
                                                             const Namen& namen = {});

// The pupils' share right per day.
[[nodiscard]] Verlauf VerlaufBilden(const std::vector<Eintrag>& eintraege, const Namen& namen = {});

// The pupils who need help most: those with wrong answers, most first, at most hoechstens.
[[nodiscard]] std::vector<const Schuelerzeile*> HilfeBrauchen(const Listenuebersicht& liste,
                                                              std::size_t hoechstens);

} // namespace quirlan
