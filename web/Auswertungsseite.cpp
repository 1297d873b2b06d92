// The teacher's page's boundary to the core: the class overview from the files the teacher picks
// or drops, as plain JavaScript values.
#include "Kernsprache.h"
#include "auswertung/Klassenseite.h"
#include "auswertung/Namensdatei.h"
#include "auswertung/Seitenwoerter.h"
#include "protokoll/Protokoll.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

namespace quirlan {
namespace {

using emscripten::val;

// A file as the page hands it over: { name, bytes }, its bytes a Uint8Array.
Uebergebenedatei Datei(const val& datei) {
    const std::vector<char> bytes = emscripten::convertJSArrayToNumberVector<char>(datei["bytes"]);
    return {datei["name"].as<std::string>(), std::string(bytes.begin(), bytes.end())};
}

// The overview of the records among dateien (an array of files), with the names file (a file or
// null) and the first day to count ("" for every day): { html, csv, hinweise, leer }.
val Auswerten(const val& dateien, const val& namensdatei, const std::string& seit) {
    std::vector<Uebergebenedatei> gelesen;
    const auto anzahl = dateien["length"].as<unsigned>();
    for (unsigned i = 0; i < anzahl; ++i) {
        gelesen.push_back(Datei(dateien[i]));
    }
    const Klassenseite seite = KlassenseiteBilden(
        std::move(gelesen), namensdatei.isNull() ? std::nullopt : std::optional(Datei(namensdatei)),
        seit);
    val o = val::object();
    o.set("html", seite.html);
    // Bytes, not text: the same bytes as the command line's file, whatever the records hold.
    o.set("csv",
          val(emscripten::typed_memory_view(
                  seite.csv.size(), reinterpret_cast<const unsigned char*>(seite.csv.data())))
              .call<val>("slice"));
    o.set("hinweise", val::array(seite.hinweise));
    o.set("leer", seite.leer);
    return o;
}

// The page's own words, in the language in use.
val Woerter() {
    const Seitenwoerter w = SeitenwoerterLesen();
    val o = val::object();
    o.set("einleitung", w.einleitung);
    o.set("protokolle", w.protokolle);
    o.set("ordner", w.ordner);
    o.set("namensdatei", w.namensdatei);
    o.set("seit", w.seit);
    o.set("speichern", w.speichern);
    o.set("drucken", w.drucken);
    o.set("uebersicht", w.uebersicht);
    o.set("zeilendatei", std::string(ZeilendateiName));
    return o;
}

} // namespace
} // namespace quirlan

EMSCRIPTEN_BINDINGS(quirlan_auswertung) {
    emscripten::function("auswerten", &quirlan::Auswerten);
    emscripten::function("woerter", &quirlan::Woerter);
    // The most bytes read of a record and of a names file: one more tells a larger file.
    emscripten::constant("protokollHoechstensBytes", static_cast<double>(quirlan::Grenzen{}.datei));
    emscripten::constant("namenHoechstensBytes",
                         static_cast<double>(quirlan::NamensdateiHoechstens));
    emscripten::function("spracheWaehlen", &quirlan::SpracheWaehlen);
    emscripten::function("textSetzen", &quirlan::TextSetzen);
}
