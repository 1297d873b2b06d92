// The planner's public face: it checks every plan found on a real stack, runs single steps as the
// window does, and names them as the window shows them. The text is split into tokens and nodes
// in BauplanZerlegung, the cheapest build is found in BauplanSuche.
#include "Bauplan.h"

#include "BauplanAktion.h"
#include "BauplanSuche.h"
#include "BauplanZerlegung.h"

#include "term/Operand.h"

#include <algorithm>
#include <utility>

namespace quirlan {

std::optional<Bauplan> BauplanFinden(std::string_view aufgabe) {
    auto lexeme = bauplan::Zerlegen(aufgabe);
    if (!lexeme) {
        return std::nullopt;
    }
    bauplan::Zerlegung zerlegung(aufgabe, std::move(*lexeme));
    if (!zerlegung.Aufbauen()) {
        return std::nullopt;
    }
    auto plan = bauplan::GuenstigsterBau(zerlegung);
    // The plan is only as good as the search's picture of the stack: check it on the real one.
    if (plan && Nachspielen(*plan).Mem0.Text != aufgabe) {
        return std::nullopt;
    }
    return plan;
}

std::optional<Schritt> Eintippen(std::string_view operand) {
    if (IstVariable(operand)) {
        return Schritt{Aktion::VariableUebernehmen, std::string(operand)};
    }
    if (IstZahl(operand)) {
        return Schritt{Aktion::ZahlUebernehmen, std::string(operand)};
    }
    return std::nullopt;
}

void Ausfuehren(TermStapel& stapel, const Schritt& schritt) {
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

int AnzahlTausche(const Bauplan& plan) {
    return static_cast<int>(
        std::count_if(plan.begin(), plan.end(), [](const Schritt& s) { return IstTausch(s.art); }));
}

std::vector<std::string> Fensterschritte(const Schritt& schritt) {
    switch (schritt.art) {
    case Aktion::Gegenzahl:
        return {"Gegenzahl"};
    case Aktion::VariableUebernehmen:
        return {"Variable eintippen: " + schritt.operand, "Variable übernehmen"};
    case Aktion::ZahlUebernehmen:
        return {"positive Zahl eintippen: " + schritt.operand, "Zahl übernehmen"};
    case Aktion::Summe:
        return {"Summe"};
    case Aktion::Differenz:
        return {"Differenz"};
    case Aktion::Produkt:
        return {"Produkt"};
    case Aktion::Quotient:
        return {"Quotient"};
    case Aktion::Potenz:
        return {"Potenz"};
    case Aktion::TauschTermSpeicher1:
        return {"Term <-> Speicher 1"};
    case Aktion::TauschSpeicher1Speicher2:
        return {"Speicher 1 <-> Speicher 2"};
    case Aktion::TauschTermSpeicher2:
        return {"Term <-> Speicher 2"};
    }
    return {};
}

std::string Bezeichnung(const Schritt& schritt) {
    std::string zeile;
    for (const std::string& teil : Fensterschritte(schritt)) {
        zeile += zeile.empty() ? teil : ", " + teil;
    }
    return zeile;
}

} // namespace quirlan
