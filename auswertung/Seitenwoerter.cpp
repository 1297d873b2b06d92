/*
 * Fills Seitenwoerter with the translated texts of the teacher's web page, each looked up in the
 * context "Auswertungsseite". Designated initializers must follow the fields' declaration order in
 * Seitenwoerter.h.
 */
#include "Seitenwoerter.h"

#include "texte/Texte.h"

namespace quirlan {

Seitenwoerter SeitenwoerterLesen() {
    return {
        .einleitung =
            Uebersetzt("Auswertungsseite",
                       "Die Protokolle der Schüler hierher ziehen oder öffnen. Sie bleiben in "
                       "diesem Browser: nichts wird gesendet."),
        .protokolle = Uebersetzt("Auswertungsseite", "Protokolle öffnen …"),
        .ordner = Uebersetzt("Auswertungsseite", "Ordner öffnen …"),
        .namensdatei = Uebersetzt("Auswertungsseite", "Namensdatei öffnen …"),
        .seit = Uebersetzt("Auswertungsseite", "Nur Aufgaben seit:"),
        .speichern = Uebersetzt("Auswertungsseite", "Alle Zeilen speichern (CSV)"),
        .drucken = Uebersetzt("Auswertungsseite", "Drucken"),
        .uebersicht = Uebersetzt("Auswertungsseite", "Klassenübersicht"),
    };
}

} // namespace quirlan
