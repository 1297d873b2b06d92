#pragma once

#include "game/Aufgabenzaehler.h"
#include "partie/Anzeige.h"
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
// window title and the summary after its last task. Each task's facts come from the game as it
// reports the task's end.
class Lektion {
public:
    explicit Lektion(TQuirlanF& fenster);
    Lektion(const Lektion&) = delete;
    Lektion& operator=(const Lektion&) = delete;
    ~Lektion();

    void Aufzeichnen(const QString& ordner, const QString& name);
    void ListeMerken(std::vector<std::size_t> zeilen, const std::string& datei);

    // Once, when the window is first shown or becomes active, before the first task: the folder
    // checked, the name asked for, the file made, and the help text says what is recorded.
    void Beginnen();
    // Once the game has begun: what Beginnen has to say comes in the input area.
    void Begonnen();
    // After a comparison; the summary follows a list's last task unless the game is won.
    void Verglichen(const Anzeige& anzeige);
    // A list's progress in the title and on the window.
    void Darstellen(const Anzeige& anzeige);
    // The file dialog of the context menu; true when a new list is now played.
    bool ListeOeffnen();

private:
    void AufgabeBeendet(const Aufgabenstand& stand, std::optional<std::size_t> listenplatz);
    void OhneAufzeichnung(const QString& grund);

    TQuirlanF& f_;
    QString ordner_;
    QString name_;
    Protokolldatei datei_;
    QString hinweis_; // for the input area once the first task is set

    std::string listenname_;
    std::vector<std::size_t> zeilen_;
    std::vector<Aufgabenstand> gespielt_; // the list's tasks, for its summary
    QPointer<Zusammenfassung> zusammenfassung_;
    std::optional<Listenstand> gezeigt_; // the progress shown
    bool begonnen_ = false;
};

} // namespace quirlan
