// High contrast (K): every control in the colours the core's palette gives it, or again in the
// form's usual ones. The page only applies them; which colour goes where is the core's.
import { css } from "./farbe";
import type { Formular } from "./kern";

export function kontrastZeigen(formular: Formular, fenster: HTMLElement, an: boolean): void {
  // Captions of unavailable controls are struck through, which tells them by more than shade.
  document.body.classList.toggle("kontrast", an);
  fenster.style.backgroundColor = css(an ? formular.kontrastGrundfarbe : formular.grundfarbe);
  for (const zeile of formular.zeilen) {
    // An action's colours are on the label that holds its radio button.
    const huelle =
      document.getElementById(`${zeile.name}-Beschriftung`) ?? document.getElementById(zeile.name);
    if (huelle === null) {
      continue;
    }
    const s = huelle.style;
    const grund = an ? zeile.kontrast.grund : zeile.farbe;
    s.backgroundColor = grund === null ? "" : css(grund);
    // In high contrast the text colour comes through a class, so that the rules for unavailable
    // controls still draw them in their own colour.
    s.color = an || zeile.schriftfarbe === null ? "" : css(zeile.schriftfarbe);
    huelle.classList.toggle("kontrast-schrift", an);
    for (const [name, farbe] of [
      ["--schrift", zeile.kontrast.schrift],
      ["--grau", zeile.kontrast.gesperrt],
    ] as const) {
      if (an) {
        s.setProperty(name, css(farbe));
      } else {
        s.removeProperty(name);
      }
    }
  }
}

// The ink of the characters of a term that reach highest and lowest, which must stay in the label.
const Tinte = "()^AJQbdfhklgjpqy0123456789";
const messung = document.createElement("canvas").getContext("2d");

// In high contrast the terms are written larger, as large as fits their label up to a quarter
// more, as the window writes them; the usual size where no larger one fits.
export function termeVergroessern(terme: HTMLElement[], an: boolean): void {
  for (const term of terme) {
    term.style.fontSize = "";
    if (!an || messung === null) {
      continue;
    }
    const stil = getComputedStyle(term);
    const pixel = parseFloat(stil.fontSize);
    for (let p = pixel + Math.max(1, Math.floor(pixel / 4)); p > pixel; --p) {
      messung.font = `${stil.fontStyle} ${stil.fontWeight} ${p}px ${stil.fontFamily}`;
      const tinte = messung.measureText(Tinte);
      const hoch = tinte.actualBoundingBoxAscent + tinte.actualBoundingBoxDescent;
      const breit = messung.measureText(term.textContent ?? "").width;
      if (hoch <= term.clientHeight && breit <= term.clientWidth) {
        term.style.fontSize = `${p}px`;
        break;
      }
    }
  }
}
