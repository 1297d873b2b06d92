// A whole game to the end panel, once by keys and once by clicks, from the help panel on: each
// task rebuilt by the tests' own planner, each comparison "ja!". Level 5 and a fixed seed keep it
// short and the same on every run.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import { oeffnen, ganzesSpiel, WEGE, wert } from "./Spielen.mjs";

for (const [name, weg] of Object.entries(WEGE)) {
    test(`ein ganzes Spiel per ${name} bis zum Schlussbild`, async () => {
        await mitChromium(async (browser) => {
            const seite = await browser.neueSeite();
            await oeffnen(seite, seitenAdresse("#saat=7&level=5"));
            const aufgaben = await ganzesSpiel(seite, weg);
            assert.ok(aufgaben.length >= 1);
            assert.ok(Number(await wert(seite, "Punkte:")) >= 231);
            assert.equal(await wert(seite, "Level:"), "6");
            assert.match(await seite.locator("#ExitL").innerText(), /Du hast mich geschafft!/);
            assert.deepEqual(seite.fehler, []);
        });
    });
}
