// The teacher's page, auswertung.html: the pupils' records picked as a folder, as files or dropped
// show the same overview as quirlan-auswertung --html (tests/auswertung/erwartet.html, which the
// command line's own test holds its page to), name the files skipped, save the same merged rows,
// and show whatever a record holds as text.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFile } from "node:fs/promises";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { mitChromium, seitenDatei, fremdeAnfragen } from "./Chromium.mjs";

const hier = path.dirname(fileURLToPath(import.meta.url));
const fixtur = path.join(hier, "..", "auswertung");
const adresse = pathToFileURL(path.join(path.dirname(seitenDatei()), "auswertung.html")).href;

async function oeffnen(browser) {
    const seite = await browser.neueSeite();
    await seite.goto(adresse);
    await seite.locator("#ProtokolleB").waitFor();
    return seite;
}

const rahmen = (seite) => seite.frameLocator("#UebersichtF");
const tabellen = (ort) => ort.locator("table").evaluateAll((t) => t.map((e) => e.innerText));

test("ein Ordner zeigt die Übersicht der Kommandozeile, nennt die übersprungenen Dateien und speichert dieselben Zeilen", async () => {
    await mitChromium(async (browser) => {
        const seite = await oeffnen(browser);
        assert.equal(await seite.locator("#SpeichernB").isDisabled(), true);
        await seite.locator("#OrdnerW").setInputFiles(path.join(fixtur, "klasse"));
        await rahmen(seite).locator("h1").waitFor();

        const erwartet = await readFile(path.join(fixtur, "erwartet.html"), "utf8");
        assert.equal(await seite.locator("#UebersichtF").getAttribute("srcdoc"), erwartet);
        const kommandozeile = await browser.neueSeite();
        await kommandozeile.setContent(erwartet);
        const soll = await tabellen(kommandozeile.locator("body"));
        assert.ok(soll.length >= 3);
        assert.deepEqual(await tabellen(rahmen(seite).locator("body")), soll);
        assert.deepEqual(await rahmen(seite).locator(".hinweise li").allInnerTexts(), [
            "„klasse/ben.csv“: Zeile 6 ist abgeschnitten (die Datei endet mitten in der Zeile) und zählt nicht.",
            "„klasse/kaputt.csv“ ist kein Quirlan-Protokoll und wird übersprungen.",
            "„klasse/notizen.txt“ ist kein Quirlan-Protokoll und wird übersprungen.",
            "„klasse/unter/cem.csv“: Zeile 3 hat 9 statt 19 Feldern und zählt nicht.",
        ]);

        const [download] = await Promise.all([
            seite.waitForEvent("download"),
            seite.locator("#SpeichernB").click(),
        ]);
        assert.equal(download.suggestedFilename(), "quirlan-alle.csv");
        assert.deepEqual(await readFile(await download.path()),
            await readFile(path.join(fixtur, "erwartet.csv")));
        assert.deepEqual(fremdeAnfragen(browser.anfragen, adresse), []);
        assert.deepEqual(seite.fehler, []);
    });
});

const KOPF = "\ufeffZeit;Name;Liste;Zeile;Level;Aufgabe;Urteil;Punkte vorher;Punkte nachher;" +
    "Aktionen;Tausche;Aktionen bester Bau;Tausche bester Bau;Tipps;Widerrufe;Löschen;Zeig's mir;" +
    "Fehlerart;Sekunden\r\n";
const zeile = (tag, name) => `${tag} 08:00:00;${name};l.txt;2;1;a + b;ja;0;8;3;0;3;0;0;0;0;nein;;30\r\n`;
const MARKUP = "<img src=x onerror=alert(1)>";

test("Namen aus den Protokollen und der Namensdatei erscheinen als Text, auch abgelegte Dateien", async () => {
    await mitChromium(async (browser) => {
        const seite = await oeffnen(browser);
        let gemeldet = false;
        seite.on("dialog", (d) => {
            gemeldet = true;
            void d.dismiss();
        });
        // Dropped on the page: one record with markup as its name, one with a code the names
        // file gives markup for, and a row of an earlier day that "seit" leaves out.
        const ablage = await seite.evaluateHandle(([kopf, a, b]) => {
            const dt = new DataTransfer();
            dt.items.add(new File([kopf + a], "a.csv"));
            dt.items.add(new File([kopf + b], "b.csv"));
            return dt;
        }, [KOPF, zeile("2026-12-15", MARKUP), zeile("2026-12-14", "Ben") + zeile("2026-12-15", "7b-01")]);
        await seite.dispatchEvent("body", "drop", { dataTransfer: ablage });
        await rahmen(seite).locator("h1").waitFor();
        await seite.locator("#NamenW").setInputFiles({ name: "namen.csv", mimeType: "text/csv", buffer: Buffer.from(`7b-01;${MARKUP} 2\n`) });
        await seite.locator("#SeitE").fill("2026-12-15");
        await seite.locator("#SeitE").dispatchEvent("change");
        await rahmen(seite).getByText(`${MARKUP} 2`).first().waitFor();

        const namen = await rahmen(seite).locator("table.matrix tbody td:first-child").allInnerTexts();
        assert.deepEqual(namen.sort(), [MARKUP, `${MARKUP} 2`]);
        assert.equal(await rahmen(seite).locator("img, script").count(), 0);
        assert.equal(gemeldet, false);
        assert.deepEqual(seite.fehler, []);
    });
});

test("auf Englisch spricht die Seite die Worte der Übersetzungsdatei", async () => {
    await mitChromium(async (browser) => {
        const seite = await oeffnen(browser);
        assert.deepEqual(await seite.locator("#Werkzeuge button").allInnerTexts(), [
            "Open records …", "Open folder …", "Open names file …", "Save all rows (CSV)", "Print",
        ]);
        await seite.locator("#OrdnerW").setInputFiles(path.join(fixtur, "klasse"));
        assert.match(await rahmen(seite).locator("h1").innerText(), /Class overview/);
        assert.deepEqual(seite.fehler, []);
    }, { sprache: "en-GB" });
});
