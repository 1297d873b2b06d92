#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace quirlan {

using Uhrzeit = std::chrono::system_clock::time_point;

// What the pupil does on a task, as the window reports it.
enum class Handlung {
    Schritt,  // an action that builds: a take-over, an operation
    Tausch,   // an exchange of two slots
    Widerruf, // undoing the last action
    Loeschen, // clearing the slots
};

// The facts of one task, from its start to its end.
struct Aufgabenstand {
    std::string aufgabe{};
    int level = 1;
    int punkteVorher = 0;
    int punkteNachher = 0;
    // Counted up to the comparison: what comes after the verdict built no compared term.
    int aktionen = 0; // every step, exchanges, undos and clears included
    int tausche = 0;
    int widerrufe = 0;
    int loeschen = 0;
    int tipps = 0;
    bool vorgefuehrt = false;      // "Zeig's mir" ran
    std::optional<bool> richtig{}; // the verdict; nullopt while not compared
    std::string term{};            // the compared term
    // Whether the compared term has the task's value (GleicherWert); nullopt while not compared.
    std::optional<bool> gleicherWert{};
    Uhrzeit beginn{};
    Uhrzeit ende{};

    bool operator==(const Aufgabenstand&) const = default;
};

// Counts each task's facts once, for every reader: the replay's closing note, the pupil's record
// and the tests.
class Aufgabenzaehler {
public:
    void Beginnen(std::string aufgabe, int level, int punkte, Uhrzeit jetzt);
    void Handeln(Handlung handlung);
    void TippGegeben();
    void Vorgefuehrt();
    void Vergleichen(std::string_view term, bool richtig);
    // The task ends with these points; the facts stay readable until the next one begins.
    void Beenden(int punkte, Uhrzeit jetzt);

    [[nodiscard]] const Aufgabenstand& Stand() const { return stand_; }
    [[nodiscard]] bool Begonnen() const { return begonnen_; }

private:
    Aufgabenstand stand_;
    bool begonnen_ = false;
};

} // namespace quirlan
