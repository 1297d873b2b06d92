// The page: builds the window's form, starts one game from the address and forwards every act
// of the pupil to the core, then shows what the core answers. No rule of the game is kept here.
import { Baumtafel } from "./baum";
import { formularBauen } from "./formular";
import { kernLesen } from "./kernlesen";
import { spracheSetzen } from "./kernsprache";
import { kontrastZeigen, termeVergroessern } from "./kontrast";
import type { Anzeige, Druck, Flaeche, Formular, Kern, Spiel } from "./kern";
import { fortschrittBauen, listenberichtZeigen, Listenwahl } from "./liste";
import { Menue } from "./menue";
import { Protokoll } from "./protokoll";
import { gemerkt, merken } from "./merken";
import { skalieren } from "./skalierung";
import { Zeichner } from "./zeichnen";

// The replay's pace, as in the window.
const VorfuehrungsTakt = 700;
// Keys do nothing for this long after the end panel appears, so that a quick second Enter after
// the winning comparison does not end the game unseen.
const EndeRuhe = 1000;

class Seite {
  private readonly spiel: Spiel;
  private readonly zeichner: Zeichner;
  private readonly feld: HTMLInputElement;
  private readonly menue: Menue;
  private readonly baum: Baumtafel;
  private readonly fortschritt: HTMLElement;
  private readonly protokoll: Protokoll;
  private readonly terme: HTMLElement[];
  private anpassen: () => void = () => {};
  private kontrast = false;
  private takt: number | undefined;
  private endeSeit: number | null = null;
  private beendet = false;

  constructor(
    kern: Kern,
    private readonly formular: Formular,
    private readonly el: Map<string, HTMLElement>,
    zeichner: Zeichner,
    private readonly fenster: HTMLElement,
  ) {
    this.spiel = new kern.Spiel(location.hash);
    this.zeichner = zeichner;
    this.feld = zeichner.teil("EingabeE") as HTMLInputElement;
    this.baum = new Baumtafel(formular.baumName, () => this.spiel.baeume());
    this.fortschritt = fortschrittBauen(formular, fenster);
    this.protokoll = new Protokoll(kern, formular, this.spiel);
    this.terme = ["AufgabeL", "Mem0L", "Mem1L", "Mem2L"].map((name) => zeichner.teil(name));
    const listenwahl = new Listenwahl(kern.listeHoechstensBytes, (bytes, name) => {
      void this.listeOeffnen(bytes, name);
    });
    this.menue = new Menue(
      [
        {
          text: formular.menueTipp,
          frei: () => this.spiel.tippMoeglich(),
          waehlen: () => this.tipp(),
        },
        {
          text: formular.menueZeigsMir,
          frei: () => this.spiel.zeigenMoeglich(),
          waehlen: () => this.zeigsMir(),
        },
        {
          text: () => (this.baum.offen ? formular.menueBaumVerbergen : formular.menueBaumZeigen),
          frei: () => true,
          waehlen: () => this.baumUmschalten(),
        },
        {
          text: formular.menueKontrast,
          frei: () => true,
          waehlen: () => this.kontrastUmschalten(),
          an: () => this.kontrast,
        },
        {
          text: formular.menueListeOeffnen,
          frei: () => this.spiel.listeMoeglich(),
          waehlen: () => listenwahl.waehlen(),
        },
        {
          text: formular.ergebnisSpeichern,
          frei: () => this.protokoll.speicherbar(),
          waehlen: () => this.protokoll.speichern(),
        },
        // The page's own: the other language, kept for the next visit; the game starts anew in it.
        { text: formular.menueSprache, frei: () => true, waehlen: () => spracheWechseln() },
      ],
      ["TermeP", "AufgabenP"].map((name) => zeichner.teil(name)),
    );
  }

  // Shows the page and begins the game; the window fits beside the open tree.
  // A list in the address asks for the pupil's name first.
  async starten(entwurf: Flaeche): Promise<void> {
    document.body.append(this.baum.tafel);
    this.anpassen = skalieren(this.fenster, entwurf, () =>
      this.baum.offen ? this.baum.tafel.getBoundingClientRect().width : 0,
    );
    if (this.spiel.wartendeListe() !== "") {
      await this.protokoll.listeBeginnen();
    }
    this.spiel.beginnen();
    this.baum.farbenSetzen(this.formular.baumFarben);
    // The choices made on this device last time.
    if (gemerkt("baum") === "an") {
      this.baumUmschalten();
    }
    if (gemerkt("kontrast") === "an") {
      this.kontrastUmschalten();
    }
    this.zeigen();
    for (const [name, e] of this.el) {
      if (e instanceof HTMLButtonElement) {
        e.addEventListener("click", () => this.klicken(name));
      } else if (e instanceof HTMLInputElement && e.type === "radio") {
        e.addEventListener("change", () => this.klicken(name));
      }
    }
    this.zeichner.teil("DokuM").addEventListener("click", () => this.klicken("DokuM"));
    this.feld.addEventListener("input", () => {
      this.spiel.tippen(this.feld.value);
      this.zeigen();
    });
    document.addEventListener("keydown", (e) => this.taste(e));
    document.addEventListener("keyup", (e) => this.spiel.loslassen(druck(e)));
    this.berichtZeigen(this.spiel.listenbericht());
  }

  // A list from a file, when one can be opened now (a file may be dropped at any time).
  private async listeOeffnen(bytes: Uint8Array, name: string): Promise<void> {
    // Not while a box (a name prompt among them) waits for the pupil.
    if (this.beendet || !this.spiel.listeMoeglich() || offeneBox()) {
      return;
    }
    const bericht = this.spiel.listeOeffnen(bytes, name);
    if (bericht === "") {
      await this.protokoll.listeBeginnen();
    }
    this.zeigen();
    this.berichtZeigen(bericht);
  }

  private berichtZeigen(bericht: string): void {
    if (bericht !== "") {
      listenberichtZeigen(bericht);
    }
  }

  private zeigen(): Anzeige {
    const a = this.spiel.anzeige();
    this.zeichner.zeigen(a);
    termeVergroessern(this.terme, this.kontrast);
    this.baum.zeigen();
    this.protokoll.nachAkt();
    this.fortschritt.hidden = a.fortschritt === null;
    if (this.fortschritt.textContent !== (a.fortschritt ?? "")) {
      this.fortschritt.textContent = a.fortschritt ?? "";
    }
    this.beendet = a.beendet;
    if (a.endeOffen && this.endeSeit === null) {
      this.endeSeit = performance.now();
    }
    if (!a.vorfuehrung && this.takt !== undefined) {
      clearInterval(this.takt);
      this.takt = undefined;
    }
    return a;
  }

  // A push button clicked or an action checked, by the control's name.
  private klicken(name: string): void {
    const vorher = document.activeElement;
    const folge = this.spiel.klicken(name);
    this.zeigen();
    if (folge === "Geoeffnet" || folge === "Abgelehnt") {
      this.feld.focus();
      return;
    }
    // A control that was hidden or locked by the act gives the focus up, to the control acted on
    // where that can take it, else to the window.
    if (vorher instanceof HTMLElement && vorher !== document.body && !bereit(vorher)) {
      vorher.blur();
      const ziel = this.el.get(name);
      if (ziel !== undefined && bereit(ziel)) {
        ziel.focus();
      }
    }
  }

  private taste(e: KeyboardEvent): void {
    // The game is over: the page only says so.
    if (this.beendet) {
      e.preventDefault();
      return;
    }
    // A box is open (the list's report, the name prompt, the summary): it takes the keys.
    if (offeneBox()) {
      return;
    }
    if (this.menue.offen) {
      this.menue.taste(e);
      return;
    }
    const aktiv = document.activeElement;
    const fokus = aktiv instanceof HTMLElement && bereit(aktiv) ? aktiv.id : "";
    const ruhe = this.endeSeit !== null && performance.now() - this.endeSeit < EndeRuhe;
    const w = this.spiel.taste(druck(e), fokus, ruhe);
    if (w.wirkung === "Keine") {
      return;
    }
    e.preventDefault();
    switch (w.wirkung) {
      case "Klicken":
        this.klicken(w.ziel);
        break;
      case "Waehlen":
        this.el.get(w.ziel)?.focus();
        this.klicken(w.ziel);
        break;
      case "Fokus":
        this.el.get(w.ziel)?.focus();
        break;
      case "Zusatz":
        this.zusatz(e);
        break;
      case "Unterbrechen":
        this.spiel.vorfuehrungBeenden();
        this.zeigen();
        break;
      case "Nichts":
      case "Funktion":
        break;
    }
  }

  // H: a tip; M: "Zeig's mir"; B: the tree; K: high contrast.
  private zusatz(e: KeyboardEvent): void {
    const buchstabe = e.key.toUpperCase();
    if (buchstabe === "H" || e.code === "KeyH") {
      this.tipp();
    } else if (buchstabe === "M" || e.code === "KeyM") {
      this.zeigsMir();
    } else if (buchstabe === "B" || e.code === "KeyB") {
      this.baumUmschalten();
    } else if (buchstabe === "K" || e.code === "KeyK") {
      this.kontrastUmschalten();
    }
  }

  private baumUmschalten(): void {
    this.baum.umschalten();
    this.anpassen();
    merken("baum", this.baum.offen ? "an" : "");
  }

  private kontrastUmschalten(): void {
    this.kontrast = !this.kontrast;
    merken("kontrast", this.kontrast ? "an" : "");
    this.spiel.kontrast(this.kontrast);
    kontrastZeigen(this.formular, this.fenster, this.kontrast);
    this.baum.farbenSetzen(
      this.kontrast ? this.formular.kontrastBaumFarben : this.formular.baumFarben,
    );
    this.zeigen();
  }

  private tipp(): void {
    this.spiel.tipp();
    this.zeigen();
  }

  // Replays the task's build step by step.
  private zeigsMir(): void {
    if (!this.spiel.zeigsMir()) {
      return;
    }
    this.zeigen();
    this.takt = window.setInterval(() => {
      this.spiel.vorfuehrungWeiter();
      this.zeigen();
    }, VorfuehrungsTakt);
  }
}

function offeneBox(): boolean {
  return document.querySelector("dialog[open]") !== null;
}

// Shown and enabled: a control that can hold the focus.
function bereit(e: HTMLElement): boolean {
  const gesperrt = (e instanceof HTMLButtonElement || e instanceof HTMLInputElement) && e.disabled;
  return !gesperrt && e.closest("[hidden]") === null;
}

function druck(e: KeyboardEvent): Druck {
  return {
    key: e.key,
    code: e.code,
    shiftKey: e.shiftKey,
    ctrlKey: e.ctrlKey,
    altKey: e.altKey,
    metaKey: e.metaKey,
    repeat: e.repeat,
  };
}

// The other language, kept for this device; the page is made again in it.
function spracheWechseln(): void {
  merken("sprache", document.documentElement.lang === "en" ? "de" : "en");
  location.reload();
}

async function laden(): Promise<void> {
  const kern = await QuirlanKern({ wasmBinary: kernLesen("KernWasm") });
  spracheSetzen(kern);
  const formular = kern.formular();
  const { fenster, el } = formularBauen(formular, kern.dokuText());
  document.body.append(fenster);
  const seite = new Seite(kern, formular, el, new Zeichner(formular, el), fenster);
  await seite.starten(formular.entwurf);
  performance.mark("quirlan-erste-aufgabe");
}

void laden();
