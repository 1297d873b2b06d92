// The browser's language where the game speaks it: its texts come from the translation file that
// the build put into the page.
export interface Sprachkern {
  // "en" or "de": the first of the browser's languages the game speaks, German where none is.
  spracheWaehlen(browsersprachen: readonly string[]): string;
  // One text of that language, under its context and German text joined by U+0004.
  textSetzen(schluessel: string, text: string): void;
}

export function spracheSetzen(kern: Sprachkern): void {
  const sprache = kern.spracheWaehlen(navigator.languages);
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
