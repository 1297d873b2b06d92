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

// The print rules fit the matrix on landscape A4. Each list's section starts a new page, except
// the first, and the task table under h3.aufgaben starts its own page. print-color-adjust keeps
// the colours of the cells and bars when printing. The .unsichtbar class hides a cell's word from
// sight but not from screen readers.
constexpr std::string_view Stil = R"(<style>
body { font-family: sans-serif; margin: 2em; color: #000; background: #fff; }
h1 { font-size: 1.4em; }
h2 { font-size: 1.2em; border-bottom: 1px solid #888; margin-top: 2em; }
h3 { font-size: 1em; }
table { border-collapse: collapse; margin-bottom: 1em; }
th, td { border: 1px solid #bbb; padding: 0.2em 0.5em; text-align: left; vertical-align: top; }
th { background: #eee; }
td.zahl { text-align: right; }
table.matrix td.zelle { text-align: center; min-width: 2.2em; }
table.matrix .art { display: block; font-size: 0.75em; line-height: 1.1; }
table.matrix .klein { font-size: 0.75em; color: #333; }
.richtig { background: #d7efd0; }
.falsch { background: #f6d3cf; }
.gleich { background: #fbe7b5; }
.offen { background: #e4e4e4; }
.antworten { font-size: 0.9em; }
.antworten ul { margin: 0.2em 0 0.2em 1.2em; padding: 0; }
.unsichtbar { position: absolute; width: 1px; height: 1px; overflow: hidden; clip: rect(0 0 0 0); }
.term { font-family: monospace; white-space: pre; }
.balken { white-space: nowrap; }
svg { vertical-align: middle; }
tr, .hinweise li { break-inside: avoid; page-break-inside: avoid; }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
@page { size: A4 landscape; margin: 1cm; }
@media print {
  body { margin: 0; font-size: 10pt; }
  h1 { font-size: 12pt; margin: 0 0 0.2em 0; }
  section > h2 { font-size: 11pt; margin: 0.2em 0; }
  section > p { margin: 0.2em 0; font-size: 8pt; }
  table.matrix { font-size: 7.5pt; margin-bottom: 0.2em; }
  table.matrix th, table.matrix td { padding: 0 0.2em; line-height: 1.15; }
  table.matrix .art { font-size: 6pt; line-height: 1.05; }
  h3.aufgaben { break-before: page; page-break-before: always; }
  h2, h3 { break-after: avoid; page-break-after: avoid; }
  section { break-before: page; page-break-before: always; }
  section:first-of-type { break-before: auto; page-break-before: auto; }
}
</style>
)";

// The size in pixels of each bar's SVG; Balken scales the green part to this width.
constexpr int Balkenbreite = 120;
constexpr int Balkenhoehe = 14;
// Fehlerarten shows at most this many kinds per task; Haeufigste has already sorted them most
// frequent first.
constexpr std::size_t GezeigteFehlerarten = 3;

void KopfSchreiben(std::ostream& aus) {
    //: The language of the page, the code of this translation's language.
    const std::string sprache = Uebersetzt("Seite", "de");
    // The title is escaped once and then written twice, in the tab title and in the heading.
    const std::string titel = HtmlText(Uebersetzt("Seite", "Quirlan – Klassenübersicht"));
    // The lang attribute takes the language code from the translation itself, so a translated page
    // declares its own language.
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

// Needs no escaping, since to_string yields only digits and a minus sign; the class zahl aligns
// the cell right.
std::string Zahl(long long zahl) {
    return "<td class=\"zahl\">" + std::to_string(zahl) + "</td>";
}

// The share right at the first try in green, the rest in red.
std::string Balken(long long richtig, long long von) {
    // The green width is rounded down: 3 right of 4 gives 3 * 120 / 4 = 90 pixels. With von at 0
    // the division is skipped and the bar stays all red.
    const long long gruen = von > 0 ? richtig * Balkenbreite / von : 0;
    const std::string anzahl = std::to_string(richtig);
    const std::string gesamt = std::to_string(von);
    const std::string text = Einsetzen(Uebersetzt("Seite", "%1 von %2"), {anzahl, gesamt});
    // The aria-label gives screen readers the longer sentence, and the short "%1 von %2" follows
    // as visible text.
    const std::string beschreibung =
        Einsetzen(Uebersetzt("Seite", "%1 von %2 beim ersten Versuch richtig"), {anzahl, gesamt});
    // The red rect spans the whole bar and the green one is drawn over it from the left, so red
    // shows only for the rest.
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(Balkenbreite) +
           "\" height=\"" + std::to_string(Balkenhoehe) + "\" role=\"img\" aria-label=\"" +
           HtmlText(beschreibung) + "\"><rect width=\"" + std::to_string(Balkenbreite) +
           "\" height=\"" + std::to_string(Balkenhoehe) + "\" fill=\"#e8a29b\"/><rect width=\"" +
           std::to_string(gruen) + "\" height=\"" + std::to_string(Balkenhoehe) +
           "\" fill=\"#4a9a3a\"/></svg> " + HtmlText(text);
}

std::string Fehlerarten(const std::vector<Fehlerzahl>& arten) {
    std::string text;
    // Stops at the end of the list or at GezeigteFehlerarten; the kinds are joined by commas, each
    // followed by its count in brackets.
    for (std::size_t i = 0; i < arten.size() && i < GezeigteFehlerarten; ++i) {
        text += (i > 0 ? ", " : "") + HtmlText(Fehlerart(arten[i].art)) + " (" +
                std::to_string(arten[i].anzahl) + ")";
    }
    return text;
}

// A pupil's last try at a task: a mark, the tips, the kind of mistake and the value.
std::string Zellentext(const Zelle& z) {
    struct Art {
        const char* klasse;
        const char* zeichen;
        const char* wort;
    };
    // Chooses the cell's class, sign and spoken word by the verdict. A Nein splits by gleicherWert
    // into the class gleich with "✗ =" and the class falsch with "✗".
    const Art art = z.urteil == Urteil::Ja ? Art{"richtig", "✓", QUIRLAN_TEXT("Seite", "richtig")}
                    : z.urteil == Urteil::Offen ? Art{"offen", "○", QUIRLAN_TEXT("Seite", "offen")}
                    : z.gleicherWert
                        ? Art{"gleich", "✗ =", QUIRLAN_TEXT("Seite", "falsch, gleicher Wert")}
                        : Art{"falsch", "✗", QUIRLAN_TEXT("Seite", "falsch")};
    // The sign is aria-hidden and the word sits in the visually hidden span, so screen readers
    // speak the word in place of the sign.
    std::string text = "<td class=\"zelle " + std::string(art.klasse) +
                       "\"><span aria-hidden=\"true\">" + art.zeichen +
                       "</span><span class=\"unsichtbar\">" +
                       HtmlText(Uebersetzt("Seite", art.wort)) + "</span>";
    // Tips show only when used; the number is the sum over all the pupil's tries at the task.
    if (z.tipps > 0) {
        //: Tips used in a cell of the pupils × tasks table: keep it short.
        text += " <span class=\"klein\">" +
                HtmlText(Einsetzen(Uebersetzt("Seite", "T%1"), {std::to_string(z.tipps)})) +
                "</span>";
    }
    // The short kind of mistake shows only under a wrong last try that recorded one.
    if (z.urteil == Urteil::Nein && !z.art.empty()) {
        text += "<span class=\"art\">" + HtmlText(Fehlerart(z.art, Kurz{})) + "</span>";
    }
    return text + "</td>";
}

void HilfeSchreiben(const Listenuebersicht& liste, std::ostream& aus) {
    // HilfeBrauchen names pupils with a wrong answer, most help first; with none, the paragraph is
    // left out.
    const auto wer = HilfeBrauchen(liste, HilfeHoechstens);
    if (wer.empty()) {
        return;
    }
    aus << "<p><strong>" << HtmlText(Uebersetzt("Seite", "Wer braucht Hilfe?")) << "</strong> ";
    for (std::size_t i = 0; i < wer.size(); ++i) {
        aus << (i > 0 ? ", " : "") << HtmlText(Hilfetext(*wer[i]));
    }
    aus << "</p>\n";
}

// The pupils, those who need the most help first, with a column per task and their sums.
void MatrixSchreiben(const Listenuebersicht& liste, std::ostream& aus) {
    // Name comes first, then one column per task, then the five sums after the tasks; the plain
    // table puts the sums before the tasks.
    const std::array<std::string, 6> spalten = Schuelerspalten();
    aus << "<table class=\"matrix\">\n<thead><tr><th>" << HtmlText(spalten[0]) << "</th>";
    for (const Aufgabenzeile& a : liste.aufgaben) {
        // The full task goes into the title attribute as a hover tip, and its short name into the
        // heading.
        aus << "<th title=\"" << HtmlText(a.aufgabe) << "\">" << HtmlText(Aufgabenname(a))
            << "</th>";
    }
    for (std::size_t i = 1; i < spalten.size(); ++i) {
        aus << "<th>" << HtmlText(spalten[i]) << "</th>";
    }
    aus << "</tr></thead>\n<tbody>\n";
    // liste.zellen[s] is the row of liste.schueler[s], with one entry per column of liste.aufgaben
    // in the same order.
    for (std::size_t s = 0; s < liste.schueler.size(); ++s) {
        const Schuelerzeile& p = liste.schueler[s];
        aus << "<tr><td>" << HtmlText(p.name) << "</td>";
        for (const auto& zelle : liste.zellen[s]) {
            // A task the pupil never played is an empty cell, which keeps the columns in line.
            aus << (zelle ? Zellentext(*zelle) : "<td class=\"zelle\"></td>");
        }
        aus << Zahl(p.aufgaben) << Zahl(p.richtig) << Zahl(p.falsch) << Zahl(p.tipps)
            << "<td class=\"zahl\">" << Dauer(p.sekunden) << "</td></tr>\n";
    }
    aus << "</tbody>\n</table>\n";
    // The legend describes the task cells only, so a list without task columns, such as the random
    // list, gets none.
    if (!liste.aufgaben.empty()) {
        aus << "<p class=\"klein\">"
            << HtmlText(Uebersetzt("Seite", "Je Aufgabe der letzte Versuch: ✓ richtig, ✗ falsch "
                                            "mit der Art des Fehlers, = mit dem Wert der Aufgabe, "
                                            "○ offen, leer: nicht gespielt; T2: 2 Tipps bei allen "
                                            "Versuchen."))
            << "</p>\n";
    }
}

// The wrong answers built for a task, grouped, with who built them.
std::string Antworten(const Aufgabenzeile& a) {
    // Each wrong answer is one item, its text from Antworttext; the note on the equal value
    // follows only when GleicherWertText gives one.
    std::string text = "<ul>";
    for (const FalscheAntwort& antwort : a.falscheAntworten) {
        text += "<li>" + HtmlText(Antworttext(antwort)) + "</li>";
    }
    text += "</ul>";
    if (const std::string gleich = GleicherWertText(a); !gleich.empty()) {
        text += HtmlText(gleich);
    }
    return text;
}

void AufgabenSchreiben(const Listenuebersicht& liste, std::ostream& aus) {
    // The column keys stay untranslated in a constexpr array; the transform below translates each
    // in the order of the row's cells.
    constexpr std::array<const char*, 8> Spalten = {
        QUIRLAN_TEXT("Seite", "Nr."),
        QUIRLAN_TEXT("Seite", "Zeile"),
        QUIRLAN_TEXT("Seite", "Aufgabe"),
        QUIRLAN_TEXT("Seite", "beim ersten Versuch richtig"),
        QUIRLAN_TEXT("Seite", "gespielt"),
        QUIRLAN_TEXT("Seite", "falsch"),
        QUIRLAN_TEXT("Seite", "häufigste Fehler"),
        QUIRLAN_TEXT("Seite", "Tipps")};
    std::array<std::string, 8> titel;
    std::transform(Spalten.begin(), Spalten.end(), titel.begin(),
                   [](const char* spalte) { return Uebersetzt("Seite", spalte); });
    aus << "<h3 class=\"aufgaben\">"
        << HtmlText(Uebersetzt("Seite", "Die Aufgaben, die schwersten zuerst"))
        << "</h3>\n<table class=\"aufgaben\">\n";
    TitelSchreiben(titel, aus);
    aus << "<tbody>\n";
    // liste.schwerste holds indices into liste.aufgaben, the hardest task first.
    for (const std::size_t i : liste.schwerste) {
        const Aufgabenzeile& a = liste.aufgaben[i];
        // A missing number or line leaves its cell empty; a line number is digits only and is
        // written unescaped.
        aus << "<tr><td class=\"zahl\">" << HtmlText(a.nummer ? std::to_string(*a.nummer) : "")
            << "</td><td class=\"zahl\">" << (a.zeile ? std::to_string(*a.zeile) : "")
            << "</td><td class=\"term\">" << HtmlText(a.aufgabe) << "</td><td class=\"balken\">"
            << Balken(a.ersterVersuch, a.schueler) << "</td>" << Zahl(a.versuche) << Zahl(a.falsch)
            << "<td>" << Fehlerarten(a.fehlerarten) << "</td>" << Zahl(a.tipps) << "</tr>\n";
        // A second row lists the wrong answers: two empty cells, then one cell across the
        // remaining six of the eight columns.
        if (!a.falscheAntworten.empty()) {
            aus << "<tr class=\"antworten\"><td></td><td></td><td colspan=\"6\">"
                << HtmlText(Uebersetzt("Seite", "Falsch gebaut:")) << Antworten(a)
                << "</td></tr>\n";
        }
    }
    aus << "</tbody>\n</table>\n";
}

void VerlaufSchreiben(const Verlauf& verlauf, std::ostream& aus) {
    // The first heading reuses Name from Schuelerspalten.
    aus << "<section>\n<h2>" << HtmlText(Uebersetzt("Seite", "Richtig je Stunde"))
        << "</h2>\n<table class=\"verlauf\">\n<thead><tr><th>" << HtmlText(Schuelerspalten()[0])
        << "</th>";
    for (const std::string& tag : verlauf.tage) {
        aus << "<th>" << HtmlText(Tagestitel(tag)) << "</th>";
    }
    aus << "</tr></thead>\n<tbody>\n";
    for (const Verlauf::Zeile& s : verlauf.schueler) {
        aus << "<tr><td>" << HtmlText(s.name) << "</td>";
        // One cell per day in verlauf.tage; a day on which the pupil played nothing stays empty.
        for (const auto& anteil : s.anteile) {
            aus << "<td class=\"zahl\">" << (anteil ? Anteiltext(*anteil) : "") << "</td>";
        }
        aus << "</tr>\n";
    }
    aus << "</tbody>\n</table>\n</section>\n";
}

} // namespace

void SeiteSchreiben(const std::vector<Listenuebersicht>& uebersicht, const Verlauf& verlauf,
                    const std::vector<std::string>& hinweise, std::ostream& aus) {
    KopfSchreiben(aus);
    for (const Listenuebersicht& liste : uebersicht) {
        aus << "<section>\n<h2>" << HtmlText(Listentitel(liste.liste)) << "</h2>\n";
        HilfeSchreiben(liste, aus);
        MatrixSchreiben(liste, aus);
        // UebersichtBilden counts no tasks for the random list, so a sentence stands in place of
        // its task table.
        if (liste.liste == Zufaellig) {
            aus << "<p>"
                << HtmlText(Uebersetzt("Seite", "Zufällige Aufgaben sind in jedem Spiel andere; "
                                                "darum gibt es für sie keine Tabelle je Aufgabe."))
                << "</p>\n";
        } else {
            AufgabenSchreiben(liste, aus);
        }
        aus << "</section>\n";
    }
    // The table by day shows only when there is more than one day to compare.
    if (verlauf.tage.size() > 1) {
        VerlaufSchreiben(verlauf, aus);
    }
    // The notes, such as skipped lines from the records, close the page, each one escaped.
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
