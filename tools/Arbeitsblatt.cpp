/*
 * Turns the worksheet tool's arguments into a sheet of generated tasks and writes it to a stream.
 * Auslesen parses the options into Einstellungen and checks how they combine.
 * ArbeitsblattAusfuehren then fixes the start value and has AufgabenErzeugen fill one Abschnitt
 * per chosen level with Eintraege, each a task and, with --plan, its build plan. One of three
 * outputs prints them: a bare task list, plain text or an HTML page. The output is flushed and
 * checked before any task without a plan is reported, and all texts pass through Uebersetzt in
 * whatever language is set when the function runs.
 */
#include "Arbeitsblatt.h"

#include "auswertung/Text.h"
#include "baum/BaumSvg.h"
#include "bauplan/Bauplan.h"
#include "game/AufgabeErzeugen.h"
#include "game/Zufall.h"
#include "schulschrift/Schulschrift.h"
#include "texte/Sprachwahl.h"
#include "texte/Texte.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <string_view>
#include <utility>

namespace quirlan {
namespace {

constexpr int HoechstesLevel = 5; // level 6 ends the game; no tasks are made for it
// Upper bound for --anzahl; the help and the error message state the same 100 as literal text, so
// they must change with it.
constexpr int HoechsteAnzahl = 100;

// QUIRLAN_TEXT yields the German literal unchanged and only marks it; it is translated where it is
// printed, with the same context "Arbeitsblatt". The ranges it states are the ones Auslesen
// enforces.
constexpr const char* Hilfe = QUIRLAN_TEXT("Arbeitsblatt", R"(Aufruf: quirlan-blatt [Optionen]

Druckt Aufgaben, wie Quirlan sie im Spiel stellt, als Arbeitsblatt auf die
Standardausgabe; auf Wunsch mit dem kürzesten Bauplan zu jeder Aufgabe, in den
Namen der Aktionen des Spielfensters.

  -l, --level LISTE   Level der Aufgaben, 1 bis 5: eines (3), mehrere (1,4)
                      oder ein Bereich (2-5); Vorgabe 1-5
  -n, --anzahl N      Aufgaben je Level, 1 bis 100; Vorgabe 5
  -s, --saat ZAHL     Startwert des Zufalls, 0 bis 4294967295: gleicher
                      Startwert, gleiche Aufgaben. Ohne ihn gilt einer aus der
                      Uhrzeit; das Blatt nennt ihn.
  -p, --plan          zu jeder Aufgabe den Bauplan: die wenigsten Tausche,
                      dann die wenigsten Schritte
      --html          eine druckbare HTML-Seite statt reinem Text; mit --plan
                      steht neben jeder Aufgabe ihr Baum
      --baum-aufgabe  mit --html: statt des Terms sein Baum, zu dem der Term
                      zu schreiben ist (mit --plan steht der Term dabei)
      --liste         nur die Aufgaben, eine je Zeile: eine Aufgabenliste, die
                      das Spiel mit  quirlan --aufgaben DATEI  stellt
      --schulschrift  schreibt die Terme wie das Schulbuch, mit · für mal und
                      − für minus (nicht mit --liste)
      --sprache de|en
                      Deutsch oder Englisch; ohne die Option gilt die Sprache
                      des Systems (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  -h, --hilfe         diese Hilfe

Beispiele:
  quirlan-blatt -l 3 -n 10
  quirlan-blatt --level 4,5 --plan --html --saat 2024 > blatt.html
  quirlan-blatt --level 4,5 --saat 2024 --liste > liste.txt

Rückgabewert: 0 fertig, 1 eine Aufgabe ohne Bauplan, 2 falsche Angaben,
3 die Ausgabe ließ sich nicht schreiben (etwa weil der Datenträger voll ist).
)");

// The parsed options with their defaults: all five levels, five tasks each, no start value (one is
// taken from the clock later) and plain text output. --sprache has no field because the language
// is chosen before parsing.
struct Einstellungen {
    std::set<int> level{1, 2, 3, 4, 5};
    int anzahl = 5;
    std::optional<std::uint32_t> saat;
    bool plan = false;
    bool html = false;
    bool baumAufgabe = false;
    bool liste = false;
    bool schulschrift = false;
    bool hilfe = false;
};

// Succeeds only if from_chars consumes the whole text. An empty text, a leading plus or space,
// trailing characters or a value outside Zahl's range all give nullopt. For example, "12x" stops
// at 'x', and "4294967296" read as uint32 is out of range.
template <typename Zahl> std::optional<Zahl> ZahlLesen(std::string_view text) {
    Zahl wert{};
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (text.empty() || fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return wert;
}

// A single level from 1 to HoechstesLevel; "0", "6" and an empty text all fail.
std::optional<int> LevelLesen(std::string_view text) {
    const auto level = ZahlLesen<int>(text);
    if (!level || *level < 1 || *level > HoechstesLevel) {
        return std::nullopt;
    }
    return level;
}

// "3", "1,4", "2-5", "1,3-5".
std::optional<std::set<int>> LevelListeLesen(std::string_view text) {
    // Each pass takes the text up to the next comma as one part, reads it as a level or as a range
    // von-bis, and adds every level in it; repeats merge in the set. For example, "1,3-5" gives
    // {1} and then {3,4,5}, so the result is {1,3,4,5}. An empty part (as in "1,,2" or a trailing
    // comma), a reversed range "5-2" or "2-3-4" all fail.
    std::set<int> level;
    while (true) {
        const std::size_t komma = text.find(',');
        const std::string_view teil = text.substr(0, komma);
        const std::size_t strich = teil.find('-');
        const auto von = LevelLesen(teil.substr(0, strich));
        const auto bis =
            strich == std::string_view::npos ? von : LevelLesen(teil.substr(strich + 1));
        if (!von || !bis || *von > *bis) {
            return std::nullopt;
        }
        for (int l = *von; l <= *bis; ++l) {
            level.insert(l);
        }
        if (komma == std::string_view::npos) {
            return level;
        }
        text.remove_prefix(komma + 1);
    }
}

// Reads the arguments; on a mistake, says what is wrong in fehler and returns nullopt.
std::optional<Einstellungen> Auslesen(const std::vector<std::string>& argumente,
                                      std::string& fehler) {
    Einstellungen e;
    for (std::size_t i = 0; i < argumente.size(); ++i) {
        std::string_view option = argumente[i];
        std::optional<std::string_view> wert;
        // Only long options may carry their value after '=': "--level=2-4" splits into "--level"
        // and "2-4", and "--plan=" gets an empty value that is then refused. A short form such as
        // "-l3" stays whole and is reported as an unknown option.
        if (option.substr(0, 2) == "--") {
            if (const std::size_t gleich = option.find('='); gleich != std::string_view::npos) {
                wert = option.substr(gleich + 1);
                option = option.substr(0, gleich);
            }
        }
        const auto ist = [&](std::string_view kurz, std::string_view lang) {
            return option == kurz || option == lang;
        };
        // --sprache is listed so that its value is consumed and checked here, rather than being
        // taken for a stray argument.
        const bool mitWert = ist("-l", "--level") || ist("-n", "--anzahl") || ist("-s", "--saat") ||
                             option == "--sprache";
        // A value-taking option without '=' takes the next argument, whatever it is. So "-l -n"
        // reads "-n" as the level list and fails with the level message.
        if (mitWert && !wert) {
            if (i + 1 >= argumente.size()) {
                fehler = Einsetzen(Uebersetzt("Arbeitsblatt", "Bei %1 fehlt der Wert."), {option});
                return std::nullopt;
            }
            wert = argumente[++i];
        } else if (!mitWert && wert) {
            fehler =
                Einsetzen(Uebersetzt("Arbeitsblatt", "Die Option %1 nimmt keinen Wert."), {option});
            return std::nullopt;
        }

        if (ist("-l", "--level")) {
            const auto level = LevelListeLesen(*wert);
            if (!level) {
                fehler = Einsetzen(Uebersetzt("Arbeitsblatt",
                                              "Ungültige Level-Angabe \"%1\": erlaubt sind Level "
                                              "1 bis 5, z. B. 3, 1,4 oder 2-5."),
                                   {*wert});
                return std::nullopt;
            }
            // A later --level replaces an earlier one instead of adding to it, so "-l 1 -l 3"
            // gives {3}; the same holds for --anzahl and --saat.
            e.level = *level;
        } else if (ist("-n", "--anzahl")) {
            const auto anzahl = ZahlLesen<int>(*wert);
            if (!anzahl || *anzahl < 1 || *anzahl > HoechsteAnzahl) {
                fehler = Einsetzen(Uebersetzt("Arbeitsblatt", "Ungültige Anzahl \"%1\": erlaubt "
                                                              "sind 1 bis 100 Aufgaben je Level."),
                                   {*wert});
                return std::nullopt;
            }
            e.anzahl = *anzahl;
        } else if (ist("-s", "--saat")) {
            // Every value from 0 to 4294967295 is taken as given, 0 included; only a text that
            // does not read as such a number fails.
            e.saat = ZahlLesen<std::uint32_t>(*wert);
            if (!e.saat) {
                fehler = Einsetzen(Uebersetzt("Arbeitsblatt",
                                              "Ungültiger Startwert \"%1\": erlaubt ist eine "
                                              "ganze Zahl von 0 bis 4294967295."),
                                   {*wert});
                return std::nullopt;
            }
        } else if (option == "--sprache") {
            // Chosen before the sheet is made (SpracheGefragt); here only checked.
            if (!IstSprache(*wert)) {
                fehler = Einsetzen(
                    Uebersetzt("Arbeitsblatt", "--sprache nimmt de oder en, nicht \"%1\"."),
                    {*wert});
                return std::nullopt;
            }
        } else if (ist("-p", "--plan")) {
            e.plan = true;
        } else if (option == "--html") {
            e.html = true;
        } else if (option == "--baum-aufgabe") {
            e.baumAufgabe = true;
        } else if (option == "--liste") {
            e.liste = true;
        } else if (option == "--schulschrift") {
            e.schulschrift = true;
        } else if (ist("-h", "--hilfe")) {
            e.hilfe = true;
        } else if (!option.empty() && option.front() == '-') {
            fehler = Einsetzen(Uebersetzt("Arbeitsblatt", "Unbekannte Option %1."), {option});
            return std::nullopt;
        } else {
            fehler =
                Einsetzen(Uebersetzt("Arbeitsblatt", "Unerwartetes Argument \"%1\"."), {option});
            return std::nullopt;
        }
    }
    // Combinations are checked only after the whole line has been read, so the order of the
    // options does not matter.
    if (e.liste && (e.plan || e.html)) {
        fehler =
            Uebersetzt("Arbeitsblatt", "--liste druckt nur die Aufgaben, ohne --plan und --html.");
        return std::nullopt;
    }
    // A list is read by the game, which takes its own writing only.
    if (e.liste && e.schulschrift) {
        fehler = Uebersetzt("Arbeitsblatt", "--liste schreibt die Aufgaben so, wie das Spiel sie "
                                            "liest, und geht nicht mit --schulschrift.");
        return std::nullopt;
    }
    if (e.baumAufgabe && !e.html) {
        fehler =
            Uebersetzt("Arbeitsblatt", "--baum-aufgabe zeichnet Bäume und geht nur mit --html.");
        return std::nullopt;
    }
    return e;
}

// One task in the game's own writing. plan is empty both when no plan was asked for and when none
// was found; Einstellungen::plan tells the two apart.
struct Eintrag {
    std::string aufgabe;
    std::optional<Bauplan> plan;
};

// A task as the sheet prints it.
std::string Gedruckt(const Einstellungen& e, const Eintrag& eintrag) {
    // Only the printed text changes; the tree, the list and the plan search all use the task as
    // the game writes it.
    return e.schulschrift ? Schulschrift(eintrag.aufgabe) : eintrag.aufgabe;
}

// One level's heading and its tasks in generated order. Levels come out ascending because they are
// taken from a std::set.
struct Abschnitt {
    int level;
    std::vector<Eintrag> eintraege;
};

// Each level draws from its own source, so a level's tasks depend only on the start value,
// whatever other levels share the sheet.
std::vector<Abschnitt> AufgabenErzeugen(const Einstellungen& e, std::uint32_t saat) {
    std::vector<Abschnitt> blatt;
    for (const int level : e.level) {
        // seed_seq mixes the start value with the level, and generate writes exactly one word, the
        // range from levelSaat to one past it. This gives each level its own 32-bit seed.
        std::seed_seq folge{saat, static_cast<std::uint32_t>(level)};
        std::uint32_t levelSaat = 0;
        folge.generate(&levelSaat, &levelSaat + 1);
        SaatZufall zufall(levelSaat);
        // One TermStapel serves all tasks of a level; the next level starts with a fresh one.
        TermStapel stapel;
        Abschnitt abschnitt{level, {}};
        for (int i = 0; i < e.anzahl; ++i) {
            // A task as the game makes it at this level once the pupil has points: the generator
            // only asks whether there are any.
            Spiel spiel{1, level, {}};
            AufgabeErzeugen(spiel, stapel, zufall);
            std::optional<Bauplan> plan;
            if (e.plan) {
                // BauplanFinden may return no plan. The entry keeps it empty, and the exit code
                // reports it once the sheet is written.
                plan = BauplanFinden(spiel.Aufgabe);
            }
            abschnitt.eintraege.push_back({spiel.Aufgabe, std::move(plan)});
        }
        blatt.push_back(std::move(abschnitt));
    }
    return blatt;
}

std::string Zusammenfassung(const Bauplan& plan) {
    const int tausche = AnzahlTausche(plan);
    const std::string schritte =
        Einsetzen(plan.size() == 1 ? Uebersetzt("Arbeitsblatt", "%1 Schritt")
                                   : Uebersetzt("Arbeitsblatt", "%1 Schritte"),
                  {std::to_string(plan.size())});
    const std::string getauscht =
        tausche == 0 ? Uebersetzt("Arbeitsblatt", "ohne Tausch")
                     : Einsetzen(tausche == 1 ? Uebersetzt("Arbeitsblatt", "%1 Tausch")
                                              : Uebersetzt("Arbeitsblatt", "%1 Tausche"),
                                 {std::to_string(tausche)});
    // The two halves are joined through a translatable pattern, so a language may change their
    // order or the separator.
    return Einsetzen(Uebersetzt("Arbeitsblatt", "%1, %2"), {schritte, getauscht});
}

std::string KeinPlan() {
    return Uebersetzt("Arbeitsblatt", "kein Bauplan gefunden");
}

std::string Bauplanzeile(const Bauplan& plan) {
    return Einsetzen(Uebersetzt("Arbeitsblatt", "Bauplan: %1"), {Zusammenfassung(plan)});
}

std::string LevelTitel(int level) {
    return Einsetzen(Uebersetzt("Arbeitsblatt", "Level %1"), {std::to_string(level)});
}

std::string Rechtsbuendig(std::size_t zahl, std::size_t breite) {
    const std::string text = std::to_string(zahl);
    // Pads with spaces on the left up to breite; a wider number is returned as it is. For example,
    // 7 at width 2 gives " 7".
    return std::string(breite > text.size() ? breite - text.size() : 0, ' ') + text;
}

void TextSchreiben(const std::vector<Abschnitt>& blatt, const Einstellungen& e, std::uint32_t saat,
                   std::ostream& aus) {
    aus << Einsetzen(Uebersetzt("Arbeitsblatt", "Quirlan-Arbeitsblatt (Startwert %1)"),
                     {std::to_string(saat)})
        << "\n";
    // Width of the largest number on the sheet, levels times tasks per level. For example, 5
    // levels of 5 tasks give 25, width 2, so 1 to 25 line up.
    const std::size_t breite =
        std::to_string(blatt.size() * static_cast<std::size_t>(e.anzahl)).size();
    // Plan lines start under the task's text, past the two spaces, the number and ") ".
    const std::string einzug(breite + 4, ' ');
    // Task numbers run on across levels instead of restarting under each heading.
    std::size_t nummer = 0;
    for (const Abschnitt& abschnitt : blatt) {
        aus << "\n" << LevelTitel(abschnitt.level) << "\n";
        for (const Eintrag& eintrag : abschnitt.eintraege) {
            aus << "  " << Rechtsbuendig(++nummer, breite) << ") " << Gedruckt(e, eintrag) << "\n";
            if (!e.plan) {
                continue;
            }
            // With --plan, a task without a plan gets a note in place of its steps, and printing
            // goes on with the next task.
            if (!eintrag.plan) {
                aus << einzug << KeinPlan() << "\n";
                continue;
            }
            aus << einzug << Bauplanzeile(*eintrag.plan) << "\n";
            // Step numbers are padded to the widest step number of this plan, so with 10 steps the
            // first is " 1".
            const std::size_t schrittBreite = std::to_string(eintrag.plan->size()).size();
            for (std::size_t i = 0; i < eintrag.plan->size(); ++i) {
                aus << einzug << Rechtsbuendig(i + 1, schrittBreite) << ". "
                    << Bezeichnung((*eintrag.plan)[i]) << "\n";
            }
        }
    }
}

void HtmlSchreiben(const std::vector<Abschnitt>& blatt, const Einstellungen& e, std::uint32_t saat,
                   std::ostream& aus) {
    // Escaped once and used for both <title> and <h1>.
    const std::string titel = HtmlText(Uebersetzt("Arbeitsblatt", "Quirlan-Arbeitsblatt"));
    // The page's language, for the browser's hyphenation and a screen reader's voice.
    aus << "<!DOCTYPE html>\n"
        << Uebersetzt("Arbeitsblatt", "<html lang=\"de\">")
        << "\n<head>\n<meta charset=\"utf-8\">\n"
        << "<title>" << titel << "</title>\n";
    aus << R"(<style>
body { font-family: sans-serif; margin: 2em; }
h1 { font-size: 1.4em; margin-bottom: 0; }
.saat { color: #555; margin-top: 0.2em; }
h2 { font-size: 1.1em; border-bottom: 1px solid #888; margin-top: 1.5em; }
.aufgabe { margin: 0.8em 0; break-inside: avoid; page-break-inside: avoid; }
.term { font-family: monospace; font-size: 1.25em; }
.plan { margin: 0.3em 0 0 0; font-size: 0.95em; }
.zusammenfassung { color: #555; font-size: 0.9em; }
.platz { height: 5em; border-bottom: 1px dotted #888; }
.baum { float: right; margin: 0 0 0.5em 1em; }
.aufgabe::after { content: ""; display: block; clear: both; }
@media print { body { margin: 0; } h2 { break-after: avoid; page-break-after: avoid; } }
</style>
</head>
<body>
)";
    aus << "<h1>" << titel << "</h1>\n<p class=\"saat\">"
        << HtmlText(Einsetzen(Uebersetzt("Arbeitsblatt", "Startwert %1"), {std::to_string(saat)}))
        << "</p>\n";
    // The number of the next task across the whole page. Each level's <ol start> continues from
    // the previous level, so with 5 tasks per level the second list starts at 6.
    int nummer = 1;
    for (const Abschnitt& abschnitt : blatt) {
        aus << "<h2>" << HtmlText(LevelTitel(abschnitt.level)) << "</h2>\n<ol start=\"" << nummer
            << "\">\n";
        for (const Eintrag& eintrag : abschnitt.eintraege) {
            ++nummer;
            const std::string baum = BaumSvg(BaumAus(eintrag.aufgabe));
            const std::string term =
                "<span class=\"term\">" + HtmlText(Gedruckt(e, eintrag)) + "</span>\n";
            aus << "<li class=\"aufgabe\">";
            // With --baum-aufgabe the tree is the task, and the term appears only as the solution
            // with --plan. Otherwise the term is the task, and the tree floats beside it only with
            // --plan.
            if (e.baumAufgabe) {
                aus << HtmlText(Uebersetzt("Arbeitsblatt", "Schreibe den Term zu diesem Baum:"))
                    << "\n<div>" << baum << "</div>\n";
                if (e.plan) {
                    aus << "<div class=\"zusammenfassung\">"
                        << HtmlText(Uebersetzt("Arbeitsblatt", "Lösung:")) << "</div>\n"
                        << term;
                }
            } else {
                aus << term;
                if (e.plan) {
                    aus << "<div class=\"baum\">" << baum << "</div>\n";
                }
            }
            // Without --plan, each task gets a dotted space for the pupil's answer. With --plan,
            // that space gives way to the steps or to the note that none was found.
            if (!e.plan) {
                aus << "<div class=\"platz\"></div>\n";
            } else if (!eintrag.plan) {
                aus << "<p>" << HtmlText(KeinPlan()) << "</p>\n";
            } else {
                aus << "<div class=\"zusammenfassung\">" << HtmlText(Bauplanzeile(*eintrag.plan))
                    << "</div>\n<ol class=\"plan\">\n";
                for (const Schritt& s : *eintrag.plan) {
                    aus << "<li>" << HtmlText(Bezeichnung(s)) << "</li>\n";
                }
                aus << "</ol>\n";
            }
            aus << "</li>\n";
        }
        aus << "</ol>\n";
    }
    aus << "</body>\n</html>\n";
}

// Output goes to a file or a pipe that may refuse it: a full disk must not pass for a sheet.
bool Geschrieben(std::ostream& aus, std::ostream& fehler) {
    // flush returns the stream, whose state also keeps any earlier failed write. One check after
    // all output therefore covers the whole sheet.
    if (aus.flush()) {
        return true;
    }
    fehler << "quirlan-blatt: "
           << Uebersetzt("Arbeitsblatt",
                         "Die Ausgabe ließ sich nicht schreiben (ist der Datenträger voll?).")
           << "\n";
    return false;
}

// Exit code used both for the help and for the sheet when aus refuses the output.
constexpr int Schreibfehler = 3;

} // namespace

int ArbeitsblattAusfuehren(const std::vector<std::string>& argumente, std::ostream& aus,
                           std::ostream& fehler) {
    std::string meldung;
    const auto e = Auslesen(argumente, meldung);
    // On bad arguments nothing is written to aus, and the exit code is 2.
    if (!e) {
        fehler << "quirlan-blatt: " << meldung << "\n"
               << Uebersetzt("Arbeitsblatt", "Hilfe: quirlan-blatt --hilfe") << "\n";
        return 2;
    }
    // The help wins over every other option, but only once the whole line has parsed without
    // error.
    if (e->hilfe) {
        // Hilfe is passed with the context it was marked with, so its translation is found.
        aus << Uebersetzt("Arbeitsblatt", Hilfe);
        return Geschrieben(aus, fehler) ? 0 : Schreibfehler;
    }
    // Without --saat, the clock's tick count cut to 32 bits is used. The text and HTML sheets
    // print it so that the same sheet can be made again; the list does not.
    const std::uint32_t saat =
        e->saat ? *e->saat
                : static_cast<std::uint32_t>(
                      std::chrono::system_clock::now().time_since_epoch().count());
    const auto blatt = AufgabenErzeugen(*e, saat);
    // The list holds only the tasks, one per line, with no heading or start value.
    if (e->liste) {
        for (const Abschnitt& abschnitt : blatt) {
            for (const Eintrag& eintrag : abschnitt.eintraege) {
                aus << eintrag.aufgabe << "\n";
            }
        }
    } else if (e->html) {
        HtmlSchreiben(blatt, *e, saat, aus);
    } else {
        TextSchreiben(blatt, *e, saat, aus);
    }
    if (!Geschrieben(aus, fehler)) {
        return Schreibfehler;
    }
    // A missing plan is reported only after the sheet has been written and flushed. The first such
    // task ends the check with exit code 1.
    for (const Abschnitt& abschnitt : blatt) {
        for (const Eintrag& eintrag : abschnitt.eintraege) {
            if (e->plan && !eintrag.plan) {
                fehler << "quirlan-blatt: "
                       << Einsetzen(Uebersetzt("Arbeitsblatt", "kein Bauplan für \"%1\"."),
                                    {eintrag.aufgabe})
                       << "\n";
                return 1;
            }
        }
    }
    return 0;
}

} // namespace quirlan
