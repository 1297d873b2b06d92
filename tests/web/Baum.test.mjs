// B shows the trees beside the window and they follow every act: the task's tree with the parts
// the slots hold built, and each slot's tree; for a screen reader one tree whose items are the
// nodes, named and described as in the window's tree view.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import { oeffnen, aufgabe, warten, WEGE } from "./Spielen.mjs";

// The accessible tree as nested [name, description, children…], found by role as a reader does.
const baum = (seite) => seite.getByRole("tree", { name: "Baum" }).evaluate((wurzel) => {
    const lesen = (e) => [e.getAttribute("aria-label"), e.getAttribute("aria-description"),
        ...[...(e.querySelector(":scope > [role=group]")?.children ?? [])].map(lesen)];
    return [...wurzel.children].map(lesen);
});

// The task with this seed is "j - h"; each row is the tree after one more act.
const SCHRITTE = [
    { tun: () => {}, baum: [
        ["Differenz", "Aufgabe", ["Variable j", "Aufgabe"], ["Variable h", "Aufgabe"]]] },
    { tun: (s) => WEGE.Tasten.eintippen(s, "variable", "j"), baum: [
        ["Differenz", "Aufgabe",
            ["Variable j", "Aufgabe, erledigt"], ["Variable h", "Aufgabe"]],
        ["Variable j", "Term (Arbeitsfeld)"]] },
    { tun: (s) => WEGE.Tasten.eintippen(s, "variable", "h"), baum: [
        ["Differenz", "Aufgabe",
            ["Variable j", "Aufgabe, erledigt"], ["Variable h", "Aufgabe, erledigt"]],
        ["Variable h", "Term (Arbeitsfeld)"],
        ["Variable j", "Speicher 1"]] },
    { tun: (s) => WEGE.Tasten.waehlen(s, "Differenz"), baum: [
        ["Differenz", "Aufgabe, erledigt",
            ["Variable j", "Aufgabe, erledigt"], ["Variable h", "Aufgabe, erledigt"]],
        ["Differenz", "Term (Arbeitsfeld)",
            ["Variable j", "Term (Arbeitsfeld)"], ["Variable h", "Term (Arbeitsfeld)"]]] },
];

test("B zeigt die Bäume neben dem Fenster, und sie folgen jeder Aktion", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#saat=1"));
        await WEGE.Tasten.hilfeSchliessen(seite);
        assert.equal(await aufgabe(seite), "j - h");
        const tafel = seite.locator("#BaumP");
        assert.equal(await tafel.isVisible(), false, "closed until B");

        await seite.keyboard.press("b");
        for (const { tun, baum: erwartet } of SCHRITTE) {
            await tun(seite);
            await warten(async () => JSON.stringify(await baum(seite)) === JSON.stringify(erwartet),
                async () => `${JSON.stringify(erwartet)}, gezeigt ${JSON.stringify(await baum(seite))}`);
        }
        // Drawn beside the window, not over it.
        const fenster = await seite.locator("#Fenster").boundingBox();
        const bild = await tafel.boundingBox();
        assert.ok(fenster.x + fenster.width <= bild.x + 0.5,
            `window ends at ${fenster.x + fenster.width}, tree begins at ${bild.x}`);
        assert.equal(await tafel.locator("svg").count(), 2, "the task's and the working term's");

        await seite.keyboard.press("b");
        assert.equal(await tafel.isVisible(), false, "B closes it again");
        assert.deepEqual(seite.fehler, []);
    });
});
