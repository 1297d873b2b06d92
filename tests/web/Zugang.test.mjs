// What a screen reader meets: the actions as the radio group "Aktion", every push button by its
// caption, the task, the slots, points and level each one element named by its caption whose text
// is the value, and the verdict announced through a live region.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import { oeffnen, aktion, knopf, wert, warten, WEGE, signal } from "./Spielen.mjs";

const AKTIONEN = [
    "Gegenzahl: Term -> -Term", "Variable übernehmen", "Zahl übernehmen", "Summe", "Differenz",
    "Produkt", "Quotient", "Potenz", "Term <-> Speicher 1", "Term <-> Speicher 2",
    "Speicher 1 <-> Speicher 2", "Letzte Aktion widerrufen",
];
const KNOEPFE = [
    "neue Aufgabe", "Terme vergleichen", "Variable eintippen", "positive Zahl eintippen",
    "Terme löschen", "Programm-Ende", "Doku-Text",
];

test("Rollen und Namen wie im Fenster, das Urteil in einer Live-Region", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#saat=1"));
        await WEGE.Tasten.hilfeSchliessen(seite);
        // Each named once, and the name is what the control shows.
        const gezeigt = (element) => element.evaluate(
            (e) => (e.labels?.[0] ?? e).innerText.replace(/\s+/g, " ").trim());
        for (const name of AKTIONEN) {
            assert.equal(await aktion(seite, name).count(), 1, name);
            assert.equal(await gezeigt(aktion(seite, name)), name);
        }
        for (const name of KNOEPFE) {
            assert.equal(await knopf(seite, name).count(), 1, name);
            assert.equal(await gezeigt(knopf(seite, name)), name);
        }

        await WEGE.Tasten.eintippen(seite, "variable", "a");
        await WEGE.Tasten.eintippen(seite, "zahl", "12");
        await warten(async () => (await wert(seite, "Speicher 1")) === "a", "Speicher 1: a");
        const aufgabe = await wert(seite, "Dieser Term soll gebaut werden:");
        assert.notEqual(aufgabe, "");
        const WERTE = [
        ["Dieser Term soll gebaut werden:", aufgabe],
        ["Term (Arbeitsfeld)", "12"],
        ["Speicher 1", "a"],
        ["Speicher 2", ""],
        ["Punkte:", "0"],
        ["Level:", "0"],
        ];
        for (const [beschriftung, text] of WERTE) {
        const element = seite.getByLabel(beschriftung, { exact: true });
        assert.equal(await element.count(), 1, beschriftung);
        assert.equal((await element.textContent()).trim(), text, beschriftung);
        // Named by the caption alone: the value is the text, not part of the name.
        const schnappschuss = await element.ariaSnapshot();
        assert.match(schnappschuss.split("\n")[0], new RegExp(
            `^- \\w+ "${beschriftung.replace(/[()^$*+?.\\[\]{}|-]/g, "\\$&")}"`), schnappschuss);
        }

        // "12" is not the task: "nein!", announced where a screen reader listens.
        await seite.keyboard.press("t");
        await warten(async () => (await signal(seite)) === "nein!", "nein!");
        const ansage = seite.locator("[aria-live]:not([aria-live=off]), [role=status], [role=alert]")
        .filter({ hasText: "nein!" });
        assert.ok((await ansage.count()) >= 1, "keine Live-Region sagt „nein!“");
        assert.deepEqual(seite.fehler, []);
    });
});
