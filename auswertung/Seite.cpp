// The printable HTML page. Everything from the records goes through HtmlText.
#include "Ausgaben.h"
#include "Text.h"
#include "texte/Texte.h"

#include <algorithm>
#include <array>
#include <ostream>
#include <span>

namespace quirlan {
namespace {

constexpr std::string_view Stil = R"(<style>
body { font-family: sans-serif; margin: 2em; color: #000; background: #fff; }
h1 { font-size: 1.4em; }
h2 { font-size: 1.2em; border-bottom: 1px solid #888; margin-top: 2em; }
h3 { font-size: 1em; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
th { background: #eee; }
td.zahl { text-align: right; }
.term { font-family: monospace; white-space: pre; }
.balken { white-space: nowrap; }
svg { vertical-align: middle; }
tr, .hinweise li { break-inside: avoid; page-break-inside: avoid; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@media print {
  body { margin: 0; font-size: 10pt; }
  h2, h3 { break-after: avoid; page-break-after: avoid; }
  section { break-before: page; page-break-before: always; }
  section:first-of-type { break-before: auto; page-break-before: auto; }
}
</style>
)";

constexpr int Balkenbreite = 120;
constexpr int Balkenhoehe = 14;
constexpr std::size_t GezeigteFehlerarten = 3;

void KopfSchreiben(std::ostream& aus) {
    //: The language of the page, the code of this translation's language.
    const std::string sprache = Uebersetzt("Seite", "de");
    const std::string titel = HtmlText(Uebersetzt("Seite", "Quirlan – Klassenübersicht"));
    aus << "<!DOCTYPE html>\n<html lang=\"" << HtmlText(sprache)
        << "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" << titel << "</title>\n"
        << Stil << "</head>\n<body>\n<h1>" << titel << "</h1>\n";
}

// A row of headings.
void TitelSchreiben(std::span<const std::string> titel, std::ostream& aus) {
    aus << "<thead><tr>";
    for (const std::string& t : titel) {
        aus << "<th>" << HtmlText(t) << "</th>";
    }
    aus << "</tr></thead>\n";
}

std::string Zahl(long long zahl) {
    return "<td class=\"zahl\">" + std::to_string(zahl) + "</td>";
}

// The share right at the first try in green, the rest in red.
std::string Balken(long long richtig, long long von) {
    const long long gruen = von > 0 ? richtig * Balkenbreite / von : 0;
    const std::string anzahl = std::to_string(richtig);
    const std::string gesamt = std::to_string(von);
    const std::string text = Einsetzen(Uebersetzt("Seite", "%1 von %2"), {anzahl, gesamt});
    const std::string beschreibung =
        Einsetzen(Uebersetzt("Seite", "%1 von %2 beim ersten Versuch richtig"), {anzahl, gesamt});
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(Balkenbreite) +
           "\" height=\"" + std::to_string(Balkenhoehe) + "\" role=\"img\" aria-label=\"" +
           HtmlText(beschreibung) + "\"><rect width=\"" + std::to_string(Balkenbreite) +
           "\" height=\"" + std::to_string(Balkenhoehe) + "\" fill=\"#e8a29b\"/><rect width=\"" +
           std::to_string(gruen) + "\" height=\"" + std::to_string(Balkenhoehe) +
           "\" fill=\"#4a9a3a\"/></svg> " + HtmlText(text);
}

std::string Fehlerarten(const std::vector<Fehlerzahl>& arten) {
    std::string text;
    for (std::size_t i = 0; i < arten.size() && i < GezeigteFehlerarten; ++i) {
        text += (i > 0 ? ", " : "") + HtmlText(arten[i].art) + " (" +
                std::to_string(arten[i].anzahl) + ")";
    }
    return text;
}

void SchuelerSchreiben(const std::vector<Schuelerzeile>& schueler, std::ostream& aus) {
    aus << "<table class=\"schueler\">\n";
    TitelSchreiben(Schuelerspalten(), aus);
    aus << "<tbody>\n";
    for (const Schuelerzeile& s : schueler) {
        aus << "<tr><td>" << HtmlText(s.name) << "</td>" << Zahl(s.aufgaben) << Zahl(s.richtig)
            << Zahl(s.falsch) << Zahl(s.tipps) << "<td class=\"zahl\">" << Dauer(s.sekunden)
            << "</td></tr>\n";
    }
    aus << "</tbody>\n</table>\n";
}

void AufgabenSchreiben(const std::vector<Aufgabenzeile>& aufgaben, std::ostream& aus) {
    constexpr std::array<const char*, 7> Spalten = {
        QUIRLAN_TEXT("Seite", "Zeile"),
        QUIRLAN_TEXT("Seite", "Aufgabe"),
        QUIRLAN_TEXT("Seite", "beim ersten Versuch richtig"),
        QUIRLAN_TEXT("Seite", "gespielt"),
        QUIRLAN_TEXT("Seite", "falsch"),
        QUIRLAN_TEXT("Seite", "häufigste Fehler"),
        QUIRLAN_TEXT("Seite", "Tipps")};
    std::array<std::string, 7> titel;
    std::transform(Spalten.begin(), Spalten.end(), titel.begin(),
                   [](const char* spalte) { return Uebersetzt("Seite", spalte); });
    aus << "<h3>" << HtmlText(Uebersetzt("Seite", "Die Aufgaben, die schwersten zuerst"))
        << "</h3>\n<table class=\"aufgaben\">\n";
    TitelSchreiben(titel, aus);
    aus << "<tbody>\n";
    for (const Aufgabenzeile& a : aufgaben) {
        aus << "<tr><td class=\"zahl\">" << (a.zeile ? std::to_string(*a.zeile) : "")
            << "</td><td class=\"term\">" << HtmlText(a.aufgabe) << "</td><td class=\"balken\">"
            << Balken(a.ersterVersuch, a.schueler) << "</td>" << Zahl(a.versuche) << Zahl(a.falsch)
            << "<td>" << Fehlerarten(a.fehlerarten) << "</td>" << Zahl(a.tipps) << "</tr>\n";
    }
    aus << "</tbody>\n</table>\n";
}

} // namespace

void SeiteSchreiben(const std::vector<Listenuebersicht>& uebersicht,
                    const std::vector<std::string>& hinweise, std::ostream& aus) {
    KopfSchreiben(aus);
    for (const Listenuebersicht& liste : uebersicht) {
        aus << "<section>\n<h2>" << HtmlText(Listentitel(liste.liste)) << "</h2>\n";
        SchuelerSchreiben(liste.schueler, aus);
        if (liste.liste == Zufaellig) {
            aus << "<p>"
                << HtmlText(Uebersetzt("Seite", "Zufällige Aufgaben sind in jedem Spiel andere; "
                                                "darum gibt es für sie keine Tabelle je Aufgabe."))
                << "</p>\n";
        } else {
            AufgabenSchreiben(liste.aufgaben, aus);
        }
        aus << "</section>\n";
    }
    if (!hinweise.empty()) {
        aus << "<h2>" << HtmlText(Uebersetzt("Seite", "Hinweise"))
            << "</h2>\n<ul class=\"hinweise\">\n";
        for (const std::string& hinweis : hinweise) {
            aus << "<li>" << HtmlText(hinweis) << "</li>\n";
        }
        aus << "</ul>\n";
    }
    aus << "</body>\n</html>\n";
}

} // namespace quirlan
