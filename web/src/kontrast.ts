// High contrast (K): every control in the colours the core's palette gives it, or again in the
// form's usual ones. The page only applies them; which colour goes where is the core's.
import { css } from "./farbe";
import type { Formular } from "./kern";

export function kontrastZeigen(formular: Formular, fenster: HTMLElement, an: boolean): void {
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
