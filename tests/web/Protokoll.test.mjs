// The pupil's record on the page: a list opened by link or from a file asks for the name, each
// finished task's row is kept in the browser at once, a reload in the middle offers to go on with
// the rows kept, the summary follows the last task, and "Ergebnis speichern" downloads the record
// in the desktop's form.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import {
    oeffnen, nameGeben, aufgabeSpielen, warten, aufgabe, arbeitsfeld, signal, wert, WEGE,
} from "./Spielen.mjs";

const LISTE = "# Übung 3\na + b\nx * y\nc - d\n";
// The header exactly as the desktop game writes it: taken from the core's own source.
const KOPF = (() => {
    const quelle = readFileSync(new URL("../../protokoll/Protokoll.h", import.meta.url), "utf8");
    const literal = quelle.split("std::string_view Kopfzeile =")[1].split('";')[0] + '"';
    return [...literal.matchAll(/"([^"]*)"/g)].map((m) => m[1]).join("");
})();
const SPALTE = Object.fromEntries(KOPF.split(";").map((name, i) => [name, i]));

const menue = (seite) => seite.getByLabel("Dieser Term soll gebaut werden:", { exact: true })
    .click({ button: "right" });

// The two ways a list opens; each one again after the reload, as a pupil would.
const WEGE_ZUR_LISTE = {
    Link: {
        name: "Link",
        async oeffnen(seite) {
            await seite.goto(seitenAdresse(`#saat=2&liste=${encodeURIComponent(LISTE)}`));
        },
        async hilfeSchliessen() {},
    },
    Datei: {
        name: "uebung3.txt",
        async oeffnen(seite) {
            await oeffnen(seite, seitenAdresse("#saat=2"));
            await WEGE.Tasten.hilfeSchliessen(seite);
            await menue(seite);
            const [auswahl] = await Promise.all([
                seite.waitForEvent("filechooser"),
                seite.getByRole("menuitem", { name: "Aufgabenliste öffnen …", exact: true }).click(),
            ]);
            await auswahl.setFiles({ name: "uebung3.txt", mimeType: "text/plain",
                buffer: Buffer.from(LISTE) });
        },
        async hilfeSchliessen() {},
    },
};

// The name prompt says what is kept and for whom, and takes no empty name.
async function namenDialogPruefen(seite) {
    const box = seite.getByRole("dialog", { name: "Quirlan", exact: true });
    await box.waitFor();
    assert.match(await box.locator("#AufzeichnungL").innerText(),
        /^Quirlan zeichnet deine Ergebnisse auf: .* Sie bleiben in diesem Browser auf deinem Gerät, für deine Lehrerin oder deinen Lehrer: „Ergebnis speichern“/);
    await seite.locator("#NameE").fill("  ");
    assert.equal(await box.getByRole("button", { name: "OK" }).isDisabled(), true);
    await nameGeben(seite, "Lena");
}

async function naechsteAufgabe(seite, vorher) {
    await warten(async () => {
        if ((await aufgabe(seite)) !== vorher) return true;
        await seite.keyboard.press("Enter"); // ends a replay still running, then "neue Aufgabe"
        return false;
    }, "die nächste Aufgabe", 8000);
}

for (const [art, weg] of Object.entries(WEGE_ZUR_LISTE)) {
    test(`eine Liste (${art}) mit Tipp, falscher Antwort und „Zeig's mir“, einem Neuladen und ` +
        "der Zusammenfassung; das Ergebnis in der Form des Desktops", async () => {
        await mitChromium(async (browser) => {
            const seite = await browser.neueSeite();
            await weg.oeffnen(seite);
            await namenDialogPruefen(seite);
            await warten(async () => (await aufgabe(seite)) === "a + b", "die erste Aufgabe");
            if (art === "Link") await WEGE.Tasten.hilfeSchliessen(seite);

            // 1: a tip, then built right.
            await seite.keyboard.press("h");
            await warten(async () => (await seite.locator("#HinweisL").innerText()).trim() !== "",
                "der Tipp");
            await aufgabeSpielen(seite, WEGE.Tasten);
            await naechsteAufgabe(seite, "a + b");
            // 2: a wrong answer, then "Zeig's mir".
            await WEGE.Tasten.eintippen(seite, "variable", "x");
            await seite.keyboard.press("t");
            await warten(async () => (await signal(seite)) === "nein!", "nein!");
            await seite.keyboard.press("m");
            await warten(async () => (await arbeitsfeld(seite)) === "x * y", "die Vorführung", 8000);
            await naechsteAufgabe(seite, "x * y");
            const punkte = await wert(seite, "Punkte:");

            // A reload in the middle of task 3: the rows stay and the page offers to go on.
            await seite.reload();
            if (art === "Datei") await weg.oeffnen(seite);
            await nameGeben(seite, " Lena "); // spaces around it are not part of the name
            const frage = seite.getByRole("alertdialog", { name: "Quirlan", exact: true });
            await frage.waitFor();
            assert.match(await frage.innerText(), /bis Aufgabe 2 von 3 gespielt/);
            await frage.getByRole("button", { name: "Weiterspielen" }).click();
            await warten(async () => (await aufgabe(seite)) === "c - d", "Aufgabe 3 nach dem Neuladen");
            assert.equal((await seite.locator("#FortschrittL").innerText()).trim(), "Aufgabe 3 von 3");
            assert.equal(await wert(seite, "Punkte:"), punkte);
            if (art === "Link") await WEGE.Tasten.hilfeSchliessen(seite);
            await aufgabeSpielen(seite, WEGE.Tasten);

            // The summary, with every task of the list, the two before the reload too.
            const zusammenfassung = seite.getByRole("dialog", { name: "Deine Aufgaben" });
            await zusammenfassung.waitFor();
            const zeilen = await zusammenfassung.locator("tr").evaluateAll((trs) =>
                trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
            assert.deepEqual(zeilen.map((z) => z.slice(0, 4)), [
                ["Nr.", "Aufgabe", "richtig?", "Tipps"],
                ["1", "a + b", "ja", "1"],
                ["2", "x * y", "nein", "0"],
                ["3", "c - d", "ja", "0"],
                ["", "zusammen", "2 von 3", "1"],
            ]);
            // Printing shows the summary alone, without its buttons.
            await seite.emulateMedia({ media: "print" });
            assert.equal(await seite.locator("#Fenster").isVisible(), false);
            assert.equal(await zusammenfassung.locator("table").isVisible(), true);
            assert.equal(await zusammenfassung.getByRole("button", { name: "Drucken …" }).isVisible(), false);
            await seite.emulateMedia({ media: "screen" });

            // Saved from the summary (Datei) or from the helps' menu (Link).
            const [download] = await Promise.all([
                seite.waitForEvent("download"),
                art === "Datei"
                    ? zusammenfassung.getByRole("button", { name: "Ergebnis speichern" }).click()
                    : zusammenfassung.getByRole("button", { name: "Schließen" }).click()
                        .then(() => menue(seite))
                        .then(() => seite.getByRole("menuitem", { name: "Ergebnis speichern" }).click()),
            ]);
            assert.match(download.suggestedFilename(),
                /^Lena_\d{4}-\d\d-\d\d_\d\d-\d\d-\d\d_Browser_0\.csv$/);
            const chunks = [];
            for await (const c of await download.createReadStream()) chunks.push(c);
            const text = Buffer.concat(chunks).toString("utf8");
            assert.ok(text.startsWith(`\uFEFF${KOPF}\r\n`), "byte-order mark and the header");
            assert.ok(text.endsWith("\r\n") && !/[^\r]\n/.test(text), "CR LF after every line");
            const rows = text.slice(1).split("\r\n").slice(1, -1).map((z) => z.split(";"));
            assert.equal(rows.length, 3);
            const feld = (z, name) => rows.map((r) => r[SPALTE[name]])[z];
            for (const [i, r] of rows.entries()) {
                assert.equal(r.length, 22);
                assert.match(r[SPALTE.Zeit], /^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$/);
                assert.deepEqual([feld(i, "Name"), feld(i, "Liste"), feld(i, "Zeile"), feld(i, "Nummer")],
                    ["Lena", weg.name, String(i + 2), String(i + 1)]);
            }
            assert.deepEqual(rows.map((r) => [r[SPALTE.Aufgabe], r[SPALTE.Urteil], r[SPALTE.Tipps],
                r[SPALTE["Zeig's mir"]], r[SPALTE.Fehlerart] !== ""]), [
                ["a + b", "ja", "1", "nein", false],
                ["x * y", "nein", "0", "ja", true],
                ["c - d", "ja", "0", "nein", false],
            ]);
            assert.equal(rows[2][SPALTE["Punkte nachher"]], await wert(seite, "Punkte:"));
            assert.deepEqual(seite.fehler, []);
        });
    });
}

test("ein Browser, der nichts behält: einmal gesagt, das Spiel geht weiter, das Ergebnis lässt " +
    "sich speichern", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await seite.addInitScript(() => {
            Storage.prototype.setItem = () => {
                throw new DOMException("voll", "QuotaExceededError");
            };
        });
        await WEGE_ZUR_LISTE.Link.oeffnen(seite);
        await nameGeben(seite, "Lena");
        const hinweis = seite.locator("#NichtBehaltenD");
        await hinweis.waitFor();
        assert.match(await hinweis.innerText(), /Dieser Browser behält deine Ergebnisse nicht\./);
        await hinweis.getByRole("button", { name: "OK" }).click();
        await WEGE.Tasten.hilfeSchliessen(seite);
        await aufgabeSpielen(seite, WEGE.Tasten);
        await naechsteAufgabe(seite, "a + b");
        assert.equal(await hinweis.count(), 0, "said once only");
        await menue(seite);
        const [download] = await Promise.all([
            seite.waitForEvent("download"),
            seite.getByRole("menuitem", { name: "Ergebnis speichern" }).click(),
        ]);
        const chunks = [];
        for await (const c of await download.createReadStream()) chunks.push(c);
        const zeilen = Buffer.concat(chunks).toString("utf8").split("\r\n");
        assert.equal(zeilen[1].split(";")[SPALTE.Aufgabe], "a + b");
        assert.deepEqual(seite.fehler, []);
    });
});
