// The language chosen on this device, the address's or the browser's, where the game speaks it:
// its texts come from the translation file that the build put into the page.
import { gemerkt } from "./merken";

export interface Sprachkern {
  // "en" or "de": the pupil's choice kept on this device, else the address's (#sprache=), else
  // the first of the browser's languages the game speaks, German where none is.
  spracheWaehlen(anker: string, gemerkt: string, browsersprachen: readonly string[]): string;
  // One text of that language, under its context and German text joined by U+0004.
  textSetzen(schluessel: string, text: string): void;
}

export function spracheSetzen(kern: Sprachkern): void {
  const sprache = kern.spracheWaehlen(location.hash, gemerkt("sprache"), navigator.languages);
  document.documentElement.lang = sprache;
  if (sprache !== "en") {
    return;
  }
  const texte = JSON.parse(document.getElementById("TexteEn")?.textContent ?? "{}") as Record<
    string,
    string
  >;
  for (const [schluessel, text] of Object.entries(texte)) {
    kern.textSetzen(schluessel, text);
  }
}
