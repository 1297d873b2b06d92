// The page speaks the browser's language where the game has it, with the desktop's translations:
// captions, the help text, the verdict and the tree in English for an English browser, German for
// one the game does not speak.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import { oeffnen, knopf, signal, warten, wert, WEGE } from "./Spielen.mjs";

const SPRACHEN = [
    { browser: "en-GB", lang: "en", knoepfe: ["New task", "Compare terms", "Type a variable", "Quit"],
        hilfe: "Your task: Rebuild the terms", nein: "no!", baum: "Tree", titel: "Build this term:" },
    { browser: "fr-FR", lang: "de", knoepfe: ["neue Aufgabe", "Terme vergleichen", "Programm-Ende"],
        hilfe: "Deine Aufgabe: Baue die Terme nach", nein: "nein!", baum: "Baum",
        titel: "Dieser Term soll gebaut werden:" },
];

for (const s of SPRACHEN) {
    test(`Browser in ${s.browser}: die Seite spricht ${s.lang}`, async () => {
        await mitChromium(async (browser) => {
            const seite = await browser.neueSeite();
            await oeffnen(seite, seitenAdresse("#saat=1"));
            assert.equal(await seite.evaluate(() => document.documentElement.lang), s.lang);
            assert.match(await seite.locator("#DokuM").inputValue(), new RegExp(s.hilfe));
            for (const name of s.knoepfe) assert.equal(await knopf(seite, name).count(), 1, name);
            assert.equal(await wert(seite, s.titel), "j - h");

            // The keys stay the game's: v types a variable whatever the language.
            await WEGE.Tasten.hilfeSchliessen(seite);
            await WEGE.Tasten.eintippen(seite, "variable", "a");
            await knopf(seite, s.knoepfe[1]).click();
            await warten(async () => (await signal(seite)) === s.nein, s.nein);
            await seite.keyboard.press("b");
            assert.equal(await seite.getByRole("tree", { name: s.baum }).count(), 1);
            assert.deepEqual(seite.fehler, []);
        }, { sprache: s.browser });
    });
}
