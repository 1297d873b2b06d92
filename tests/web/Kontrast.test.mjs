// K switches high contrast: every text shown on the page is at least 7:1 to the background it is
// drawn on (the WCAG 2 measure), at the start, with the input open, after "nein!" and with
// unavailable controls; K again gives back exactly the usual colours.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import { oeffnen, knopf, signal, warten, WEGE } from "./Spielen.mjs";

// Every shown text under the window with its colour, its background and their ratio.
const texte = (seite) => seite.locator("#Fenster").evaluate((fenster) => {
    const rgb = (farbe) => farbe.match(/[\d.]+/g).map(Number);
    const leuchtdichte = ([r, g, b]) => [r, g, b]
        .map((c) => c / 255).map((c) => (c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4))
        .reduce((summe, c, i) => summe + c * [0.2126, 0.7152, 0.0722][i], 0);
    const grundVon = (e) => {
        for (let x = e; x !== null; x = x.parentElement) {
            const g = rgb(getComputedStyle(x).backgroundColor);
            if (g.length < 4 || g[3] > 0) return g;
        }
        return [255, 255, 255];
    };
    const gefunden = [];
    for (const e of fenster.querySelectorAll("*")) {
        const text = e instanceof HTMLInputElement && e.type === "text" ? e.value
            : [...e.childNodes].filter((k) => k.nodeType === Node.TEXT_NODE)
                .map((k) => k.textContent).join("").trim();
        if (text === "" || e.checkVisibility() === false) continue;
        const [a, b] = [leuchtdichte(rgb(getComputedStyle(e).color)), leuchtdichte(grundVon(e))];
        gefunden.push({ wo: `${e.id || e.closest("[id]")?.id}: "${text.slice(0, 20)}"`,
            farbe: getComputedStyle(e).color,
            gesperrt: e.closest(":disabled, .gesperrt") !== null,
            verhaeltnis: (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05) });
    }
    return gefunden;
});

// Every control's computed colours, to compare the usual look before and after.
const farben = (seite) => seite.locator("#Fenster").evaluate((fenster) =>
    [fenster, ...fenster.querySelectorAll("*")].map((e) => {
        const s = getComputedStyle(e);
        return `${e.id}: ${s.color} on ${s.backgroundColor}`;
    }));

const ZUSTAENDE = [
    { was: "am Anfang", tun: async () => {} },
    { was: "mit offener Eingabe", tun: async (s) => {
        await s.keyboard.press("v");
        await s.keyboard.type("ab");
    } },
    { was: "nach nein!", tun: async (s) => {
        await s.keyboard.press("Escape");
        await WEGE.Tasten.eintippen(s, "variable", "a");
        await knopf(s, "Terme vergleichen").click();
        await warten(async () => (await signal(s)) === "nein!", "nein!");
    } },
];

test("K: jeder Text mindestens 7:1, und wieder K gibt die üblichen Farben zurück", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#saat=1"));
        await WEGE.Tasten.hilfeSchliessen(seite);
        const ueblich = await farben(seite);
        await seite.keyboard.press("k");
        assert.notDeepEqual(await farben(seite), ueblich, "K changes the colours");
        await seite.keyboard.press("k");
        assert.deepEqual(await farben(seite), ueblich, "K again gives the usual look back");

        await seite.keyboard.press("k");
        let verglichen = 0;
        for (const { was, tun } of ZUSTAENDE) {
            await tun(seite);
            const gezeigt = await texte(seite);
            assert.ok(gezeigt.length > 20, `${was}: texts found`);
            const zuSchwach = gezeigt.filter((t) => t.verhaeltnis < 7)
                .map((t) => `${t.wo} ${t.verhaeltnis.toFixed(2)}:1`);
            assert.deepEqual(zuSchwach, [], was);
            // Unavailable actions stay told apart from the available ones by their colour.
            const aktionen = gezeigt.filter((t) => t.wo.startsWith("AktionsRB"));
            const frei = new Set(aktionen.filter((t) => !t.gesperrt).map((t) => t.farbe));
            const gesperrt = aktionen.filter((t) => t.gesperrt && frei.has(t.farbe));
            if (frei.size > 0 && aktionen.some((t) => t.gesperrt)) verglichen++;
            assert.deepEqual(gesperrt.map((t) => t.wo), [], `${was}: unavailable as available`);
        }
        assert.ok(verglichen > 0, "some state shows available and unavailable actions");
        assert.deepEqual(seite.fehler, []);
    });
});
