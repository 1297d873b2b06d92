// Writes the page as one file: the template with the core's script and the page's bundle inside,
// so that it works from a file share as from a web server and asks nothing of the network.
// Usage: node zusammenfuegen.mjs TEMPLATE KERN.js SEITE.js AUSGABE.html
import { readFileSync, writeFileSync } from "node:fs";

const [vorlage, kern, seite, ausgabe] = process.argv.slice(2);
// A script's text may not close its element early.
const einbetten = (datei) => readFileSync(datei, "utf8").replace(/<\/(script)/gi, "<\\/$1");
const html = readFileSync(vorlage, "utf8")
  .replace("@KERN@", () => einbetten(kern))
  .replace("@SEITE@", () => einbetten(seite));
writeFileSync(ausgabe, html);
