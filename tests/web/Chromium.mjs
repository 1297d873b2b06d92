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

// Where the page's own content security policy stops an attempt, no request is made; the page
// reports it, and the attempt counts as a request all the same.
const VERWEIGERT = "quirlan-verweigert ";
function verweigerteMelden(praefix) {
    document.addEventListener("securitypolicyviolation", (e) => console.info(praefix + e.blockedURI));
}

// A fresh browser with a profile folder of its own, removed again by schliessen(). Every request
// of every page, and every attempt the page's policy stopped, is noted in `anfragen`, so a test
// can say which left the page; errors of a page's script are noted in the page's `fehler`.
// sprache: the browser's language, German unless a test asks for another.
export async function starteChromium({ sprache = "de-DE" } = {}) {
    const profil = await mkdtemp(path.join(tmpdir(), "quirlan-chromium-"));
    const kontext = await chromium.launchPersistentContext(profil, {
        executablePath: CHROMIUM,
        headless: true,
        args: SCHALTER,
        viewport: { width: 1024, height: 768 }, // a classroom laptop, landscape
        locale: sprache,
    });
    await kontext.addInitScript(verweigerteMelden, VERWEIGERT);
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
                if (m.text().startsWith(VERWEIGERT)) {
                    anfragen.push(m.text().slice(VERWEIGERT.length));
                } else if (m.type() === "error") {
                    fehler.push(kurz(m.text()));
                }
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

// The requests that went anywhere but to the page itself or to data and blob addresses (a
// stopped attempt names these by their scheme alone).
export function fremdeAnfragen(anfragen, eigene) {
    const ohneAnker = (a) => a.split("#")[0];
    return anfragen.filter((a) => ohneAnker(a) !== ohneAnker(eigene) &&
        !/^(data|blob)(:|$)/.test(a) && a !== "about:blank");
}

// Runs arbeit(browser) in a fresh browser and closes it however arbeit ends.
export async function mitChromium(arbeit, einstellungen) {
    const browser = await starteChromium(einstellungen);
    try {
        return await arbeit(browser);
    } finally {
        await browser.schliessen();
    }
}
