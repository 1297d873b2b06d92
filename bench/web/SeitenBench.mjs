// The page's speed and size in one run of Debian's headless chromium, each beside its reference:
// from navigation to the first task beside a blank page, a key's action until the slots are
// redrawn and a tip until it is shown beside the 16.7 ms of one frame at 60 Hz, and the page's
// size gzipped beside 150 KB; and the core's calls behind a tip and the tree view in the page's
// WebAssembly beside the same calls natively (bench/SeitenkernBench.cpp, run from here).
//   cmake --build --preset web && cmake --build --preset release --target seitenkern_bench &&
//   node bench/web/SeitenBench.mjs [build/web/quirlan.html] [--runden N] [--nativ PROGRAMM]
import { execFile } from "node:child_process";
import { access, readFile, writeFile, mkdtemp, rm } from "node:fs/promises";
import { promisify } from "node:util";
import { gzipSync } from "node:zlib";
import { tmpdir } from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import { starteChromium, seitenDatei } from "../../tests/web/Chromium.mjs";
import { kernAuslesen } from "../../web/kernschrift.mjs";

const argumente = process.argv.slice(2);
let runden = 15;
let datei = seitenDatei();
let nativ = path.resolve("build/release/bench/seitenkern_bench");
for (let i = 0; i < argumente.length; i++) {
    if (argumente[i] === "--runden") runden = Number(argumente[++i]);
    else if (argumente[i] === "--nativ") nativ = path.resolve(argumente[++i]);
    else datei = path.resolve(argumente[i]);
}
const adresse = pathToFileURL(datei).href;
const BILD_MS = 1000 / 60;

function kennzahlen(werte) {
    const s = [...werte].sort((a, b) => a - b);
    const mitte = s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
    return { median: mitte, min: s[0], max: s.at(-1), n: s.length };
}

// Puts the stopwatch into every page before its own script runs: the keydown's time stamp, the
// first change of the observed element after it, and the start of the next frame after that.
function stoppuhr() {
    window.__messung = { messungen: [], warte: null };
    addEventListener("keydown", (e) => { window.__messung.warte = { taste: e.timeStamp }; },
        { capture: true });
    window.__beobachten = (element) => {
        new MutationObserver(() => {
            const w = window.__messung.warte;
            if (!w || w.geaendert !== undefined) return;
            w.geaendert = performance.now();
            requestAnimationFrame(() => {
                w.bild = performance.now();
                window.__messung.messungen.push(w);
                window.__messung.warte = null;
            });
        }).observe(element, { subtree: true, childList: true, characterData: true, attributes: true });
    };
}

const ersteAufgabe = (seite) => seite.waitForFunction(
    () => performance.getEntriesByName("quirlan-erste-aufgabe")[0]?.startTime);

// One measured key: waits for its measurement, or answers null when nothing changed in time.
async function gemesseneTaste(seite, taste, ms = 2000) {
    const vorher = await seite.evaluate(() => window.__messung.messungen.length);
    await seite.keyboard.press(taste);
    try {
        await seite.waitForFunction((n) => window.__messung.messungen.length > n, vorher,
            { timeout: ms });
    } catch {
        return null;
    }
    return seite.evaluate(() => window.__messung.messungen.at(-1));
}

const browser = await starteChromium();
const leerOrdner = await mkdtemp(path.join(tmpdir(), "quirlan-leer-"));
try {
    await browser.kontext.addInitScript(stoppuhr);
    const leer = path.join(leerOrdner, "leer.html");
    await writeFile(leer, '<!doctype html><meta charset="utf-8"><title>leer</title>' +
        '<script>performance.mark("quirlan-erste-aufgabe")</script>');
    const leerAdresse = pathToFileURL(leer).href;

    // Navigation: the page and the blank one in turn, each in a fresh tab; the first round warms
    // up the browser and is not counted.
    const start = { seite: [], leer: [] };
    for (let r = -1; r < runden; r++) {
        for (const [was, url] of [["seite", `${adresse}#saat=${r + 1}`], ["leer", leerAdresse]]) {
            const tab = await browser.neueSeite();
            await tab.goto(url);
            const zeit = await (await ersteAufgabe(tab)).jsonValue();
            if (r >= 0) start[was].push(zeit);
            await tab.close();
        }
    }

    // An action by its key: "a" on the stack, then G (Gegenzahl) pressed anew each time.
    const tab = await browser.neueSeite();
    await tab.goto(`${adresse}#saat=1`);
    await ersteAufgabe(tab);
    await tab.keyboard.press("Enter");
    await tab.keyboard.press("v");
    await tab.keyboard.type("a");
    await tab.keyboard.press("Enter");
    await tab.waitForFunction(() => document.getElementById("Mem0L")?.textContent.trim() === "a");
    await tab.evaluate(() => window.__beobachten(document.getElementById("Mem0L")));
    const aktion = { geaendert: [], bild: [] };
    for (let r = 0; r < runden * 2; r++) {
        const m = await gemesseneTaste(tab, "g");
        if (!m) throw new Error("G hat das Arbeitsfeld nicht geändert");
        aktion.geaendert.push(m.geaendert - m.taste);
        aktion.bild.push(m.bild - m.taste);
    }
    await tab.close();

    // A tip (H) on a level-5 task just shown, in a fresh tab each: whatever the page changes.
    const tipp = { geaendert: [], bild: [] };
    for (let r = 0; r < runden; r++) {
        const t = await browser.neueSeite();
        await t.goto(`${adresse}#saat=${r}&level=5`);
        await ersteAufgabe(t);
        await t.keyboard.press("Enter");
        await t.evaluate(() => window.__beobachten(document.body));
        const m = await gemesseneTaste(t, "h");
        await t.close();
        if (!m) break;
        tipp.geaendert.push(m.geaendert - m.taste);
        tipp.bild.push(m.bild - m.taste);
    }

    // The core's calls alone: the first tip on a level-5 task and the four trees with their SVG,
    // in a core of its own inside the page, each game's object freed again; natively each
    // repetition's mean likewise.
    const kernTab = await browser.neueSeite();
    await kernTab.goto(`${adresse}#saat=1`);
    await ersteAufgabe(kernTab);
    const imKern = await kernTab.evaluate(async ({ runden, saaten, wasm }) => {
        const kern = await QuirlanKern({ wasmBinary: Uint8Array.from(wasm) });
        const tipp = [];
        const baeume = [];
        // The clock's steps are coarse in a page: each figure is the mean of 100 calls.
        for (let r = 0; r < runden; r++) {
            const spiele = Array.from({ length: 100 }, (_, i) => {
                const spiel = new kern.Spiel(`#saat=${i % saaten}&level=5`);
                spiel.beginnen();
                spiel.klicken("DokuB");
                return spiel;
            });
            const t = performance.now();
            for (const spiel of spiele) {
                if (!spiel.tipp()) throw new Error("kein Tipp");
            }
            tipp.push((performance.now() - t) / spiele.length);
            for (const spiel of spiele) spiel.delete();
        }
        const spiel = new kern.Spiel("#saat=1&level=5");
        spiel.beginnen();
        spiel.klicken("DokuB");
        for (let r = 0; r < runden; r++) {
            const t = performance.now();
            for (let i = 0; i < 100; i++) spiel.baeume();
            baeume.push((performance.now() - t) / 100);
        }
        spiel.delete();
        return { tipp, baeume };
    }, { runden, saaten: 15, wasm: Array.from(kernAuslesen(await readFile(datei, "utf8"), "KernWasm")) });
    await kernTab.close();
    // The same natively, as medians of as many repetitions.
    const nativMedian = {};
    if (await access(nativ).then(() => true, () => false)) {
        const { stdout } = await promisify(execFile)(nativ, ["--benchmark_format=json",
            `--benchmark_repetitions=${runden}`, "--benchmark_report_aggregates_only=true"]);
        for (const b of JSON.parse(stdout).benchmarks) {
            if (b.aggregate_name === "median") nativMedian[b.run_name] = b.real_time;
        }
    }

    const groesse = gzipSync(await readFile(datei), { level: 9 }).length / 1024;

    const zeilen = [
        ["Navigation bis erste Aufgabe", "ms", kennzahlen(start.seite), "leere Seite",
            kennzahlen(start.leer).median, "Ziel < 300"],
        ["Taste G bis Arbeitsfeld geändert", "ms", kennzahlen(aktion.geaendert), "ein Bild", BILD_MS, ""],
        ["Taste G bis nächstes Bild", "ms", kennzahlen(aktion.bild), "ein Bild", BILD_MS, "Ziel < 16"],
    ];
    if (tipp.bild.length) {
        zeilen.push(["Tipp (H) bis Seite geändert", "ms", kennzahlen(tipp.geaendert), "ein Bild", BILD_MS, ""],
            ["Tipp (H) bis nächstes Bild", "ms", kennzahlen(tipp.bild), "ein Bild", BILD_MS, ""]);
    }
    for (const [name, werte, nativName] of [["Kern: Tipp (Stufe 5)", imKern.tipp, "SeiteTipp"],
        ["Kern: Baumansicht (4 Bäume)", imKern.baeume, "SeiteBaeume"]]) {
        // In microseconds: both take well under a millisecond.
        const bezug = nativMedian[nativName] * 1000;
        zeilen.push([name, "µs", kennzahlen(werte.map((w) => w * 1000)), "nativ", bezug,
            Number.isNaN(bezug) ? `${path.basename(nativ)} fehlt` : ""]);
    }
    zeilen.push(["Seite gzip -9", "KiB", { median: groesse, min: groesse, max: groesse, n: 1 },
        "Grenze", 150, "Ziel < 150"]);

    const z = (x) => x.toFixed(1).padStart(7);
    console.log(`Quirlan im Browser: ${path.basename(datei)}, ${runden} Runden, ${
        await browser.kontext.browser()?.version() ?? "chromium"}`);
    console.log(`${"Messung".padEnd(34)} Einheit  Median     Min     Max    n  Bezug          Wert  Verhältnis`);
    for (const [name, einheit, k, bezug, bezugWert, ziel] of zeilen) {
        console.log(`${name.padEnd(34)} ${einheit.padEnd(7)}${z(k.median)} ${z(k.min)} ${z(k.max)} ${
            String(k.n).padStart(4)}  ${bezug.padEnd(12)}${z(bezugWert)}  ${
            (k.median / bezugWert).toFixed(2).padStart(6)}  ${ziel}`);
    }
    if (!tipp.bild.length) console.log("Tipp: H änderte nichts auf der Seite (keine Tipp-Funktion).");
} finally {
    await browser.schliessen();
    await rm(leerOrdner, { recursive: true, force: true });
}
