// A teacher's list on the page: opened from a file (the helps' menu's picker, or dropped on the
// page), its progress above the stack and, for a list that cannot be played, the window's report
// in a box the pupil closes.
import { css } from "./farbe";
import { schriftSetzen } from "./formular";
import type { Formular } from "./kern";

// "Aufgabe 3 von 12" on the window's navy strip, hidden without a list.
export function fortschrittBauen(formular: Formular, fenster: HTMLElement): HTMLElement {
  const el = document.createElement("div");
  el.id = "FortschrittL";
  el.className = "steuer fortschritt";
  const f = formular.fortschrittFlaeche;
  Object.assign(el.style, {
    left: `${f.links}px`,
    top: `${f.oben}px`,
    width: `${f.breite}px`,
    height: `${f.hoehe}px`,
    color: css(formular.fortschrittFarbe),
  });
  schriftSetzen(el, formular.fortschrittSchrift);
  el.hidden = true;
  fenster.append(el);
  return el;
}

// The report as the window's message box shows it, titled "Quirlan", closed by OK or Escape.
export function listenberichtZeigen(bericht: string): HTMLDialogElement {
  const box = document.createElement("dialog");
  box.id = "ListenberichtD";
  box.setAttribute("role", "alertdialog");
  const titel = document.createElement("h1");
  titel.id = "ListenberichtTitel";
  titel.textContent = "Quirlan";
  const text = document.createElement("pre");
  text.id = "ListenberichtText";
  text.textContent = bericht;
  const ok = document.createElement("button");
  ok.type = "button";
  ok.textContent = "OK";
  ok.addEventListener("click", () => box.close());
  box.setAttribute("aria-labelledby", titel.id);
  box.setAttribute("aria-describedby", text.id);
  box.append(titel, text, ok);
  document.body.append(box);
  box.showModal();
  ok.focus();
  box.addEventListener("close", () => box.remove());
  return box;
}

// A hidden file picker, and the page as a drop target: each file chosen or dropped is read up to
// the core's size limit and a byte (so that a larger file is told as such) and handed on.
export class Listenwahl {
  private readonly waehler: HTMLInputElement;

  constructor(
    private readonly hoechstens: number,
    oeffnen: (bytes: Uint8Array, name: string) => void,
  ) {
    this.waehler = document.createElement("input");
    this.waehler.type = "file";
    this.waehler.accept = ".txt,text/plain";
    this.waehler.hidden = true;
    document.body.append(this.waehler);
    const lesen = async (datei: File | undefined): Promise<void> => {
      if (datei !== undefined) {
        const bytes = new Uint8Array(await datei.slice(0, this.hoechstens + 1).arrayBuffer());
        oeffnen(bytes, datei.name);
      }
    };
    this.waehler.addEventListener("change", () => {
      void lesen(this.waehler.files?.[0]);
      this.waehler.value = "";
    });
    document.addEventListener("dragover", (e) => e.preventDefault());
    document.addEventListener("drop", (e) => {
      e.preventDefault();
      void lesen(e.dataTransfer?.files[0]);
    });
  }

  waehlen(): void {
    this.waehler.click();
  }
}
