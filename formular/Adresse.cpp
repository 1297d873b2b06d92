/*
 * Reads the web page's anchor into a Seitenauftrag and chooses the page's language from it.
 * AdresseLesen cuts the anchor at each '&' into parts and each part at its first '=' into name and
 * value, then gives each known name to its own reader: level to the command line's reader, liste
 * to ListeAusLink, sprache to IstSprache, saat to the decimal reader below. A name given twice
 * keeps its last value, and meldung holds the last wrong value reported. Seitensprache asks
 * AdresseLesen only when no remembered choice is a language.
 */
#include "Adresse.h"

#include "aufgabenliste/Befehlszeile.h"
#include "aufgabenliste/Listenlink.h"
#include "texte/Sprachwahl.h"
#include "texte/Texte.h"

#include <limits>

namespace quirlan {
namespace {

// At most ten digits fit in 64 bits without overflow (9999999999), so the range is checked after
// summing: "4294967296" is refused, "4294967295" kept; an empty value is refused too.
std::optional<std::uint32_t> Saat(std::string_view wert) {
    if (wert.empty() || wert.size() > 10) {
        return std::nullopt;
    }
    std::uint64_t zahl = 0;
    for (const char c : wert) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        zahl = zahl * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (zahl > std::numeric_limits<std::uint32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(zahl);
}

} // namespace

Seitenauftrag AdresseLesen(std::string_view anker) {
    if (anker.starts_with('#')) {
        anker.remove_prefix(1);
    }
    Seitenauftrag auftrag;
    while (!anker.empty()) {
        const std::size_t ende = anker.find('&');
        const std::string_view teil = anker.substr(0, ende);
        // Without a further '&' this was the last part, and the empty rest ends the loop; an empty
        // part from "&&" has an empty name and is skipped.
        anker = ende == std::string_view::npos ? std::string_view{} : anker.substr(ende + 1);
        const std::size_t gleich = teil.find('=');
        const std::string_view name = teil.substr(0, gleich);
        // A part without '=' has an empty value, so a bare "saat" earns the message and a bare
        // "level" goes to the command line's rule as an empty number.
        const std::string_view wert =
            gleich == std::string_view::npos ? std::string_view{} : teil.substr(gleich + 1);
        if (name == "level") {
            // The command line's own rule and words for the value.
            const Befehl befehl = BefehlszeileLesen({"--level", std::string(wert)});
            auftrag.level = befehl.level;
            if (befehl.auftrag == Auftrag::Falsch) {
                auftrag.meldung = befehl.meldung;
            }
        } else if (name == "liste") {
            auftrag.liste = ListeAusLink(wert);
            if (!auftrag.liste) {
                auftrag.meldung = Uebersetzt(
                    "Webseite", "Der Link ist beschädigt: Die Aufgabenliste darin lässt sich "
                                "nicht lesen.");
            }
        } else if (name == "sprache") {
            // An unknown language sets nothing and says nothing, so the next choice in
            // Seitensprache applies.
            if (IstSprache(wert)) {
                auftrag.sprache = std::string(wert);
            }
        } else if (name == "saat") {
            auftrag.saat = Saat(wert);
            if (!auftrag.saat) {
                auftrag.meldung = Einsetzen(
                    Uebersetzt("Webseite",
                               "saat nimmt eine ganze Zahl von 0 bis 4294967295, nicht „%1“."),
                    {wert});
            }
        }
    }
    return auftrag;
}

std::string Seitensprache(std::string_view anker, std::string_view gemerkt,
                          const std::vector<std::string>& browser) {
    if (IstSprache(gemerkt)) {
        return std::string(gemerkt);
    }
    if (auto sprache = AdresseLesen(anker).sprache) {
        return *sprache;
    }
    return ErsteSprache(browser);
}

} // namespace quirlan
