// The teacher's page beside the command line on a class's year (30 pupils × 12 lessons × 40
// tasks: 360 records, 14,400 rows, written by auswertung_bench --klassenordner), in one run: the
// page from the folder picked until the overview is loaded in its frame, and
// `quirlan-auswertung --html --csv ORDNER` from its start to its end, each with the files read
// from disk, and then its page opened in the browser. Prints the medians side by side, with the
// page's parts: reading the files and the core's work.
//   cmake --build --preset web && cmake --preset release &&
//   cmake --build --preset release --target quirlan-auswertung auswertung_bench &&
//   node bench/web/AuswertungBench.mjs [--runden N]
import { mkdtemp, rm } from "node:fs/promises";
import { execFileSync } from "node:child_process";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { performance } from "node:perf_hooks";
import { starteChromium, seitenDatei } from "../../tests/web/Chromium.mjs";

const wurzel = path.join(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const argumente = process.argv.slice(2);
const runden = argumente[0] === "--runden" ? Number(argumente[1]) : 10;
const release = path.join(wurzel, "build", "release");
const programm = path.join(release, "auswertung", "quirlan-auswertung");
const seite = pathToFileURL(path.join(path.dirname(seitenDatei()), "auswertung.html")).href;

const median = (werte) => {
    const s = [...werte].sort((a, b) => a - b);
    return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

const arbeit = await mkdtemp(path.join(tmpdir(), "auswertung-seite-bench-"));
const klasse = path.join(arbeit, "klasse");
const browser = await starteChromium();
try {
    execFileSync(path.join(release, "bench", "auswertung_bench"), ["--klassenordner", klasse]);
    const kommandozeile = [];
    const gezeigt = [];
    const gedruckt = await browser.neueSeite();
    const tab = await browser.neueSeite();
    await tab.goto(seite);
    const browserzeiten = [];
    const lesen = [];
    const kern = [];
    // Taking turns, so that both see the same machine.
    for (let i = 0; i < runden; i++) {
        const start = performance.now();
        execFileSync(programm, ["--html", path.join(arbeit, "seite.html"), "--csv",
            path.join(arbeit, "alle.csv"), klasse], { stdio: "ignore", env: { ...process.env, LANGUAGE: "de" } });
        kommandozeile.push(performance.now() - start);
        // The command line's page as the teacher then opens it: navigation until its load event.
        await gedruckt.goto(pathToFileURL(path.join(arbeit, "seite.html")).href);
        gezeigt.push(await gedruckt.evaluate(() => performance.getEntriesByType("navigation")[0].loadEventEnd));

        // From the picker's change (the browser has the files) until the frame has loaded the
        // overview: what a teacher waits for; handing the files to the browser is the test
        // driver's and left out.
        await tab.evaluate(async () => {
            const rahmen = document.getElementById("UebersichtF");
            if (rahmen.hasAttribute("srcdoc")) {
                // The last round's page taken away, and the blank frame loaded.
                const leer = new Promise((fertig) => rahmen.addEventListener("load", fertig, { once: true }));
                rahmen.removeAttribute("srcdoc");
                await leer;
            }
            window.__zeit = {};
            document.getElementById("OrdnerW").addEventListener("change",
                () => { window.__zeit.start = performance.now(); }, { once: true, capture: true });
            rahmen.addEventListener("load",
                () => { window.__zeit.ende = performance.now(); }, { once: true });
        });
        await tab.locator("#OrdnerW").setInputFiles(klasse);
        await tab.waitForFunction(() => window.__zeit.ende !== undefined);
        browserzeiten.push(await tab.evaluate(() => window.__zeit.ende - window.__zeit.start));
        const teil = (name) => tab.evaluate((n) => performance.getEntriesByName(n).at(-1).duration, name);
        lesen.push(await teil("quirlan-lesen"));
        kern.push(await teil("quirlan-auswerten"));
    }
    if (tab.fehler.length > 0) throw new Error(tab.fehler.join("\n"));
    const k = median(kommandozeile);
    const b = median(browserzeiten);
    console.log(`Klassenübersicht, 14.400 Zeilen, ${runden} Runden (Median):`);
    console.log(`  quirlan-auswertung --html --csv  ${k.toFixed(0).padStart(6)} ms`);
    console.log(`    und seine Seite im Browser     ${median(gezeigt).toFixed(0).padStart(6)} ms`);
    console.log(`  auswertung.html                  ${b.toFixed(0).padStart(6)} ms  (${(b / k).toFixed(1)} ×)`);
    for (const [name, werte] of [["die Dateien lesen", lesen], ["der Kern (auswerten)", kern]]) {
        const w = median(werte);
        console.log(`    davon ${name.padEnd(24)} ${w.toFixed(0).padStart(6)} ms  (${(w / k).toFixed(1)} ×)`);
    }
} finally {
    await browser.schliessen();
    await rm(arbeit, { recursive: true, force: true });
    await rm(`${klasse}-namen.csv`, { force: true });
}
