// The web page's boundary to the game's core: one game, its acts and what it shows, the keyboard
// rule's decisions and the window's form, as plain JavaScript values.
#include "Kernsprache.h"
#include "aufgabenliste/Antwort.h"
#include "aufgabenliste/Aufgabenliste.h"
#include "baum/Baum.h"
#include "baum/BaumSvg.h"
#include "formular/Adresse.h"
#include "formular/Baumfarben.h"
#include "formular/Browsertaste.h"
#include "formular/DokuText.h"
#include "formular/Elementnamen.h"
#include "formular/Formular.h"
#include "formular/Formularkontrast.h"
#include "formular/Kontrast.h"
#include "formular/Seitentexte.h"
#include "game/Zufall.h"
#include "partie/Partie.h"
#include "partie/Tastenregel.h"
#include "protokoll/Csv.h"
#include "protokoll/Dateiname.h"
#include "protokoll/Fortsetzung.h"
#include "protokoll/Namensfrage.h"
#include "protokoll/Protokoll.h"
#include "protokoll/Zeile.h"
#include "protokoll/Zusammenfassung.h"
#include "texte/Texte.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quirlan {
namespace {

using emscripten::val;

val Farbe(const Farbwahl& farbe) {
    return farbe.eigen ? val(farbe.rgb) : val::null();
}

val Text(const char* text) {
    return text != nullptr ? val(std::string(text)) : val::null();
}

val Flaeche(const Rechteck& r) {
    val o = val::object();
    o.set("links", r.links);
    o.set("oben", r.oben);
    o.set("breite", r.breite);
    o.set("hoehe", r.hoehe);
    return o;
}

// Names by the enums' order.
constexpr const char* ArtNamen[] = {"TLabel",       "TPanel",      "TButton", "TBitBtn",
                                    "TRadioButton", "TRadioGroup", "TEdit",   "TMemo"};
constexpr const char* WirkungNamen[] = {"Keine", "Nichts", "Klicken",  "Waehlen",
                                        "Fokus", "Zusatz", "Funktion", "Unterbrechen"};
constexpr const char* FolgeNamen[] = {"Nichts", "Geoeffnet", "Uebernommen", "Abgelehnt"};
constexpr const char* BildNamen[] = {"Keines", "OK", "Retry", "No", "Abort"};

template <std::size_t N, typename Enum> std::string Name(const char* const (&namen)[N], Enum e) {
    return namen[static_cast<std::size_t>(e)];
}

val Schrift(const Schriftwahl& schrift) {
    if (!schrift.eigen) {
        return val::null();
    }
    static constexpr const char* familien[] = {"System", "Arial", "TimesNewRoman", "Webdings"};
    val o = val::object();
    o.set("familie", Name(familien, schrift.familie));
    o.set("pixel", schrift.pixel);
    o.set("fett", schrift.stil == Stil::Fett || schrift.stil == Stil::FettKursiv);
    o.set("kursiv", schrift.stil == Stil::Kursiv || schrift.stil == Stil::FettKursiv);
    return o;
}

val Baumfarbwerte(const Baumfarben& f) {
    val o = val::object();
    o.set("grund", f.grund);
    o.set("titel", f.titel);
    o.set("kante", f.kante);
    o.set("knoten", f.knoten);
    o.set("erledigt", f.erledigt);
    o.set("schrift", f.schrift);
    o.set("marke", f.marke);
    return o;
}

// The form as the page builds it: captions in the language in use, without the accelerator mark,
// with the place of the letter to underline.
val FormularLesen() {
    val zeilen = val::array();
    for (const Formularzeile& zeile : Formular()) {
        const std::string text = Uebersetzt(zeile.Kontext(), zeile.text);
        val o = val::object();
        o.set("name", std::string(zeile.name));
        o.set("art", Name(ArtNamen, zeile.art));
        o.set("eltern", Text(zeile.eltern));
        o.set("lage", Flaeche(zeile.lage));
        o.set("text", OhneKurzzeichen(text));
        const auto stelle = Kurzzeichenstelle(text);
        o.set("kurzzeichen", stelle ? val(static_cast<int>(*stelle)) : val::null());
        o.set("farbe", Farbe(zeile.farbe));
        o.set("schrift", Schrift(zeile.schrift));
        o.set("schriftfarbe", Farbe(zeile.schriftfarbe));
        o.set("tab", zeile.tab);
        o.set("bild", zeile.besonderes.bild == Knopfbild::Keines
                          ? val::null()
                          : val(Name(BildNamen, zeile.besonderes.bild)));
        o.set("bildRechts", zeile.besonderes.bildRechts);
        o.set("vorgabe", zeile.besonderes.vorgabe);
        o.set("unsichtbar", zeile.besonderes.unsichtbar);
        o.set("benennt", Text(zeile.benennt));
        const Kontrastfarben kontrast = KontrastfarbenVon(zeile);
        val k = val::object();
        k.set("grund", kontrast.grund ? val(*kontrast.grund) : val::null());
        k.set("schrift", kontrast.schrift);
        k.set("gesperrt", kontrast.gesperrt);
        o.set("kontrast", k);
        zeilen.call<void>("push", o);
    }
    val formular = val::object();
    formular.set("zeilen", zeilen);
    formular.set("entwurf", Flaeche(Entwurfsflaeche));
    formular.set("grundfarbe", Fenstergrund);
    formular.set("kontrastGrundfarbe", KontrastHintergrund(Fenstergrund));
    formular.set("grau", clGray);
    formular.set("hinweisFlaeche", Flaeche(HinweisFlaeche));
    formular.set("seiteBeendet", SeiteBeendet());
    formular.set("menueTipp", MenueTipp());
    formular.set("menueZeigsMir", MenueZeigsMir());
    formular.set("baumName", Uebersetzt("quirlan::Baumansicht", "Baum"));
    formular.set("baumFarben", Baumfarbwerte(UeblicheBaumfarben));
    formular.set("kontrastBaumFarben", Baumfarbwerte(KontrastBaumfarben()));
    formular.set("menueBaumZeigen", MenueBaumZeigen());
    formular.set("menueBaumVerbergen", MenueBaumVerbergen());
    formular.set("menueKontrast", MenueKontrast());
    formular.set("menueSprache", MenueSprache());
    formular.set("menueListeOeffnen", MenueListeOeffnen());
    formular.set("fortschrittFlaeche", Flaeche(FortschrittFlaeche));
    formular.set("fortschrittSchrift", Schrift(FortschrittSchrift));
    formular.set("fortschrittFarbe", FortschrittFarbe);
    formular.set("namenFrage", NamenFrage());
    formular.set("aufzeichnung", AufzeichnungImBrowser());
    formular.set("namenHoechstlaenge", static_cast<int>(NamenHoechstlaenge));
    formular.set("ergebnisSpeichern", ErgebnisSpeichern());
    formular.set("weiterspielen", Weiterspielen());
    formular.set("vonVorn", VonVorn());
    formular.set("nichtBehalten", NichtBehalten());
    formular.set("drucken", ZusammenfassungDrucken());
    formular.set("schliessen", ZusammenfassungSchliessen());
    return formular;
}

Tastendruck DruckLesen(const val& d) {
    return BrowserTaste({.key = d["key"].as<std::string>(),
                         .code = d["code"].as<std::string>(),
                         .shift = d["shiftKey"].as<bool>(),
                         .ctrl = d["ctrlKey"].as<bool>(),
                         .alt = d["altKey"].as<bool>(),
                         .meta = d["metaKey"].as<bool>(),
                         .repeat = d["repeat"].as<bool>()});
}

// The colour a control stands on: its own, its parent's or the window's.
std::uint32_t GrundVon(const char* name) {
    const Formularzeile* zeile = FormularZeile(name);
    while (zeile != nullptr && !zeile->farbe.eigen) {
        zeile = zeile->eltern != nullptr ? FormularZeile(zeile->eltern) : nullptr;
    }
    return zeile != nullptr ? zeile->farbe.rgb : Fenstergrund;
}

std::unique_ptr<Zufallsquelle> Quelle(const Seitenauftrag& auftrag) {
    if (auftrag.saat) {
        return std::make_unique<SaatZufall>(*auftrag.saat);
    }
    return std::make_unique<UhrZufall>();
}

// A tree as the page draws it: the SVG, and the nodes for the accessible tree, each named and
// described as the window's tree view names and describes it, with its children; markiert is the
// node of the place after "nein!", -1 for none.
val BaumLesen(const char* titel, const Baum& baum, int markiert = -1) {
    const std::string feld = Uebersetzt("quirlan::Baumansicht", titel);
    const std::string erledigt = Uebersetzt("quirlan::Baumansicht", ", erledigt");
    const std::string unterschied =
        Uebersetzt("quirlan::Baumansicht", ", hier ist der Unterschied");
    val knoten = val::array();
    for (std::size_t i = 0; i < baum.knoten.size(); ++i) {
        const Baum::Knoten& k = baum.knoten[i];
        val kinder = val::array();
        for (const int kind : k.kinder) {
            kinder.call<void>("push", kind);
        }
        val o = val::object();
        o.set("name", k.name);
        o.set("beschreibung", feld + (k.erledigt ? erledigt : "") +
                                  (static_cast<int>(i) == markiert ? unterschied : ""));
        o.set("kinder", kinder);
        knoten.call<void>("push", o);
    }
    val o = val::object();
    o.set("titel", feld);
    o.set("svg", baum.Leer() ? std::string() : BaumSvg(baum, markiert));
    o.set("knoten", knoten);
    return o;
}

// One game on the page, begun from the page's address.
class Seitenspiel {
public:
    explicit Seitenspiel(const std::string& anker)
        : auftrag_(AdresseLesen(anker)), partie_(Quelle(auftrag_)),
          // The page leaves F11 to the browser.
          tasten_("HMBK", {}) {
        partie_.BeiAufgabenende(
            [this](const Aufgabenstand& stand, std::optional<std::size_t> listenplatz) {
                AufgabeBeendet(stand, listenplatz);
            });
        if (auftrag_.level) {
            partie_.LevelVorgeben(*auftrag_.level);
        }
        if (auftrag_.liste) {
            ListeVorgeben(ListeLesen(*auftrag_.liste));
        }
    }

    void Beginnen() {
        partie_.Beginnen();
        if (!auftrag_.meldung.empty()) {
            partie_.Hinweisen(auftrag_.meldung);
        }
        if (!listenbericht_.empty()) {
            partie_.Hinweisen(ListeNichtSpielbar(ListeImLink()));
        }
        if (ohneNamen_) {
            partie_.Hinweisen(OhneNamen());
        }
    }

    bool ListeMoeglich() const { return partie_.ListeMoeglich(); }

    // A list the pupil opened from a file: its bytes (a Uint8Array of at most the size limit and
    // one byte, so that a larger file is told as such) and its name. Refused with the window's
    // report, which the page shows, and a note; else it waits for listeSpielen.
    std::string ListeOeffnen(const val& bytes, const std::string& name) {
        const std::vector<char> inhalt = emscripten::convertJSArrayToNumberVector<char>(bytes);
        std::string text(inhalt.data(), inhalt.size());
        Aufgabenliste liste = ListeLesen(text);
        if (!liste.Spielbar()) {
            partie_.Hinweisen(ListeNichtSpielbar(name));
            return Fehlerbericht(name, liste, MeldungenImFenster);
        }
        wartend_ = Wartend{std::move(liste), name, std::move(text)};
        return {};
    }

    // The text of a playable list that waits for the pupil's name, empty when none waits.
    std::string WartendeListe() const { return wartend_ ? wartend_->text : std::string(); }

    // Whether the rows kept of the waiting list (as rowsAbholen gave them) leave tasks to go on
    // with: then the question to ask, else empty.
    std::string FortsetzenFrage(const std::string& gespeichert) const {
        return wartend_ ? Frage(gespeichert, wartend_->liste.aufgaben.size()) : std::string();
    }

    // The waiting list is played: its rows are recorded under the pupil's name (none without
    // one), from its first task, or after the rows kept of it, with their points.
    void ListeSpielen(const std::string& schueler, const std::string& gespeichert) {
        if (!wartend_ || (partie_.Begonnen() && !partie_.ListeMoeglich())) {
            return;
        }
        Wartend w = std::move(*wartend_);
        wartend_.reset();
        partie_.AufgabeAbschliessen(); // the task in play belongs to what was played before
        schueler_ = NameOhneRand(schueler);
        listenname_ = w.name;
        zeilen_ = std::move(w.liste.zeilen);
        gespielt_.clear();
        if (!Frage(gespeichert, w.liste.aufgaben.size()).empty()) {
            Fortsetzung f = FortsetzungAus(gespeichert);
            gespielt_ = std::move(f.gespielt);
            partie_.Fortsetzen(f.naechste, f.punkte);
        }
        if (partie_.Begonnen()) {
            partie_.ListeSpielen(std::move(w.liste.aufgaben), w.liste.vertauschtRichtig);
            if (schueler_.empty()) {
                partie_.Hinweisen(OhneNamen());
            }
        } else {
            partie_.AufgabenVorgeben(std::move(w.liste.aufgaben), w.liste.vertauschtRichtig);
            ohneNamen_ = schueler_.empty(); // said once the game has begun
        }
    }

    // The task in play ends now, as when a list takes its place.
    void Abschliessen() { partie_.AufgabeAbschliessen(); }
    // The page is being left: a task already compared is finished and kept; one still being
    // built is played again when the list goes on.
    void Verlassen() {
        if (partie_.Zaehler().Stand().richtig) {
            partie_.AufgabeAbschliessen();
        }
    }

    // The record's rows of the tasks finished since the last call, each a line of the file.
    val ZeilenAbholen() {
        val zeilen = val::array();
        for (const std::string& zeile : neueZeilen_) {
            zeilen.call<void>("push", zeile);
        }
        neueZeilen_.clear();
        return zeilen;
    }

    // The summary as HTML, once, after a list's last comparison unless the game is won; empty
    // otherwise.
    std::string Zusammenfassung() {
        if (!zusammenfassungFaellig_) {
            return {};
        }
        zusammenfassungFaellig_ = false;
        return ZusammenfassungHtml(gespielt_);
    }

    // Why the list the page was opened with cannot be played, as the window's box says it; empty
    // when there is none or it plays.
    std::string Listenbericht() const { return listenbericht_; }

    // A click on a push button or checking an action, by the control's name: whether it acted,
    // and for the input buttons what came of it.
    std::string Klicken(const std::string& name) {
        const Element element = ElementNamens(name);
        if (element == Element::VarB) {
            return Name(FolgeNamen, partie_.VariableEintippen());
        }
        if (element == Element::ZahlB) {
            return Name(FolgeNamen, partie_.ZahlEintippen());
        }
        if (element == Element::DokuM) {
            return partie_.DokuTextKlicken() ? "ja" : "nein";
        }
        return partie_.Klicken(element) ? "ja" : "nein";
    }

    void Tippen(const std::string& text) { partie_.Tippen(text); }
    // High contrast on or off: the colours anzeige() answers follow it.
    void Kontrast(bool an) { kontrast_ = an; }
    bool TippMoeglich() const { return partie_.TippMoeglich(); }
    bool ZeigenMoeglich() const { return partie_.ZeigenMoeglich(); }
    bool Tipp() { return partie_.Tipp(); }
    bool ZeigsMir() { return partie_.ZeigsMir(); }
    bool VorfuehrungWeiter() { return partie_.VorfuehrungWeiter(); }
    void VorfuehrungBeenden() { partie_.VorfuehrungBeenden(); }

    // A key pressed (a KeyboardEvent's key, code, modifiers and repeat) with the focus on the
    // named control; ruhe: the end panel has just appeared.
    val Taste(const val& ereignis, const std::string& fokus, bool ruhe) {
        const Tastenumstand umstand{.fokus = ElementNamens(fokus),
                                    .vorfuehrung = partie_.VorfuehrungLaeuft(),
                                    .ruhe = ruhe};
        const Tastenwirkung w = tasten_.Druecken(partie_.Zeigen(), umstand, DruckLesen(ereignis));
        val o = val::object();
        o.set("wirkung", Name(WirkungNamen, w.wirkung));
        o.set("ziel", std::string(ElementName(w.ziel)));
        return o;
    }
    void Loslassen(const val& ereignis) { tasten_.Loslassen(DruckLesen(ereignis)); }

    val Anzeigen() const {
        const Anzeige& a = partie_.Zeigen();
        val o = val::object();
        o.set("aufgabe", a.aufgabe);
        val knoepfe = val::object();
        for (const Element e : Suchfolge) {
            val k = val::object();
            k.set("frei", a.Knopf(e).frei);
            k.set("vorgabe", a.Knopf(e).vorgabe);
            knoepfe.set(std::string(ElementName(e)), k);
        }
        o.set("knoepfe", knoepfe);
        val aktionen = val::array();
        for (const bool frei : a.aktionen) {
            aktionen.call<void>("push", frei);
        }
        o.set("aktionen", aktionen);
        o.set("hilfeOffen", a.hilfeOffen);
        o.set("endeOffen", a.endeOffen);
        o.set("endeText", a.endeText);
        o.set("feldSichtbar", a.feldSichtbar);
        o.set("feldText", a.feldText);
        const Feldlage& lage = a.feldLage == Eingabeart::Variable ? FeldFuerVariable : FeldFuerZahl;
        o.set("feldArt", std::string(a.feldLage == Eingabeart::Zahl ? "Zahl" : "Variable"));
        o.set("feldOben", lage.feldOben);
        o.set("meldungOben", lage.meldungOben);
        // The input field is white in both looks.
        o.set("feldFarbe",
              kontrast_ ? KontrastSchrift(lage.schriftfarbe, clWhite) : lage.schriftfarbe);
        o.set("meldung", a.meldung);
        o.set("signal", a.signal);
        if (a.urteil == Wertung::Keins) {
            o.set("signalFarbe", val::null());
            o.set("signalSchrift", val::null());
        } else {
            const std::uint32_t grund = a.urteil == Wertung::Richtig ? FarbeRichtig : FarbeFalsch;
            const Formularzeile& signal = *FormularZeile("SignalL");
            o.set("signalFarbe", kontrast_ ? KontrastHintergrund(grund) : grund);
            o.set("signalSchrift",
                  kontrast_ ? KontrastSchrift(signal.schriftfarbe.rgb, KontrastHintergrund(grund))
                            : signal.schriftfarbe.rgb);
        }
        o.set("punkte", a.punkte);
        o.set("level", a.level);
        o.set("pokale", a.pokale);
        o.set("pokaleInWorten", PokalzahlInWorten(static_cast<int>(
                                    std::count(a.pokale.begin(), a.pokale.end(), '%'))));
        o.set("hinweis", a.hinweis);
        o.set("rahmen", a.rahmen ? val(std::string(ElementName(*a.rahmen))) : val::null());
        o.set("rahmenSlot", a.rahmenSlot ? val(*a.rahmenSlot) : val::null());
        val ansagen = val::object();
        ansagen.set("stand", a.ansagen.stand);
        ansagen.set("aufgabe", a.ansagen.aufgabe);
        ansagen.set("urteil", a.ansagen.urteil);
        ansagen.set("hinweis", a.ansagen.hinweis);
        o.set("ansagen", ansagen);
        o.set("beendet", a.beendet);
        o.set("vorfuehrung", partie_.VorfuehrungLaeuft());
        const AufbauStapel& s = partie_.Stapel();
        val stapel = val::array();
        for (const Slot* slot : {&s.Mem0, &s.Mem1, &s.Mem2}) {
            stapel.call<void>("push", slot->Text);
        }
        o.set("stapel", stapel);
        o.set("fortschritt",
              a.liste ? val(Fortschritt(a.liste->nummer, a.liste->anzahl)) : val::null());
        o.set("unterschied", a.unterschied ? Unterschied(*a.unterschied) : val::null());
        return o;
    }

    // The task's tree with the parts a slot holds marked, and each slot's tree as it was built;
    // after "nein!" the differing place marked in the task's and the working term's.
    val Baeume() const {
        const AufbauStapel& s = partie_.Stapel();
        const std::array<Baum, 4> baeume =
            Ansichtsbaeume(partie_.Zeigen().aufgabe, {s.Mem0.Text, s.AufbauVon(0)},
                           {s.Mem1.Text, s.AufbauVon(1)}, {s.Mem2.Text, s.AufbauVon(2)});
        const auto& unterschied = partie_.Zeigen().unterschied;
        const int inAufgabe = unterschied ? KnotenAn(baeume[0], unterschied->inAufgabe) : -1;
        const int imTerm = unterschied ? KnotenAn(baeume[1], unterschied->imTerm) : -1;
        val felder = val::array();
        felder.call<void>("push", BaumLesen("Aufgabe", baeume[0], inAufgabe));
        felder.call<void>("push", BaumLesen("Term (Arbeitsfeld)", baeume[1], imTerm));
        felder.call<void>("push", BaumLesen("Speicher 1", baeume[2]));
        felder.call<void>("push", BaumLesen("Speicher 2", baeume[3]));
        return felder;
    }

private:
    struct Wartend {
        Aufgabenliste liste;
        std::string name; // as the record names the list
        std::string text;
    };

    static std::string Frage(const std::string& gespeichert, std::size_t anzahl) {
        const Fortsetzung f = FortsetzungAus(gespeichert);
        return f.gespielt.empty() || f.naechste >= anzahl
                   ? std::string()
                   : quirlan::FortsetzenFrage(f.naechste, anzahl);
    }

    void AufgabeBeendet(const Aufgabenstand& stand, std::optional<std::size_t> listenplatz) {
        Herkunft herkunft;
        if (listenplatz) {
            gespielt_.push_back(stand);
            herkunft = ListenHerkunft(listenname_, zeilen_, *listenplatz);
            const Anzeige& a = partie_.Zeigen();
            zusammenfassungFaellig_ =
                stand.richtig && a.liste && *listenplatz + 1 == a.liste->anzahl && !a.endeOffen;
        }
        if (!schueler_.empty()) {
            neueZeilen_.push_back(CsvZeile(Spalten(stand, schueler_, herkunft)));
        }
    }

    // The differing place after "nein!" in the task's and the working term's label: its bytes
    // and the colour the window marks it in there.
    val Unterschied(const Erklaerung& erklaerung) const {
        val o = val::object();
        for (const auto& [name, stelle] :
             {std::pair{"AufgabeL", erklaerung.inAufgabe}, std::pair{"Mem0L", erklaerung.imTerm}}) {
            const std::uint32_t grund = GrundVon(name);
            val marke = val::object();
            marke.set("von", static_cast<double>(stelle.von));
            marke.set("bis", static_cast<double>(stelle.bis));
            marke.set("farbe", kontrast_ ? KontrastSchrift(Markenfarbe, KontrastHintergrund(grund))
                                         : Markenfarbe);
            o.set(name, marke);
        }
        return o;
    }

    // A list from the page's address: its tasks are the game's, or it is refused with the
    // window's report and the game plays generated tasks.
    void ListeVorgeben(Aufgabenliste liste) {
        if (liste.Spielbar()) {
            wartend_ = Wartend{std::move(liste), ListeImLink(), *auftrag_.liste};
        } else {
            listenbericht_ = Fehlerbericht(ListeImLink(), liste, MeldungenImFenster);
        }
    }

    Seitenauftrag auftrag_;
    Partie partie_;
    Tastenregel tasten_;
    bool kontrast_ = false;
    std::string listenbericht_;
    std::optional<Wartend> wartend_;
    std::string schueler_; // the pupil's name; without one nothing is recorded
    std::string listenname_;
    std::vector<std::size_t> zeilen_;     // the list's tasks' lines in its text
    std::vector<Aufgabenstand> gespielt_; // the list's tasks, for its summary
    std::vector<std::string> neueZeilen_; // rows not yet fetched by the page
    bool zusammenfassungFaellig_ = false;
    bool ohneNamen_ = false;
};

// The record's first line as bytes: a string would lose its byte-order mark on the way, as the
// browser's UTF-8 decoder drops it.
val DateianfangLesen() {
    const std::string anfang = Dateianfang();
    return val::global("Uint8Array")
        .new_(emscripten::typed_memory_view(anfang.size(),
                                            reinterpret_cast<const unsigned char*>(anfang.data())));
}

// The record's file name for a record begun at this time (milliseconds since 1970), as the
// desktop names it, the browser standing for the machine.
std::string DateinameFuer(const std::string& schueler, double beginn) {
    const Uhrzeit zeit{std::chrono::milliseconds(static_cast<long long>(beginn))};
    return Dateiname(schueler, zeit, "Browser", 0);
}

} // namespace
} // namespace quirlan

EMSCRIPTEN_BINDINGS(quirlan) {
    using quirlan::Seitenspiel;
    emscripten::class_<Seitenspiel>("Spiel")
        .constructor<std::string>()
        .function("beginnen", &Seitenspiel::Beginnen)
        .function("klicken", &Seitenspiel::Klicken)
        .function("tippen", &Seitenspiel::Tippen)
        .function("kontrast", &Seitenspiel::Kontrast)
        .function("tippMoeglich", &Seitenspiel::TippMoeglich)
        .function("zeigenMoeglich", &Seitenspiel::ZeigenMoeglich)
        .function("tipp", &Seitenspiel::Tipp)
        .function("zeigsMir", &Seitenspiel::ZeigsMir)
        .function("vorfuehrungWeiter", &Seitenspiel::VorfuehrungWeiter)
        .function("vorfuehrungBeenden", &Seitenspiel::VorfuehrungBeenden)
        .function("taste", &Seitenspiel::Taste)
        .function("loslassen", &Seitenspiel::Loslassen)
        .function("anzeige", &Seitenspiel::Anzeigen)
        .function("baeume", &Seitenspiel::Baeume)

        .function("listenbericht", &Seitenspiel::Listenbericht)
        .function("listeMoeglich", &Seitenspiel::ListeMoeglich)
        .function("listeOeffnen", &Seitenspiel::ListeOeffnen)
        .function("wartendeListe", &Seitenspiel::WartendeListe)
        .function("fortsetzenFrage", &Seitenspiel::FortsetzenFrage)
        .function("listeSpielen", &Seitenspiel::ListeSpielen)
        .function("abschliessen", &Seitenspiel::Abschliessen)
        .function("verlassen", &Seitenspiel::Verlassen)
        .function("zeilenAbholen", &Seitenspiel::ZeilenAbholen)
        .function("zusammenfassung", &Seitenspiel::Zusammenfassung);
    emscripten::function("dateiname", &quirlan::DateinameFuer);
    emscripten::function(
        "nameOhneRand", +[](const std::string& name) { return quirlan::NameOhneRand(name); });
    emscripten::function("dateianfang", &quirlan::DateianfangLesen);
    emscripten::constant("listeHoechstensBytes", static_cast<double>(quirlan::HoechstensBytes));
    emscripten::function("formular", &quirlan::FormularLesen);
    emscripten::function("spracheWaehlen", &quirlan::SpracheWaehlen);
    emscripten::function("textSetzen", &quirlan::TextSetzen);
    emscripten::function(
        "dokuText", +[] { return quirlan::Uebersetzt("DokuText", quirlan::DokuText); });
}
