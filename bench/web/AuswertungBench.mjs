// The teacher's page beside the command line on a class's year (30 pupils × 12 lessons × 40
// tasks: 360 records, 14,400 rows, written by auswertung_bench --klassenordner), in one run: the
// page from picking the folder until the overview stands in its frame, and
// `quirlan-auswertung --html --csv ORDNER` from its start to its end, each with the files read
// from disk. Prints the medians side by side.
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
    const tab = await browser.neueSeite();
    await tab.goto(seite);
    const browserzeiten = [];
    // Taking turns, so that both see the same machine.
    for (let i = 0; i < runden; i++) {
        let start = performance.now();
        execFileSync(programm, ["--html", path.join(arbeit, "seite.html"), "--csv",
            path.join(arbeit, "alle.csv"), klasse], { stdio: "ignore", env: { ...process.env, LANGUAGE: "de" } });
        kommandozeile.push(performance.now() - start);

        await tab.evaluate(() => document.getElementById("UebersichtF").removeAttribute("srcdoc"));
        start = performance.now();
        await tab.locator("#OrdnerW").setInputFiles(klasse);
        await tab.waitForFunction(() => document.getElementById("UebersichtF").srcdoc.length > 0);
        await tab.frameLocator("#UebersichtF").locator("h1").waitFor();
        browserzeiten.push(performance.now() - start);
    }
    if (tab.fehler.length > 0) throw new Error(tab.fehler.join("\n"));
    const k = median(kommandozeile);
    const b = median(browserzeiten);
    console.log(`Klassenübersicht, 14.400 Zeilen, ${runden} Runden (Median):`);
    console.log(`  quirlan-auswertung --html --csv  ${k.toFixed(0).padStart(6)} ms`);
    console.log(`  auswertung.html                  ${b.toFixed(0).padStart(6)} ms  (${(b / k).toFixed(1)} ×)`);
} finally {
    await browser.schliessen();
    await rm(arbeit, { recursive: true, force: true });
    await rm(`${klasse}-namen.csv`, { force: true });
}
