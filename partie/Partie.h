#pragma once

#include "Anzeige.h"
#include "Element.h"

#include "bauplan/Bauplan.h"
#include "bauplan/Tipp.h"
#include "game/Aufgabenzaehler.h"
#include "game/Spiel.h"
#include "game/Zufall.h"
#include "term/Aufbau.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {

// What pressing an input button came to.
enum class Eingabefolge {
    Nichts,      // the button is unavailable
    Geoeffnet,   // the field opened for typing: the keyboard focus belongs there
    Uebernommen, // the typed operand went onto the stack
    Abgelehnt,   // "Unzulässige Eingabe!": field, text and focus stay
};

// One game of Quirlan, from start to end panel, without a window: it owns the term stack, the game
// state, the random source, a teacher's list if any and the facts of the task in play. A front end
// sends it the pupil's acts and shows what Zeigen() answers; the desktop window and the web page
// are two such views. Every act of an unavailable control does nothing, as a disabled control
// cannot be clicked; while "Zeig's mir" replays, every act ends the replay and does nothing else.
class Partie {
public:
    using Uhr = std::function<Uhrzeit()>;

    explicit Partie(
        std::unique_ptr<Zufallsquelle> zufall,
        Uhr uhr = [] { return std::chrono::system_clock::now(); });

    // Before the game starts: a teacher's tasks in their order instead of generated ones, whose
    // rule may count swapped sums and products as right, and the level that generated tasks start
    // at (1 to 5, with the points it needs).
    void AufgabenVorgeben(std::vector<std::string> aufgaben, bool vertauschtRichtig = false);
    void LevelVorgeben(int level);
    // A list left off earlier goes on where it stopped: the list's next task is the one at this
    // place (from 0), and the game has the points it had then, with their level. Before Beginnen
    // or ListeSpielen, for the list they set.
    void Fortsetzen(std::size_t naechste, int punkte);
    // Called with a task's facts when it ends (before the next task, after a list's last
    // comparison, from AufgabeAbschliessen), and with its place in a list if it is a list's.
    void
    BeiAufgabenende(std::function<void(const Aufgabenstand&, std::optional<std::size_t>)> melden);

    // The window first becomes active: the stack and scores reset, the source seeded, the first
    // task set, input locked behind the help. Once only.
    void Beginnen();
    [[nodiscard]] bool Begonnen() const { return gestartet_; }

    // The pupil's acts, by control.
    bool NeueAufgabe();               // "neue Aufgabe"
    bool Vergleichen();               // "Terme vergleichen"
    Eingabefolge VariableEintippen(); // "Variable eintippen"
    Eingabefolge ZahlEintippen();     // "positive Zahl eintippen"
    void Tippen(std::string text);    // the input field's text, as typed so far
    bool Aktion(int nummer);          // checking AktionsRB0 ... AktionsRB11
    bool Loeschen();                  // "Terme löschen"
    bool DokuKnopf();                 // "Doku-Text": opens or closes the help
    bool DokuTextKlicken();           // a click into the open help text closes it
    bool Beenden();                   // "Programm-Ende"
    // Any control by its name, as a click (a push button) or checking it (an action).
    bool Klicken(Element element);

    // Whether a list can be opened now: not behind the help or the end panel, nor in a replay.
    [[nodiscard]] bool ListeMoeglich() const;
    // A list opened during the game: it is played from its first task at once.
    bool ListeSpielen(std::vector<std::string> aufgaben, bool vertauschtRichtig = false);
    // A note from beside the game, such as the record's, in the input area's free part.
    void Hinweisen(std::string text);
    // The task in play ends now (the program closes): its facts are reported once.
    void AufgabeAbschliessen();

    [[nodiscard]] const Anzeige& Zeigen() const { return a_; }
    [[nodiscard]] const AufbauStapel& Stapel() const { return stapel_; }
    [[nodiscard]] const Spiel& Stand() const { return spiel_; }
    [[nodiscard]] const Aufgabenzaehler& Zaehler() const { return zaehler_; }

    // The helps. A tip is possible while a task is built and nothing covers it; "Zeig's mir" after
    // a comparison. They change no control, key or point rule of the game.
    [[nodiscard]] bool TippMoeglich() const;
    // Shows the tip for the slots as they are, paid like an undo unless the same step was advised
    // for the same slots since the task began, also in the open field's words; false where there
    // is none.
    bool Tipp();
    [[nodiscard]] bool ZeigenMoeglich() const;
    // Empties the slots and starts replaying the task's cheapest build.
    bool ZeigsMir();
    // The replay's next step, framed and named; false once it is over (then it has ended).
    bool VorfuehrungWeiter();
    // The rest of the replay at once, then how it compares with the pupil's own build.
    void VorfuehrungBeenden();
    [[nodiscard]] bool VorfuehrungLaeuft() const { return laeuft_; }

private:
    [[nodiscard]] bool Unterbrochen();

    // The window's routines, each as it runs there.
    void AufgabeBBClick();
    void CheckBBClick();
    void SpielEnde();
    void DokuMClick();
    Eingabefolge Eingeben(Element knopf, Eingabefolge (Partie::*klick)());
    Eingabefolge VarBClick();
    Eingabefolge ZahlBClick();
    void EingabeOeffnen(Eingabeart art);
    Eingabefolge EingabeUebernehmen(bool (*gueltig)(std::string_view));
    void EingabeSchliessen();
    void AktionenSetzen(bool frei);
    void AktionAbschliessen();
    void NachVerknuepfen();
    void StandZeigen();
    void Tauschen(Paar paar);
    void Ausloesen(int nummer);
    void AufgabeStellen();
    void NachVergleich();

    // The helps' side of each act.
    void Gehandelt(std::optional<Handlung> handlung);
    void Verglichen();
    void Aufheben();
    void HinweisZeigen(std::string text);
    void HinweisVerbergen();
    // rat: the step advised, which with the task and the slots sets a tip's price.
    void TippZeigen(std::string text, const std::string& rat);
    [[nodiscard]] std::string TippStand(const std::string& rat) const;
    [[nodiscard]] std::optional<Schritt> NaechsteUebernahme(const std::optional<Weg>& weg) const;
    [[nodiscard]] std::string TippBeiEingabe(const Schritt& uebernahme);
    // The task's cheapest build, planned once for the replay and the task's facts.
    [[nodiscard]] const std::optional<Bauplan>& BesterPlan();

    std::unique_ptr<Zufallsquelle> zufall_;
    Uhr uhr_;
    AufbauStapel stapel_;
    Spiel spiel_;
    Anzeige a_;
    bool gestartet_ = false;

    bool listenspiel_ = false;
    std::vector<std::string> liste_;
    std::size_t naechste_ = 0;
    std::optional<int> startlevel_;
    struct Fortsetzung {
        std::size_t naechste;
        int punkte;
    };
    std::optional<Fortsetzung> fortsetzung_;
    std::optional<std::size_t> listenplatz_; // the task in play's place in the list

    Aufgabenzaehler zaehler_;
    bool offen_ = false; // a task whose end is still to be reported
    std::function<void(const Aufgabenstand&, std::optional<std::size_t>)> aufgabenende_;

    bool tippZuSehen_ = false;
    std::string bezahlterTipp_; // the stand the last tip was paid for, until the next task
    bool laeuft_ = false;
    bool geplant_ = false; // besterPlan_ holds the task's
    std::optional<Bauplan> besterPlan_;
    Bauplan vorfuehrung_;
    std::size_t naechsterSchritt_ = 0;
    bool hinweisGemerkt_ = false;
    std::string hinweisVorher_;
};

} // namespace quirlan
