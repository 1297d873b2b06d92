// Writes the page as one file: the template with the core's script and WebAssembly, the page's
// bundle and the English texts inside, so that it works from a file share as from a web server and
// asks nothing of the network.
// Usage: node zusammenfuegen.mjs TEMPLATE KERN.js SEITE.js TEXTE_EN.json AUSGABE.html
// (KERN.wasm is read from beside KERN.js).
import { readFileSync, writeFileSync } from "node:fs";
import { kernElement } from "./kernschrift.mjs";

const [vorlage, kern, seite, texteEn, ausgabe] = process.argv.slice(2);
// A script's text may not close its element early.
const einbetten = (datei) => readFileSync(datei, "utf8").replace(/<\/(script)/gi, "<\\/$1");
const html = readFileSync(vorlage, "utf8")
  .replace("@KERN@", () => einbetten(kern))
  .replace("@KERN_WASM@", () => kernElement("KernWasm", readFileSync(kern.replace(/\.js$/, ".wasm"))))
  .replace("@SEITE@", () => einbetten(seite))
  .replace("@TEXTE_EN@", () => einbetten(texteEn));
writeFileSync(ausgabe, html);
