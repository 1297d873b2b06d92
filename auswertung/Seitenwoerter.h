#pragma once

#include <string>

namespace quirlan {

// What the teacher's web page says around the overview: its controls and the word that it keeps
// the files in the browser.
struct Seitenwoerter {
    std::string einleitung;  // what to do, and that nothing is sent
    std::string protokolle;  // opens records
    std::string ordner;      // opens a folder of records
    std::string namensdatei; // opens the names file
    std::string seit;        // the first day's field
    std::string speichern;   // saves the merged rows
    std::string drucken;
    std::string uebersicht; // the overview's frame
};

[[nodiscard]] Seitenwoerter SeitenwoerterLesen();

// The file name the merged rows are saved under.
inline constexpr const char* ZeilendateiName = "quirlan-alle.csv";

} // namespace quirlan
