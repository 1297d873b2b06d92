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

// The size of a build: its steps and, of them, exchanges.
struct Bauumfang {
    int aktionen = 0;
    int tausche = 0;
    bool operator==(const Bauumfang&) const = default;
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
    // Where the compared term is not the task's text: the kind of its first difference, in the
    // word the record uses (ArtName); empty otherwise.
    std::string fehlerart{};
    // The task's cheapest build, where it has one.
    std::optional<Bauumfang> bester{};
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
    // The kind of difference the comparison found, as ArtName words it.
    void Erklaert(std::string fehlerart);
    void Geplant(Bauumfang bester);
    // The task ends with these points; the facts stay readable until the next one begins.
    void Beenden(int punkte, Uhrzeit jetzt);

    [[nodiscard]] const Aufgabenstand& Stand() const { return stand_; }
    [[nodiscard]] bool Begonnen() const { return begonnen_; }

private:
    Aufgabenstand stand_;
    bool begonnen_ = false;
};

} // namespace quirlan
