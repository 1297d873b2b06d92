// The form fills any screen by one factor, centred on the window's ground, as the desktop window
// does when it is larger than its layout; beside it on the right, what rechts() takes (the tree).
import type { Flaeche } from "./kern";

// Returns the fitting, to be called again when rechts() changes.
export function skalieren(fenster: HTMLElement, entwurf: Flaeche, rechts: () => number): () => void {
  const anpassen = (): void => {
    const breite = innerWidth - rechts();
    const faktor = Math.min(breite / entwurf.breite, innerHeight / entwurf.hoehe);
    const x = (breite - entwurf.breite * faktor) / 2;
    const y = (innerHeight - entwurf.hoehe * faktor) / 2;
    fenster.style.transform = `translate(${x}px, ${y}px) scale(${faktor})`;
  };
  anpassen();
  addEventListener("resize", anpassen);
  return anpassen;
}
