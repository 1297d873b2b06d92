#include "Seitentexte.h"

#include "texte/Texte.h"

namespace quirlan {

std::string SeiteBeendet() {
    return Uebersetzt("Webseite",
                      "Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.");
}

} // namespace quirlan
