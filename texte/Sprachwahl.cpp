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
        if (IstSprache(wert)) {
            sprache = wert;
        }
    }
    return sprache;
}

} // namespace quirlan
