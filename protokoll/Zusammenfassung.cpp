/*
 * Renders the end-of-list summary as an HTML table: a header row, one row per played task, a
 * totals row, then the current points. Every text passes through HtmlText before it enters the
 * markup. All labels are translated in one context.
 */
#include "Zusammenfassung.h"

#include "texte/Html.h"
#include "texte/Texte.h"

#include <string_view>

// The texts keep the window's class as their context, so that both share one translation.
namespace quirlan {
namespace {

// The task's column takes the room left and wraps a long task at its spaces; the other columns
// keep each entry on one line, with room between them.
enum class Spalte { Aufgabe, Eng };

// Builds one th or td cell. Eng cells do not wrap; every cell gets 12px of right padding.
std::string Zelle(std::string_view text, Spalte spalte, bool kopf = false) {
    const std::string art = kopf ? "th" : "td";
    const std::string_view stil = spalte == Spalte::Eng
                                      ? " style=\"white-space: nowrap; padding-right: 12px\""
                                      : " style=\"padding-right: 12px\"";
    return '<' + art + " align=\"left\"" + std::string(stil) + '>' + HtmlText(text) + "</" + art +
           '>';
}

// A task with no verdict shows "offen".
std::string Urteil(const Aufgabenstand& s) {
    if (!s.richtig) {
        return Uebersetzt("quirlan::Zusammenfassung", "offen");
    }
    return *s.richtig ? Uebersetzt("quirlan::Zusammenfassung", "ja")
                      : Uebersetzt("quirlan::Zusammenfassung", "nein");
}

// Only positive values get a "+": 3 gives "+3", 0 gives "0", -2 gives "-2".
std::string MitVorzeichen(int n) {
    return n > 0 ? '+' + std::to_string(n) : std::to_string(n);
}

} // namespace

std::string ZusammenfassungHtml(const std::vector<Aufgabenstand>& gespielt) {
    using enum Spalte;
    std::string html = "<h3>" + HtmlText(Uebersetzt("quirlan::Zusammenfassung", "Deine Aufgaben")) +
                       "</h3><table width=\"100%\" cellspacing=\"0\" cellpadding=\"3\"><tr>" +
                       Zelle(Uebersetzt("quirlan::Zusammenfassung", "Nr."), Eng, true) +
                       Zelle(Uebersetzt("quirlan::Zusammenfassung", "Aufgabe"), Aufgabe, true) +
                       Zelle(Uebersetzt("quirlan::Zusammenfassung", "richtig?"), Eng, true) +
                       Zelle(Uebersetzt("quirlan::Zusammenfassung", "Tipps"), Eng, true) +
                       Zelle(Uebersetzt("quirlan::Zusammenfassung", "Punkte"), Eng, true) + "</tr>";
    // s.richtig == true is false when there is no verdict, so open tasks do not count as right.
    int richtig = 0;
    int tipps = 0;
    for (std::size_t i = 0; i < gespielt.size(); ++i) {
        const Aufgabenstand& s = gespielt[i];
        richtig += s.richtig == true ? 1 : 0;
        tipps += s.tipps;
        // The points column shows each task's change, not its total.
        html += "<tr>" + Zelle(std::to_string(i + 1), Eng) + Zelle(s.aufgabe, Aufgabe) +
                Zelle(Urteil(s), Eng) + Zelle(std::to_string(s.tipps), Eng) +
                Zelle(MitVorzeichen(s.punkteNachher - s.punkteVorher), Eng) + "</tr>";
    }
    // The total change is the last task's points after minus the first task's points before, so a
    // change between tasks counts too. For example, 10 before and 25 after give "+15" and "Punkte
    // jetzt: 25". An empty list gives 0 for both and a totals row reading "0 von 0".
    const int vorher = gespielt.empty() ? 0 : gespielt.front().punkteVorher;
    const int nachher = gespielt.empty() ? 0 : gespielt.back().punkteNachher;
    html += "<tr>" + Zelle("", Eng, true) +
            Zelle(Uebersetzt("quirlan::Zusammenfassung", "zusammen"), Aufgabe, true) +
            Zelle(Einsetzen(Uebersetzt("quirlan::Zusammenfassung", "%1 von %2"),
                            {std::to_string(richtig), std::to_string(gespielt.size())}),
                  Eng, true) +
            Zelle(std::to_string(tipps), Eng, true) +
            Zelle(MitVorzeichen(nachher - vorher), Eng, true) + "</tr></table><p>" +
            HtmlText(Einsetzen(Uebersetzt("quirlan::Zusammenfassung", "Punkte jetzt: %1"),
                               {std::to_string(nachher)})) +
            "</p>";
    return html;
}

// A label in the summary's translation context.
std::string ZusammenfassungDrucken() {
    return Uebersetzt("quirlan::Zusammenfassung", "Drucken …");
}

std::string ZusammenfassungSchliessen() {
    return Uebersetzt("quirlan::Zusammenfassung", "Schließen");
}

} // namespace quirlan
