// The planner's public face: it checks every plan found on a real stack, runs single steps as the
// window does, and names them as the window shows them. The text is split into tokens in
// BauplanText, the cheapest build is found in BauplanTabelle.
#include "Bauplan.h"

#include "BauplanAktion.h"
#include "BauplanTabelle.h"
#include "BauplanText.h"
#include "Termlesen.h"

#include "term/Operand.h"
#include "texte/Texte.h"

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

namespace quirlan {

namespace {

// Builds a finding without a plan; von and bis stay 0 for findings that carry no position, such as
// ZuLang, ZuTief and Ungeschrieben.
Planung Fehlt(Befund befund, std::size_t von = 0, std::size_t bis = 0) {
    return {befund, std::nullopt, von, bis};
}

// The character at byte position i, counted from 1 as a teacher counts them in a UTF-8 line.
std::size_t Stelle(std::string_view text, std::size_t i) {
    std::size_t zeichen = 1;
    for (std::size_t j = 0; j < i && j < text.size(); ++j) {
        zeichen += (static_cast<unsigned char>(text[j]) & 0xC0U) != 0x80U ? 1 : 0;
    }
    return zeichen;
}

} // namespace

Planung Planen(std::string_view text) {
    // The length is checked before tokenising, so an overlong text is never split into tokens.
    if (text.size() > HoechstensZeichen) {
        return Fehlt(Befund::ZuLang);
    }
    // The table is built inside PlanenGelesen but dropped here; only the Planung is returned.
    std::optional<bauplan::Bautabelle> tabelle;
    return bauplan::PlanenGelesen(text, bauplan::Gliederung::Aus(text), tabelle);
}

// The order of checks matters: token errors first, then the size limit, then writability, and only
// then the table, which is the costly step. When the table is built, it is left in tabelle for the
// caller.
Planung bauplan::PlanenGelesen(std::string_view text,
                               const std::variant<Gliederung, Fremd, Ungepaart>& gelesen,
                               std::optional<Bautabelle>& tabelle) {
    if (const auto* fremd = std::get_if<bauplan::Fremd>(&gelesen)) {
        return Fehlt(Befund::Fremd, fremd->von, fremd->bis);
    }
    if (const auto* ungepaart = std::get_if<bauplan::Ungepaart>(&gelesen)) {
        // A bracket finding covers just the one bracket character at stelle.
        return Fehlt(Befund::Ungepaart, ungepaart->stelle, ungepaart->stelle + 1);
    }
    const auto& g = std::get<bauplan::Gliederung>(gelesen);
    if (g.Rechenschritte() > HoechstensRechenschritte) {
        return Fehlt(Befund::ZuLang);
    }
    if (g.MehrTokensAlsGeschrieben()) {
        return Fehlt(Befund::Ungeschrieben);
    }
    // emplace replaces any table the caller passed in, so tabelle always matches g.
    tabelle.emplace(g);
    auto bau = tabelle->Ergebnis();
    if (!bau.geschrieben) {
        return Fehlt(Befund::Ungeschrieben);
    }
    // The plan is only as good as the table's picture of the stack: check it on the real one.
    if (!bau.plan || Nachspielen(*bau.plan).Mem0.Text != text) {
        return Fehlt(Befund::ZuTief);
    }
    return {Befund::Baubar, std::move(bau.plan)};
}

std::string BefundText(const Planung& planung, std::string_view text) {
    // Worked out once from von and shared by the Fremd and Ungepaart messages.
    const std::string stelle = std::to_string(Stelle(text, planung.von));
    switch (planung.befund) {
    case Befund::Baubar:
        return Uebersetzt("Bauplan", "baubar");
    case Befund::Fremd:
        // An empty text reaches here as Fremd and gets its own message instead of a position.
        if (text.empty()) {
            return Uebersetzt("Bauplan", "leerer Term");
        }
        // When von equals bis, a surplus space is reported: at 0 it is at the start, at
        // text.size() at the end, and otherwise the message names the character before von.
        if (planung.von == planung.bis) {
            return planung.von == 0 ? Uebersetzt("Bauplan", "Leerzeichen am Anfang")
                   : planung.von == text.size()
                       ? Uebersetzt("Bauplan", "Leerzeichen am Ende")
                       : Einsetzen(Uebersetzt("Bauplan", "doppeltes Leerzeichen an Stelle %1"),
                                   {std::to_string(Stelle(text, planung.von - 1))});
        }
        // Otherwise the bytes [von, bis) are quoted as written, with their character position.
        return Einsetzen(Uebersetzt("Bauplan", "„%1“ an Stelle %2 ist keine Variable, keine Zahl, "
                                               "kein Rechenzeichen und keine Klammer (dazwischen "
                                               "steht immer genau ein Leerzeichen)"),
                         {text.substr(planung.von, planung.bis - planung.von), stelle});
    case Befund::Ungepaart:
        return Einsetzen(Uebersetzt("Bauplan", "Klammer ohne Gegenstück an Stelle %1"), {stelle});
    case Befund::Ungeschrieben:
        // If the text still parses, the message shows how the built term would be written, so the
        // teacher sees the difference.
        if (const auto lesung = Lesen(text)) {
            return Einsetzen(
                Uebersetzt("Bauplan", "so schreibt keine Aktion diesen Term; gebaut heißt er „%1“"),
                {Schreibweise(*lesung)});
        }
        return Uebersetzt("Bauplan", "so schreibt keine Aktion diesen Term");
    case Befund::ZuTief:
        return Uebersetzt("Bauplan",
                          "braucht mehr als die drei Plätze Term, Speicher 1 und Speicher 2");
    case Befund::ZuLang:
        // ZuLang comes from two checks; the text's length tells which limit was hit.
        return text.size() > HoechstensZeichen
                   ? Einsetzen(Uebersetzt("Bauplan", "zu lang: mehr als %1 Zeichen"),
                               {std::to_string(HoechstensZeichen)})
                   : Einsetzen(Uebersetzt("Bauplan", "zu lang: mehr als %1 Rechenschritte"),
                               {std::to_string(HoechstensRechenschritte)});
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::optional<Schritt> Eintippen(std::string_view operand) {
    // Variables are tried before numbers. Anything that is neither gives nullopt.
    if (IstVariable(operand)) {
        return Schritt{Aktion::VariableUebernehmen, std::string(operand)};
    }
    if (IstZahl(operand)) {
        return Schritt{Aktion::ZahlUebernehmen, std::string(operand)};
    }
    return std::nullopt;
}

namespace {

// Shared by both stack types so that TermStapel and AufbauStapel follow the same mapping. The five
// operations rely on Summe to Potenz being consecutive in Rechenart order, which RechenartFuer
// assumes.
template <class Stapel> void SchrittTun(Stapel& stapel, const Schritt& schritt) {
    switch (schritt.art) {
    case Aktion::Gegenzahl:
        stapel.Gegenzahl();
        break;
    case Aktion::VariableUebernehmen:
    case Aktion::ZahlUebernehmen:
        stapel.Uebernehmen(schritt.operand);
        break;
    case Aktion::Summe:
    case Aktion::Differenz:
    case Aktion::Produkt:
    case Aktion::Quotient:
    case Aktion::Potenz:
        stapel.Verknuepfen(bauplan::RechenartFuer(schritt.art));
        break;
    case Aktion::TauschTermSpeicher1:
        stapel.Tauschen(Paar::Mem0Mem1);
        break;
    case Aktion::TauschSpeicher1Speicher2:
        stapel.Tauschen(Paar::Mem1Mem2);
        break;
    case Aktion::TauschTermSpeicher2:
        stapel.Tauschen(Paar::Mem0Mem2);
        break;
    }
}

} // namespace

void Ausfuehren(TermStapel& stapel, const Schritt& schritt) {
    SchrittTun(stapel, schritt);
}

void Ausfuehren(AufbauStapel& stapel, const Schritt& schritt) {
    SchrittTun(stapel, schritt);
}

// Starts from a default stack, the empty one, so a plan is checked exactly as PlanenGelesen needs.
TermStapel Nachspielen(const Bauplan& plan) {
    TermStapel stapel;
    for (const Schritt& schritt : plan) {
        Ausfuehren(stapel, schritt);
    }
    return stapel;
}

bool IstTausch(Aktion art) {
    return art == Aktion::TauschTermSpeicher1 || art == Aktion::TauschSpeicher1Speicher2 ||
           art == Aktion::TauschTermSpeicher2;
}

// Exchanges are the first cost a plan is judged by, so they are counted apart from the other
// actions.
int AnzahlTausche(const Bauplan& plan) {
    return static_cast<int>(
        std::count_if(plan.begin(), plan.end(), [](const Schritt& s) { return IstTausch(s.art); }));
}

// Each take-over yields two clicks, typing and taking over, so its list has two entries. Every
// other action has one.
std::vector<std::string> Fensterschritte(const Schritt& schritt) {
    switch (schritt.art) {
    case Aktion::Gegenzahl:
        return {Uebersetzt("Bauplan", "Gegenzahl")};
    case Aktion::VariableUebernehmen:
        return {Einsetzen(Uebersetzt("Bauplan", "Variable eintippen: %1"), {schritt.operand}),
                Uebersetzt("Bauplan", "Variable übernehmen")};
    case Aktion::ZahlUebernehmen:
        return {Einsetzen(Uebersetzt("Bauplan", "positive Zahl eintippen: %1"), {schritt.operand}),
                Uebersetzt("Bauplan", "Zahl übernehmen")};
    case Aktion::Summe:
        return {Uebersetzt("Bauplan", "Summe")};
    case Aktion::Differenz:
        return {Uebersetzt("Bauplan", "Differenz")};
    case Aktion::Produkt:
        return {Uebersetzt("Bauplan", "Produkt")};
    case Aktion::Quotient:
        return {Uebersetzt("Bauplan", "Quotient")};
    case Aktion::Potenz:
        return {Uebersetzt("Bauplan", "Potenz")};
    case Aktion::TauschTermSpeicher1:
        return {Uebersetzt("Bauplan", "Term <-> Speicher 1")};
    case Aktion::TauschSpeicher1Speicher2:
        return {Uebersetzt("Bauplan", "Speicher 1 <-> Speicher 2")};
    case Aktion::TauschTermSpeicher2:
        return {Uebersetzt("Bauplan", "Term <-> Speicher 2")};
    }
    return {};
}

// zwischen goes only between entries. A VariableUebernehmen of "a" gives "Variable eintippen: a,
// Variable übernehmen", and a Summe gives just "Summe".
std::string Bezeichnung(const Schritt& schritt, std::string_view zwischen) {
    std::string zeile;
    for (const std::string& teil : Fensterschritte(schritt)) {
        if (!zeile.empty()) {
            zeile += zwischen;
        }
        zeile += teil;
    }
    return zeile;
}

} // namespace quirlan
