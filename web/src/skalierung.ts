// The form fills any screen by one factor, centred on the window's ground, as the desktop window
// does when it is larger than its layout.
import type { Flaeche } from "./kern";

export function skalieren(fenster: HTMLElement, entwurf: Flaeche): void {
  const anpassen = (): void => {
    const faktor = Math.min(innerWidth / entwurf.breite, innerHeight / entwurf.hoehe);
    const x = (innerWidth - entwurf.breite * faktor) / 2;
    const y = (innerHeight - entwurf.hoehe * faktor) / 2;
    fenster.style.transform = `translate(${x}px, ${y}px) scale(${faktor})`;
  };
  anpassen();
  addEventListener("resize", anpassen);
}
