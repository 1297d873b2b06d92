/*
 * Finds the language to use from the command line or from a preference list, accepting only the
 * two codes that IstSprache knows.
 */
#include "Sprachwahl.h"

namespace quirlan {

bool IstSprache(std::string_view wert) {
    return wert == "de" || wert == "en";
}

std::string SpracheGefragt(const std::vector<std::string>& argumente) {
    constexpr std::string_view mitWert = "--sprache=";
    std::string sprache;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string_view wert;
        if (argumente[i].starts_with(mitWert)) {
            wert = std::string_view(argumente[i]).substr(mitWert.size());
        } else if (argumente[i] == "--sprache" && i + 1 < argumente.size()) {
            wert = argumente[++i];
        }
        // An invalid or missing value leaves an earlier choice standing, so "--sprache en
        // --sprache fr" gives "en".
        if (IstSprache(wert)) {
            sprache = wert;
        }
    }
    return sprache;
}

std::string ErsteSprache(const std::vector<std::string>& wuensche) {
    for (const std::string& wunsch : wuensche) {
        const std::string_view sprache =
            std::string_view(wunsch).substr(0, wunsch.find_first_of("-_"));
        if (IstSprache(sprache)) {
            return std::string(sprache);
        }
    }
    return "de";
}

} // namespace quirlan
