// Shows what the game answers: every visible state of the controls comes from the core's Anzeige.
import { css } from "./farbe";
import type { Anzeige, Flaeche, Formular } from "./kern";
import { markeZeigen } from "./marke";

// A cup, drawn in the column's font colour.
const Pokal =
  '<svg viewBox="0 0 32 32" width="30" height="30" aria-hidden="true">' +
  '<path d="M9 4h14v7a7 7 0 0 1-14 0zM9 6H4v3a5 5 0 0 0 5 5M23 6h5v3a5 5 0 0 1-5 5' +
  'M14 18h4v6h4v4H10v-4h4z" fill="currentColor" stroke="currentColor" stroke-width="1.5"/></svg>';

export class Zeichner {
  private vorher: Anzeige | null = null;
  private readonly hinweis: HTMLElement;
  private readonly ansage: HTMLElement;
  private readonly slots: HTMLElement[];

  constructor(
    private readonly formular: Formular,
    private readonly el: Map<string, HTMLElement>,
  ) {
    this.hinweis = document.createElement("div");
    this.hinweis.id = "HinweisL";
    this.hinweis.className = "steuer hinweis";
    this.hinweis.hidden = true;
    this.teil("EingabeP").append(this.hinweis);
    this.ansage = document.createElement("div");
    this.ansage.id = "Ansage";
    this.ansage.className = "vorgelesen";
    this.ansage.setAttribute("role", "status");
    this.ansage.setAttribute("aria-live", "polite");
    document.body.append(this.ansage);
    this.slots = ["Mem0L", "Mem1L", "Mem2L"].map((n) => this.teil(n));
    // The cups are drawn; the column is read out as their number in words.
    this.teil("cupL").setAttribute("role", "img");
  }

  teil(name: string): HTMLElement {
    const e = this.el.get(name);
    if (e === undefined) {
      throw new Error(`no control ${name}`);
    }
    return e;
  }

  private lage(name: string): Flaeche {
    const z = this.formular.zeilen.find((zeile) => zeile.name === name);
    if (z === undefined) {
      throw new Error(`no control ${name}`);
    }
    return z.lage;
  }

  // Says a text through the live region, also the same text again.
  sagen(text: string): void {
    if (text === "") {
      return;
    }
    const neu = this.ansage.textContent === text ? `${text}\u00a0` : text;
    this.ansage.textContent = neu;
  }

  zeigen(a: Anzeige): void {
    const v = this.vorher;
    this.text("AufgabeL", a.aufgabe);
    for (const [name, stand] of Object.entries(a.knoepfe)) {
      const knopf = this.teil(name) as HTMLButtonElement;
      knopf.disabled = !stand.frei;
      knopf.classList.toggle("vorgabe", stand.vorgabe);
    }
    a.aktionen.forEach((frei, n) => {
      const radio = this.teil(`AktionsRB${n}`) as HTMLInputElement;
      radio.disabled = !frei;
      radio.checked = false;
      radio.parentElement?.classList.toggle("gesperrt", !frei);
    });
    this.teil("DokuP").hidden = !a.hilfeOffen;
    this.teil("ExitP").hidden = !a.endeOffen;
    this.text("ExitL", a.endeText.replace(/\r/g, "\n"));

    const feld = this.teil("EingabeE") as HTMLInputElement;
    const feldLage = this.lage("EingabeE");
    feld.hidden = !a.feldSichtbar;
    if (feld.value !== a.feldText) {
      feld.value = a.feldText;
    }
    // A touch screen's keyboard for what the field takes.
    feld.inputMode = a.feldArt === "Zahl" ? "decimal" : "text";
    feld.style.top = `${a.feldOben}px`;
    feld.style.color = css(a.feldFarbe);
    const meldung = this.teil("EingabeMeldungL");
    meldung.style.top = `${a.meldungOben}px`;
    this.text("EingabeMeldungL", a.meldung);

    const signal = this.teil("SignalL");
    this.text("SignalL", a.signal);
    signal.style.backgroundColor = a.signalFarbe === null ? "" : css(a.signalFarbe);
    if (a.signalSchrift !== null) {
      signal.style.color = css(a.signalSchrift);
    }
    this.text("PunkteL", a.punkte);
    this.text("LevelL", a.level);
    this.pokale(a.pokale);
    this.teil("cupL").setAttribute("aria-label", a.pokaleInWorten);
    a.stapel.forEach((text, i) => {
      const slot = this.slots[i];
      if (slot !== undefined && slot.textContent !== text) {
        slot.textContent = text;
      }
    });

    markeZeigen(this.teil("AufgabeL"), a.aufgabe, a.unterschied?.AufgabeL ?? null);
    markeZeigen(this.teil("Mem0L"), a.stapel[0], a.unterschied?.Mem0L ?? null);

    for (const e of document.querySelectorAll(".gerahmt")) {
      e.classList.remove("gerahmt");
    }
    if (a.rahmen !== null) {
      // An action is framed with its caption: its label.
      const gerahmt = this.el.get(a.rahmen);
      const aktion = gerahmt instanceof HTMLInputElement && gerahmt.type === "radio";
      (aktion ? gerahmt.parentElement : gerahmt)?.classList.add("gerahmt");
    }
    if (a.rahmenSlot !== null) {
      this.slots[a.rahmenSlot]?.classList.add("gerahmt");
    }
    this.hinweisZeigen(a, feldLage);

    const ansage: string[] = [];
    if (v === null || a.ansagen.urteil !== v.ansagen.urteil) {
      ansage.push(a.signal);
    }
    if (v !== null && a.meldung !== v.meldung) {
      ansage.push(a.meldung);
    }
    if (v === null || a.ansagen.hinweis !== v.ansagen.hinweis) {
      ansage.push(a.hinweis);
    }
    if (a.endeOffen && (v === null || !v.endeOffen)) {
      ansage.push(a.endeText.replace(/\r+/g, " ").trim());
    }
    if (a.beendet && (v === null || !v.beendet)) {
      ansage.push(this.formular.seiteBeendet);
      this.beenden();
    }
    this.sagen(ansage.filter((t) => t !== "").join(" "));
    this.vorher = a;
  }

  private text(name: string, text: string): void {
    const e = this.teil(name);
    if (e.textContent !== text) {
      e.textContent = text;
    }
  }

  // The cup column: each '%' of the core's lines a cup, the lowest on the last line.
  private pokale(text: string): void {
    const saeule = this.teil("cupL");
    if (saeule.dataset["pokale"] === text) {
      return;
    }
    saeule.dataset["pokale"] = text;
    saeule.replaceChildren();
    for (const zeile of text.split("\r")) {
      const z = document.createElement("div");
      z.className = "pokalzeile";
      if (zeile.includes("%")) {
        z.innerHTML = Pokal;
      }
      saeule.append(z);
    }
  }

  // The note stands in the strip between the open field and its message, or else in the free
  // right part of the input area, as large as it fits.
  private hinweisZeigen(a: Anzeige, feld: Flaeche): void {
    const h = this.hinweis;
    h.hidden = a.hinweis === "";
    if (h.textContent !== a.hinweis) {
      h.textContent = a.hinweis;
    }
    if (h.hidden) {
      return;
    }
    const meldung = this.lage("EingabeMeldungL");
    let f: Flaeche = this.formular.hinweisFlaeche;
    const streifen = a.feldSichtbar;
    if (streifen) {
      const oben = a.feldOben < a.meldungOben ? feld.hoehe : meldung.hoehe;
      const obenEnde = Math.min(a.feldOben, a.meldungOben) + oben;
      const untenAnfang = Math.max(a.feldOben, a.meldungOben);
      f = { links: feld.links, oben: obenEnde, breite: feld.breite, hoehe: untenAnfang - obenEnde };
    }
    h.classList.toggle("streifen", streifen);
    Object.assign(h.style, {
      left: `${f.links}px`,
      top: `${f.oben}px`,
      width: `${f.breite}px`,
      height: `${f.hoehe}px`,
    });
    for (const [pixel, fett] of [
      [13, true],
      [13, false],
      [12, false],
      [11, false],
      [10, false],
    ] as const) {
      h.style.fontSize = `${pixel}px`;
      h.style.fontWeight = fett ? "bold" : "normal";
      if (h.scrollHeight <= h.clientHeight + 1 && h.scrollWidth <= h.clientWidth + 1) {
        break;
      }
    }
  }

  // "Programm-Ende": a page cannot close its tab, so the game stops and the page says so.
  private beenden(): void {
    const fenster = this.teil("EndeBB").closest<HTMLElement>("#Fenster");
    fenster?.setAttribute("inert", "");
    const ende = document.createElement("div");
    ende.id = "SeiteEnde";

    ende.textContent = this.formular.seiteBeendet;
    document.body.append(ende);
  }
}
