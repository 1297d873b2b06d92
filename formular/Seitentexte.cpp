#include "Seitentexte.h"

#include "texte/Texte.h"

namespace quirlan {

std::string SeiteBeendet() {
    return Uebersetzt("Webseite",
                      "Das Spiel ist beendet. Du kannst dieses Fenster jetzt schließen.");
}

// The window's menu has these words under its class's context; the page shares their translation.
std::string MenueTipp() {
    return Uebersetzt("quirlan::Hilfen", "Tipp: der nächste Schritt (H)");
}

std::string MenueZeigsMir() {
    return Uebersetzt("quirlan::Hilfen", "Zeig's mir (M)");
}

} // namespace quirlan
