// Reads a translation file of the desktop programs (Qt Linguist's XML) and writes what the page
// needs of it as JSON: each finished translation under its context and German text, joined by
// U+0004 as Qt joins them. So the page keeps no second copy of the texts.
// Usage: node uebersetzungen.mjs SPRACHE.ts AUSGABE.json
import { readFileSync, writeFileSync } from "node:fs";

const [quelle, ausgabe] = process.argv.slice(2);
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
    if (art === undefined && uebersetzung !== "") {
      texte[`${entschluesseln(kontext)}\u0004${entschluesseln(deutsch)}`] = entschluesseln(uebersetzung);
    }
  }
}
writeFileSync(ausgabe, JSON.stringify(texte));
