// The pupil's record on the page: the name asked for when a list starts, each finished task's row
// kept at once in the browser's own storage (nothing is sent anywhere), the offer to go on with a
// list left off, the list's summary after its last task, and "Ergebnis speichern" as a download of
// the file the desktop writes. The rows, the file's form and every text come from the core.
import { herunterladen } from "./herunterladen";
import type { Formular, Kern, Spiel } from "./kern";

// One record per list and name, as the page keeps them in localStorage.
interface Aufzeichnung {
  liste: string;
  name: string;
  beginn: number;
  zeilen: string[];
}

const Schluessel = "quirlan.ergebnisse";

function gespeicherte(): Aufzeichnung[] {
  try {
    const alle: unknown = JSON.parse(localStorage.getItem(Schluessel) ?? "[]");
    return Array.isArray(alle) ? (alle as Aufzeichnung[]) : [];
  } catch {
    return []; // storage switched off, or not the page's own data
  }
}

function knopf(text: string, tun: () => void): HTMLButtonElement {
  const k = document.createElement("button");
  k.type = "button";
  k.textContent = text;
  k.addEventListener("click", tun);
  return k;
}

// A modal box with its text and buttons, titled "Quirlan" as the window's boxes are, or named by
// its own heading; Escape closes it.
function box(
  id: string,
  inhalt: HTMLElement[],
  knoepfe: HTMLButtonElement[],
  titel = true,
): HTMLDialogElement {
  const d = document.createElement("dialog");
  d.id = id;
  if (titel) {
    const h = document.createElement("h1");
    h.id = `${id}Titel`;
    h.textContent = "Quirlan";
    d.append(h);
    d.setAttribute("aria-labelledby", h.id);
  }
  const leiste = document.createElement("div");
  leiste.className = "knoepfe";
  leiste.append(...knoepfe);
  d.append(...inhalt, leiste);
  document.body.append(d);
  d.addEventListener("close", () => d.remove());
  d.showModal();
  return d;
}

export class Protokoll {
  private readonly alle = gespeicherte();
  private aktuell: Aufzeichnung | null = null;
  private name: string | null = null;
  private gewarnt = false;

  constructor(
    private readonly kern: Kern,
    private readonly formular: Formular,
    private readonly spiel: Spiel,
  ) {
    // A closed tab or a reload keeps a task already compared.
    addEventListener("pagehide", () => {
      this.spiel.verlassen();
      this.sichern();
    });
  }

  // The list that waits is played: the name asked for once, then, where this name has rows of
  // the same list that stop before its end, the offer to go on after them.
  async listeBeginnen(): Promise<void> {
    const liste = this.spiel.wartendeListe();
    this.spiel.abschliessen();
    this.sichern();
    this.name ??= await this.namenFragen();
    const frueher = this.alle.filter((a) => a.liste === liste && a.name === this.name).pop();
    const gespeichert = frueher?.zeilen.join("") ?? "";
    const frage = this.spiel.fortsetzenFrage(gespeichert);
    const weiter = frage !== "" && (await this.fortsetzenFragen(frage));
    this.spiel.listeSpielen(this.name ?? "", weiter ? gespeichert : "");
    if (this.name === null) {
      this.aktuell = null;
    } else if (weiter && frueher !== undefined) {
      this.aktuell = frueher;
    } else {
      this.aktuell = { liste, name: this.name, beginn: Date.now(), zeilen: [] };
      this.alle.push(this.aktuell);
      this.schreiben();
    }
  }

  // After every act: the rows of tasks just finished go into storage, and the summary shows.
  nachAkt(): void {
    this.sichern();
    const html = this.spiel.zusammenfassung();
    if (html !== "") {
      this.zusammenfassungZeigen(html);
    }
  }

  speicherbar(): boolean {
    return this.aktuell !== null && this.aktuell.zeilen.length > 0;
  }

  // The record as the desktop writes it, downloaded from a Blob: no request.
  speichern(): void {
    const a = this.aktuell;
    if (a === null) {
      return;
    }
    herunterladen([this.kern.dateianfang(), ...a.zeilen], this.kern.dateiname(a.name, a.beginn));
  }

  private sichern(): void {
    const zeilen = this.spiel.zeilenAbholen();
    if (zeilen.length > 0 && this.aktuell !== null) {
      this.aktuell.zeilen.push(...zeilen);
      this.schreiben();
    }
  }

  // Storage switched off or full: the rows stay in the page for the download, and the pupil is
  // told once that closing the page loses them.
  private schreiben(): void {
    try {
      localStorage.setItem(Schluessel, JSON.stringify(this.alle));
    } catch {
      if (!this.gewarnt) {
        this.gewarnt = true;
        const text = document.createElement("p");
        text.textContent = this.formular.nichtBehalten;
        const d = box("NichtBehaltenD", [text], [knopf("OK", () => d.close())]);
      }
    }
  }

  // The desktop's name prompt: what is kept and for whom, the question, OK only with a name.
  private namenFragen(): Promise<string | null> {
    return new Promise((fertig) => {
      const text = document.createElement("p");
      text.id = "AufzeichnungL";
      text.textContent = this.formular.aufzeichnung;
      const frage = document.createElement("label");
      frage.htmlFor = "NameE";
      frage.textContent = this.formular.namenFrage;
      const feld = document.createElement("input");
      feld.id = "NameE";
      feld.maxLength = this.formular.namenHoechstlaenge;
      let name: string | null = null;
      const ok = knopf("OK", () => {
        name = this.kern.nameOhneRand(feld.value);
        d.close();
      });
      ok.disabled = true;
      feld.addEventListener("input", () => (ok.disabled = this.kern.nameOhneRand(feld.value) === ""));
      feld.addEventListener("keydown", (e) => {
        if (e.key === "Enter") {
          e.preventDefault();
          e.stopPropagation(); // the game's Enter rule is not for this field
          ok.click();
        }
      });
      const d = box("NamenD", [text, frage, feld], [ok]);
      d.setAttribute("aria-describedby", text.id);
      feld.focus();
      d.addEventListener("close", () => fertig(name));
    });
  }

  private fortsetzenFragen(frage: string): Promise<boolean> {
    return new Promise((fertig) => {
      const text = document.createElement("p");
      text.id = "FortsetzenL";
      text.textContent = frage;
      let weiter = false;
      const ja = knopf(this.formular.weiterspielen, () => {
        weiter = true;
        d.close();
      });
      const d = box("FortsetzenD", [text], [ja, knopf(this.formular.vonVorn, () => d.close())]);
      d.setAttribute("role", "alertdialog");
      d.setAttribute("aria-describedby", text.id);
      ja.focus();
      d.addEventListener("close", () => fertig(weiter));
    });
  }

  // The core's table, escaped there; printing shows the summary alone (the page's print style).
  private zusammenfassungZeigen(html: string): void {
    document.getElementById("ZusammenfassungD")?.remove();
    const text = document.createElement("div");
    text.id = "ZusammenfassungM";
    text.innerHTML = html;
    const d = box(
      "ZusammenfassungD",
      [text],
      [
        knopf(this.formular.drucken, () => print()),
        knopf(this.formular.ergebnisSpeichern, () => this.speichern()),
        knopf(this.formular.schliessen, () => d.close()),
      ],
      false,
    );
    d.setAttribute("aria-labelledby", "ZusammenfassungTitel");
    text.querySelector("h3")?.setAttribute("id", "ZusammenfassungTitel");
  }
}
