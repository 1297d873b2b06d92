// Debian's chromium, headless, for the page's tests and benchmarks: nothing is downloaded, and the
// flags keep the browser's own background traffic (updates, sync, safe browsing) from starting, so
// that every request the tests see is the page's.
import { chromium } from "playwright-core";
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const hier = path.dirname(fileURLToPath(import.meta.url));

export const CHROMIUM = process.env.QUIRLAN_CHROMIUM || "/usr/bin/chromium";

const SCHALTER = [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
];

// The page under test: the web build's file, or the one QUIRLAN_SEITENDATEI names.
export function seitenDatei() {
    return path.resolve(
        process.env.QUIRLAN_SEITENDATEI ||
            path.join(hier, "..", "..", "build", "web", "quirlan.html"));
}

export function seitenAdresse(anhang = "") {
    return pathToFileURL(seitenDatei()).href + anhang;
}

// A fresh browser with a profile folder of its own, removed again by schliessen(). Every request
// of every page is noted in `anfragen`, so a test can say which left the page.
export async function starteChromium({ breite = 1024, hoehe = 768 } = {}) {
    const profil = await mkdtemp(path.join(tmpdir(), "quirlan-chromium-"));
    const kontext = await chromium.launchPersistentContext(profil, {
        executablePath: CHROMIUM,
        headless: true,
        args: SCHALTER,
        viewport: { width: breite, height: hoehe },
        locale: "de-DE",
    });
    const anfragen = [];
    kontext.on("request", (anfrage) => anfragen.push(anfrage.url()));
    return {
        kontext,
        anfragen,
        async neueSeite() {
            const seite = await kontext.newPage();
            const fehler = [];
            // Cut short: a message may quote the whole inlined WebAssembly.
            const kurz = (text) => (text.length > 300 ? `${text.slice(0, 300)} …` : text);
            seite.on("pageerror", (f) => fehler.push(kurz(String(f))));
            seite.on("console", (m) => {
                if (m.type() === "error") fehler.push(kurz(m.text()));
            });
            seite.fehler = fehler;
            return seite;
        },
        async schliessen() {
            await kontext.close();
            await rm(profil, { recursive: true, force: true });
        },
    };
}

// The requests that went anywhere but to the page itself or to data and blob addresses.
export function fremdeAnfragen(anfragen, eigene) {
    const ohneAnker = (a) => a.split("#")[0];
    return anfragen.filter(
        (a) => ohneAnker(a) !== ohneAnker(eigene) && !/^(data|blob):/.test(a) && a !== "about:blank");
}

// Runs arbeit(browser) in a fresh browser and closes it however arbeit ends.
export async function mitChromium(arbeit) {
    const browser = await starteChromium();
    try {
        return await arbeit(browser);
    } finally {
        await browser.schliessen();
    }
}
