// Builds the window's controls from the core's form table: one absolutely placed element per
// row, under its name, inside its panel.
import { css } from "./farbe";
import type { Formular, Formularzeile, Schrift } from "./kern";

// The layout's families with the window's fonts first and what a device has as fallback.
const Familien: Record<Schrift["familie"], string> = {
  System: '"DejaVu Sans", "Segoe UI", Tahoma, Verdana, sans-serif',
  Arial: '"Liberation Sans", Arial, Helvetica, sans-serif',
  TimesNewRoman: '"Liberation Serif", "Times New Roman", Times, serif',
  Webdings: '"DejaVu Sans", sans-serif',
};

export function schriftSetzen(el: HTMLElement, schrift: Schrift): void {
  el.style.fontFamily = Familien[schrift.familie];
  el.style.fontSize = `${schrift.pixel}px`;
  el.style.fontWeight = schrift.fett ? "bold" : "normal";
  el.style.fontStyle = schrift.kursiv ? "italic" : "normal";
}

function element<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  klasse = "",
): HTMLElementTagNameMap[K] {
  const el = document.createElement(tag);
  el.className = klasse;
  return el;
}

// The caption with its accelerator letter underlined, as the window shows it.
function beschriftung(zeile: Formularzeile): HTMLSpanElement {
  const el = element("span");
  const k = zeile.kurzzeichen;
  if (k === null) {
    el.append(zeile.text);
    return el;
  }
  const u = element("u");
  u.textContent = zeile.text.slice(k, k + 1);
  el.append(zeile.text.slice(0, k), u, zeile.text.slice(k + 1));
  return el;
}

// The small pictures of the buttons that carry one, beside the caption.
const Bilder: Record<NonNullable<Formularzeile["bild"]>, string> = {
  OK: '<path d="M3 9l4 4 8-9" stroke="#008000" stroke-width="2.5" fill="none"/>',
  Retry:
    '<path d="M14 8a5.5 5.5 0 1 1-2-4.3" stroke="#008000" stroke-width="2" fill="none"/>' +
    '<path d="M13 1v4.5h-4.5z" fill="#008000"/>',
  No:
    '<circle cx="8" cy="8" r="6" stroke="#c00000" stroke-width="2" fill="none"/>' +
    '<path d="M3.8 12.2l8.4-8.4" stroke="#c00000" stroke-width="2"/>',
  Abort: '<path d="M3 3l10 10M13 3L3 13" stroke="#c00000" stroke-width="2.5"/>',
};

function bild(name: keyof typeof Bilder): SVGSVGElement {
  const svg = document.createElementNS("http://www.w3.org/2000/svg", "svg");
  svg.setAttribute("viewBox", "0 0 16 16");
  svg.setAttribute("width", "16");
  svg.setAttribute("height", "16");
  svg.setAttribute("aria-hidden", "true");
  svg.innerHTML = Bilder[name];
  return svg;
}

// benannt: the controls a title names, each the one element of its value.
function erzeugen(zeile: Formularzeile, benannt: ReadonlySet<string>): HTMLElement {
  switch (zeile.art) {
    case "TPanel":
      return element("div", "panel");
    case "TLabel": {
      const el = element(benannt.has(zeile.name) ? "output" : "div", "label");
      if (benannt.has(zeile.name)) {
        // Read where the reader stands; what changes is announced once, by the page's live region.
        el.setAttribute("aria-live", "off");
      }
      el.textContent = zeile.text;
      return el;
    }
    case "TButton":
    case "TBitBtn": {
      const el = element("button", zeile.bildRechts ? "bild-rechts" : "");
      el.type = "button";
      if (zeile.bild !== null) {
        el.append(bild(zeile.bild));
      }
      el.append(beschriftung(zeile));
      return el;
    }
    case "TRadioGroup": {
      const el = element("div", "gruppe");
      const titel = element("span", "gruppentitel");
      titel.textContent = zeile.text;
      el.append(titel);
      return el;
    }
    case "TRadioButton": {
      const el = element("label", "aktion");
      const radio = element("input");
      radio.type = "radio";
      radio.name = "Aktion";
      el.append(radio, beschriftung(zeile));
      return el;
    }
    case "TEdit": {
      const el = element("input");
      el.type = "text";
      el.inputMode = "text";
      el.autocomplete = "off";
      el.spellcheck = false;
      el.setAttribute("autocapitalize", "off");
      el.setAttribute("autocorrect", "off");
      el.value = zeile.text;
      return el;
    }
    case "TMemo": {
      const el = element("textarea");
      el.readOnly = true;
      el.value = zeile.text;
      return el;
    }
  }
}

export interface Aufbau {
  fenster: HTMLElement;
  // Each control's element under its name; for an action its radio input.
  el: Map<string, HTMLElement>;
}

export function formularBauen(formular: Formular, dokuText: string): Aufbau {
  const benannt = new Set(formular.zeilen.flatMap((z) => (z.benennt === null ? [] : [z.benennt])));
  const fenster = document.createElement("div");
  fenster.id = "Fenster";
  fenster.style.width = `${formular.entwurf.breite}px`;
  fenster.style.height = `${formular.entwurf.hoehe}px`;
  fenster.style.backgroundColor = css(formular.grundfarbe);
  fenster.style.setProperty("--grau", css(formular.grau));

  const el = new Map<string, HTMLElement>();
  const huellen = new Map<string, HTMLElement>();
  // Tab order: each parent's place, then the control's own within it.
  const tabpfade = new Map<string, number[]>();
  const fokussierbar: { pfad: number[]; el: HTMLElement }[] = [];

  for (const zeile of formular.zeilen) {
    const huelle = erzeugen(zeile, benannt);
    const eltern = zeile.eltern === null ? fenster : huellen.get(zeile.eltern);
    if (eltern === undefined) {
      throw new Error(`${zeile.name}: no ${zeile.eltern}`);
    }
    const s = huelle.style;
    s.left = `${zeile.lage.links}px`;
    s.top = `${zeile.lage.oben}px`;
    s.width = `${zeile.lage.breite}px`;
    s.height = `${zeile.lage.hoehe}px`;
    if (zeile.farbe !== null) {
      s.backgroundColor = css(zeile.farbe);
    }
    if (zeile.schrift !== null) {
      schriftSetzen(huelle, zeile.schrift);
    }
    if (zeile.schriftfarbe !== null) {
      s.color = css(zeile.schriftfarbe);
    }
    if (zeile.unsichtbar) {
      huelle.hidden = true;
    }
    huelle.classList.add("steuer");
    // An action's element is its radio input; its label only places and names it.
    const steuer =
      zeile.art === "TRadioButton" ? (huelle.querySelector("input") as HTMLElement) : huelle;
    steuer.id = zeile.name;
    if (steuer !== huelle) {
      huelle.id = `${zeile.name}-Beschriftung`;
    }
    if (zeile.vorgabe) {
      steuer.classList.add("vorgabe");
    }
    eltern.append(huelle);
    huellen.set(zeile.name, huelle);
    el.set(zeile.name, steuer);

    const pfad = [...(zeile.eltern === null ? [] : (tabpfade.get(zeile.eltern) ?? [])), zeile.tab];
    tabpfade.set(zeile.name, pfad);
    if (["TButton", "TBitBtn", "TRadioButton", "TEdit", "TMemo"].includes(zeile.art)) {
      fokussierbar.push({ pfad, el: steuer });
    }
  }

  for (const zeile of formular.zeilen) {
    const ziel = zeile.benennt === null ? undefined : el.get(zeile.benennt);
    if (ziel !== undefined) {
      ziel.setAttribute("aria-labelledby", zeile.name);
    }
  }
  const aktionen = el.get("AktionsP");
  aktionen?.setAttribute("role", "radiogroup");
  const doku = el.get("DokuM");
  if (doku instanceof HTMLTextAreaElement) {
    doku.value = dokuText;
  }

  const vergleichen = (a: number[], b: number[]): number => {
    for (let i = 0; i < Math.min(a.length, b.length); ++i) {
      if (a[i] !== b[i]) {
        return (a[i] ?? 0) - (b[i] ?? 0);
      }
    }
    return a.length - b.length;
  };
  fokussierbar.sort((a, b) => vergleichen(a.pfad, b.pfad));
  fokussierbar.forEach((f, i) => {
    f.el.tabIndex = i + 1;
  });
  return { fenster, el };
}
