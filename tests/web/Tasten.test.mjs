// A held key acts once: holding G, or Alt+G, negates the working term once however many repeats
// the keyboard sends; the next press acts again.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import { oeffnen, arbeitsfeld, warten, WEGE } from "./Spielen.mjs";

const GEHALTEN = [
    { tasten: ["g"], vorher: "a", nachher: "-a" },
    { tasten: ["Alt", "g"], vorher: "-a", nachher: "-( -a )" },
];

test("eine gehaltene Taste und ein gehaltenes Alt+Buchstabe wirken einmal", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#saat=1"));
        await WEGE.Tasten.hilfeSchliessen(seite);
        await WEGE.Tasten.eintippen(seite, "variable", "a");
        for (const { tasten, vorher, nachher } of GEHALTEN) {
        await warten(async () => (await arbeitsfeld(seite)) === vorher, `"${vorher}"`);
        for (const taste of tasten) await seite.keyboard.down(taste);
        // Playwright marks every press after the first of a held key as a repeat.
        for (let i = 0; i < 5; i++) await seite.keyboard.down(tasten.at(-1));
        for (const taste of tasten.toReversed()) await seite.keyboard.up(taste);
        await warten(async () => (await arbeitsfeld(seite)) !== vorher, `"${nachher}"`);
        // Anything the repeats did would be drawn by the next frame.
        await seite.evaluate(() => new Promise((r) => requestAnimationFrame(() => r())));
        assert.equal(await arbeitsfeld(seite), nachher, tasten.join("+"));
        }
        assert.deepEqual(seite.fehler, []);
    });
});
