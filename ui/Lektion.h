#pragma once

#include "game/Aufgabenzaehler.h"
#include "protokoll/Protokolldatei.h"
#include "protokoll/Zeile.h"

#include <QPointer>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TQuirlanF;

namespace quirlan {

class Zusammenfassung;

// A lesson beside the game: the pupil's record with a row per task, a list's progress in the
// window title, the summary after its last task, and a start level. Each task's facts come from
// the window's Aufgabenzaehler.
class Lektion {
public:
    explicit Lektion(TQuirlanF& fenster);
    Lektion(const Lektion&) = delete;
    Lektion& operator=(const Lektion&) = delete;
    ~Lektion(); // ends the task in play

    void Aufzeichnen(const QString& ordner, const QString& name);
    void ListeMerken(std::vector<std::size_t> zeilen, const std::string& datei);
    void LevelMerken(int level) { startlevel_ = level; }

    // Once, when the window is first shown or becomes active, before the first task: the folder
    // checked, the name asked for, the file made, and the help text says what is recorded.
    void Beginnen();
    // Before a task is set: the one in play ends. Before the first, the start level.
    void VorAufgabe();
    // After a task is set; listenplatz is its place in a list.
    void AufgabeGestellt(std::optional<std::size_t> listenplatz);
    // After a list's last task is compared; the summary follows unless the game is won.
    void ListeFertig(bool gewonnen);
    // The file dialog of the context menu; true when a new list is now played.
    bool ListeOeffnen();

private:
    void AufgabeBeenden();
    void OhneAufzeichnung(const QString& grund);

    TQuirlanF& f_;
    QString ordner_;
    QString name_;
    Protokolldatei datei_;
    QString hinweis_; // for the input area once the first task is set

    std::string listenname_;
    std::vector<std::size_t> zeilen_;
    Herkunft herkunft_;                   // the task in play's
    bool listenaufgabe_ = false;          // the task in play is a list's
    std::vector<Aufgabenstand> gespielt_; // the list's tasks, for its summary
    QPointer<Zusammenfassung> zusammenfassung_;
    std::optional<int> startlevel_;
    bool offen_ = false; // a task in play whose end is still to be written
    bool begonnen_ = false;
};

} // namespace quirlan
