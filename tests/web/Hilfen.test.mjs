// The window's helps on the page: after "nein!" the differing place marked in the task, the
// pupil's term and both trees; the helps' menu with the window's entries; high contrast's larger
// terms and struck-through captions; the tree, high contrast and the language kept for the next
// visit; the language switch and #sprache=.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import { oeffnen, knopf, signal, warten, WEGE } from "./Spielen.mjs";

const menue = async (seite) => {
    await seite.locator("#AufgabenP").click({ button: "right", position: { x: 30, y: 5 } });
    return seite.locator("#HilfeMenue button").evaluateAll((knoepfe) => knoepfe.map((k) =>
        `${k.textContent}${k.getAttribute("aria-checked") === "true" ? " ✓" : ""}`));
};
const menueWaehlen = (seite, name) => seite.locator("#HilfeMenue button", { hasText: name }).click();
const gezeichnet = (seite) => seite.waitForFunction(
    () => performance.getEntriesByName("quirlan-erste-aufgabe").length > 0, null, { timeout: 10000 });
// The page loaded anew, as after closing and opening it again.
async function neuLaden(seite, adresse) {
    if (adresse === undefined) await seite.reload();
    else await seite.goto("about:blank").then(() => seite.goto(adresse));
    await gezeichnet(seite);
}
// A menu entry that makes the page anew.
async function neuMit(seite, eintrag) {
    await Promise.all([seite.waitForEvent("load"), menueWaehlen(seite, eintrag)]);
    await gezeichnet(seite);
}

// The tree items that carry the mark, as [name, description].
const markiert = (seite) => seite.locator("[role=treeitem]").evaluateAll((knoten) => knoten
    .filter((k) => k.getAttribute("aria-description").includes("Unterschied"))
    .map((k) => [k.getAttribute("aria-label"), k.getAttribute("aria-description")]));
// The marked stretch of a term's label and its colour.
const marke = (seite, id) => seite.locator(`#${id}`).evaluate((e) => {
    const m = e.querySelector(".marke");
    return m === null ? null : [m.textContent, getComputedStyle(m).color];
});

test("nach nein! ist die Stelle in Aufgabe, Term und beiden Bäumen markiert", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#saat=1")); // the task is "j - h"
        await WEGE.Tasten.hilfeSchliessen(seite);
        await seite.keyboard.press("b");
        await WEGE.Tasten.eintippen(seite, "variable", "j");
        await WEGE.Tasten.eintippen(seite, "variable", "a");
        await WEGE.Tasten.waehlen(seite, "Differenz");
        assert.deepEqual(await markiert(seite), [], "no mark before comparing");
        await knopf(seite, "Terme vergleichen").click();
        await warten(async () => (await signal(seite)) === "nein!", "nein!");

        assert.deepEqual(await marke(seite, "AufgabeL"), ["h", "rgb(0, 0, 255)"]);
        assert.deepEqual(await marke(seite, "Mem0L"), ["a", "rgb(0, 0, 255)"]);
        assert.equal(await seite.locator("#AufgabeL").textContent(), "j - h");
        assert.deepEqual(await markiert(seite), [
            ["Variable h", "Aufgabe, hier ist der Unterschied"],
            ["Variable a", "Term (Arbeitsfeld), hier ist der Unterschied"]]);
        // Drawn as the window draws them: built parts lime, the place outlined red.
        const kaesten = await seite.locator("#BaumP rect").evaluateAll((r) => r.map((k) =>
            [k.getAttribute("class"), getComputedStyle(k).fill, getComputedStyle(k).stroke]));
        assert.ok(kaesten.some(([k, fill]) => k === "erledigt" && fill === "rgb(0, 255, 0)"),
            JSON.stringify(kaesten));
        assert.equal(kaesten.filter(([k, , stroke]) =>
            k?.includes("markiert") && stroke === "rgb(255, 0, 0)").length, 2, JSON.stringify(kaesten));

        // A new task takes the marks away.
        await knopf(seite, "neue Aufgabe").click();
        await warten(async () => (await markiert(seite)).length === 0, "marks gone");
        assert.equal(await marke(seite, "AufgabeL"), null);
        assert.deepEqual(seite.fehler, []);
    });
});

test("das Hilfenmenü hat die Einträge des Fensters, und Baum und Kontrast bleiben gemerkt", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#saat=1"));
        await WEGE.Tasten.hilfeSchliessen(seite);
        assert.deepEqual(await menue(seite), ["Tipp: der nächste Schritt (H)", "Zeig's mir (M)",
            "Baum zeigen (B)", "Hoher Kontrast (K)", "Aufgabenliste öffnen …", "Ergebnis speichern",
            "Language: English"]);
        await menueWaehlen(seite, "Baum zeigen (B)");
        assert.equal(await seite.locator("#BaumP").isVisible(), true);
        assert.ok((await menue(seite)).includes("Baum verbergen (B)"));
        await menueWaehlen(seite, "Hoher Kontrast (K)");
        assert.ok((await menue(seite)).includes("Hoher Kontrast (K) ✓"));
        await seite.keyboard.press("Escape");

        await neuLaden(seite);
        assert.equal(await seite.locator("#BaumP").isVisible(), true, "tree kept");
        assert.equal(await seite.evaluate(() => document.body.classList.contains("kontrast")), true,
            "contrast kept");
        // Both off again: the next visit starts in the usual look.
        await WEGE.Tasten.hilfeSchliessen(seite);
        await seite.keyboard.press("b");
        await seite.keyboard.press("k");
        await neuLaden(seite);
        assert.equal(await seite.locator("#BaumP").isVisible(), false);
        assert.equal(await seite.evaluate(() => document.body.classList.contains("kontrast")), false);
        assert.deepEqual(seite.fehler, []);
    });
});

// Each caption's line and each term's size.
const aussehen = (seite) => seite.evaluate(() => {
    const strich = (e) => getComputedStyle(e).textDecorationLine.includes("line-through");
    return {
        gesperrt: [...document.querySelectorAll("button.steuer:disabled, label.aktion.gesperrt span")]
            .filter((e) => e.checkVisibility()).map(strich),
        frei: [...document.querySelectorAll("button.steuer:enabled, label.aktion:not(.gesperrt) span")]
            .filter((e) => e.checkVisibility()).map(strich),
        terme: ["AufgabeL", "Mem0L"].map((id) =>
            parseFloat(getComputedStyle(document.getElementById(id)).fontSize)),
    };
});

test("hoher Kontrast: größere Terme, Gesperrtes durchgestrichen, K zurück wie vorher", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#saat=1"));
        await WEGE.Tasten.hilfeSchliessen(seite);
        await WEGE.Tasten.eintippen(seite, "variable", "j");
        const vorher = await aussehen(seite);
        assert.ok(vorher.gesperrt.length > 0 && vorher.frei.length > 0);
        assert.ok(!vorher.gesperrt.includes(true) && !vorher.frei.includes(true));

        await seite.keyboard.press("k");
        const kontrast = await aussehen(seite);
        assert.ok(!kontrast.gesperrt.includes(false), "every unavailable caption struck through");
        assert.ok(!kontrast.frei.includes(true), "no available one");
        kontrast.terme.forEach((groesse, i) => assert.ok(groesse > vorher.terme[i],
            `term ${i}: ${groesse} after ${vorher.terme[i]}`));

        await seite.keyboard.press("k");
        assert.deepEqual(await aussehen(seite), vorher);
        assert.deepEqual(seite.fehler, []);
    });
});

test("die Sprache: aus dem Menü, gemerkt, und #sprache=en", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#sprache=en&saat=1"));
        assert.equal(await knopf(seite, "New task").count(), 1, "#sprache=en in a German browser");

        await neuLaden(seite, seitenAdresse("#saat=1"));
        assert.equal(await knopf(seite, "neue Aufgabe").count(), 1, "the browser's again");
        await WEGE.Tasten.hilfeSchliessen(seite);
        await menue(seite);
        await neuMit(seite, "Language: English");
        assert.equal(await seite.evaluate(() => document.documentElement.lang), "en");
        assert.equal(await knopf(seite, "New task").count(), 1);

        // The choice is kept, over the browser's language and the link's.
        await neuLaden(seite, seitenAdresse("#sprache=de&saat=2"));
        assert.equal(await knopf(seite, "New task").count(), 1);
        await seite.keyboard.press("Enter");
        assert.ok((await menue(seite)).includes("Sprache: Deutsch"));
        await neuMit(seite, "Sprache: Deutsch");
        assert.equal(await knopf(seite, "neue Aufgabe").count(), 1);
        assert.deepEqual(seite.fehler, []);
    });
});
