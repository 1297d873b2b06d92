// Reads a translation file of the desktop programs (Qt Linguist's XML) and writes what the page
// needs of it as JSON: each finished translation under its context and German text, joined by
// U+0004 as Qt joins them. So the page keeps no second copy of the texts. Given the page's
// WebAssembly, it keeps only the texts whose context and German text the core holds: the others
// (the window's, the command-line programs') could never be asked for there.
// Usage: node uebersetzungen.mjs SPRACHE.ts AUSGABE.json [KERN.wasm]
import { readFileSync, writeFileSync } from "node:fs";

const [quelle, ausgabe, kern] = process.argv.slice(2);
const kernBytes = kern === undefined ? undefined : readFileSync(kern);
const gebraucht = (text) => kernBytes === undefined || kernBytes.includes(Buffer.from(text, "utf8"));
const ZEICHEN = { lt: "<", gt: ">", amp: "&", quot: '"', apos: "'" };
const entschluesseln = (text) =>
  text.replace(/&(#x[0-9a-f]+|#\d+|\w+);/gi, (ganz, name) =>
    name.startsWith("#x") || name.startsWith("#X")
      ? String.fromCodePoint(parseInt(name.slice(2), 16))
      : name.startsWith("#")
        ? String.fromCodePoint(Number(name.slice(1)))
        : (ZEICHEN[name] ?? ganz),
  );

const texte = {};
const xml = readFileSync(quelle, "utf8");
for (const [, kontext, inhalt] of xml.matchAll(/<context>\s*<name>(.*?)<\/name>(.*?)<\/context>/gs)) {
  for (const [, deutsch, art, uebersetzung] of inhalt.matchAll(
    /<message>\s*<source>(.*?)<\/source>.*?<translation(?: type="(\w+)")?>(.*?)<\/translation>/gs,
  )) {
    // Unfinished and dropped texts stay German, as on the desktop.
    const [k, d] = [entschluesseln(kontext), entschluesseln(deutsch)];
    if (art === undefined && uebersetzung !== "" && gebraucht(k) && gebraucht(d)) {
      texte[`${k}\u0004${d}`] = entschluesseln(uebersetzung);
    }
  }
}
writeFileSync(ausgabe, JSON.stringify(texte));
