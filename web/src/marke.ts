// The differing place after "nein!" in the task and the pupil's term: the stretch the core names
// (in bytes of the term's text) written in the colour it gives and underlined, as in the window.
import { css } from "./farbe";
import type { Marke } from "./kern";

const utf8 = new TextEncoder();
const text = new TextDecoder();

export function markeZeigen(e: HTMLElement, inhalt: string, marke: Marke | null): void {
  const stand = JSON.stringify([inhalt, marke]);
  if (e.dataset["marke"] === stand) {
    return;
  }
  e.dataset["marke"] = stand;
  if (marke === null || marke.bis <= marke.von) {
    e.textContent = inhalt;
    return;
  }
  const bytes = utf8.encode(inhalt);
  const stueck = document.createElement("span");
  stueck.className = "marke";
  stueck.style.color = css(marke.farbe);
  stueck.textContent = text.decode(bytes.subarray(marke.von, marke.bis));
  e.replaceChildren(
    text.decode(bytes.subarray(0, marke.von)),
    stueck,
    text.decode(bytes.subarray(marke.bis)),
  );
}
