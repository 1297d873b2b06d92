// A teacher's list opened by link, or from a file (the helps' menu's picker, or dropped): the list's text in the address after "liste=", played in its
// order with its progress above the stack; a list the core's check refuses shows the window's
// report in a box, and the game goes on with generated tasks.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse } from "./Chromium.mjs";
import {
    oeffnen, oeffnenMitNamen, nameGeben, aufgabeSpielen, warten, aufgabe, knopf, arbeitsfeld,
    signal, WEGE,
} from "./Spielen.mjs";

const fortschritt = async (seite) => {
    const el = seite.locator("#FortschrittL");
    return (await el.isVisible()) ? (await el.innerText()).trim() : null;
};
const hinweis = async (seite) => (await seite.locator("#HinweisL").innerText()).trim();

// As the game's --link writes it: every byte but letters, digits and "-._~" encoded.
function link(liste, vorn = "") {
    const teile = [...new TextEncoder().encode(liste)].map((b) => {
        const zeichen = String.fromCharCode(b);
        return /[A-Za-z0-9\-._~]/.test(zeichen) ? zeichen
            : "%" + b.toString(16).toUpperCase().padStart(2, "0");
    });
    return seitenAdresse(`#${vorn}liste=${teile.join("")}`);
}

for (const [name, weg] of Object.entries(WEGE)) {
    test(`eine Liste per Link der Reihe nach gespielt, mit Fortschritt (${name})`, async () => {
        await mitChromium(async (browser) => {
            const seite = await browser.neueSeite();
            // Comments, a blank line and Windows line ends, as a teacher's editor writes them.
            await oeffnenMitNamen(seite, link("# Klasse 7b: Übung\r\n\r\na + b\r\n( x - 3 ) * y\r\n",
                "saat=5&"));
            await weg.hilfeSchliessen(seite);
            const liste = ["a + b", "( x - 3 ) * y"];
            for (const [i, text] of liste.entries()) {
                assert.equal(await aufgabe(seite), text);
                assert.equal(await fortschritt(seite), `Aufgabe ${i + 1} von ${liste.length}`);
                await aufgabeSpielen(seite, weg);
                if (i + 1 < liste.length) {
                    await weg.weiter(seite);
                    await warten(async () => (await aufgabe(seite)) !== text, "die nächste Aufgabe");
                }
            }
            // After the last task "neue Aufgabe" has nothing to give.
            assert.match(await hinweis(seite), /Das war die letzte Aufgabe der Liste\./);
            assert.equal(await knopf(seite, "neue Aufgabe").isDisabled(), true);
            assert.deepEqual(seite.fehler, []);
        });
    });
}

test("eine Liste, die sich nicht spielen lässt: der Bericht des Fensters, dann Aufgaben des Spiels",
    async () => {
        await mitChromium(async (browser) => {
            const seite = await browser.neueSeite();
            await oeffnen(seite, link("a + b\n( x - 3 * y\n(a + b) * c\n"));
            const box = seite.getByRole("alertdialog", { name: "Quirlan", exact: true });
            await warten(() => box.isVisible(), "der Bericht");
            assert.equal(await box.locator("pre").innerText(),
                "Die Aufgabenliste „Link“ lässt sich nicht spielen:\n" +
                "  Zeile 2, „( x - 3 * y“: Klammer ohne Gegenstück an Stelle 1\n" +
                "  Zeile 3, „(a + b) * c“: „(a“ an Stelle 1 ist keine Variable, keine Zahl, " +
                "kein Rechenzeichen und keine Klammer (dazwischen steht immer genau ein " +
                "Leerzeichen); Vorschlag: „( a + b ) * c“\n");
            // The box takes the keys: Enter closes it and does not reach the game's help.
            await seite.keyboard.press("Enter");
            await warten(async () => !(await box.isVisible()), "der Bericht geschlossen");
            assert.equal(await seite.locator("#DokuP").isVisible(), true);
            assert.equal(await fortschritt(seite), null);
            assert.match(await hinweis(seite), /Diese Liste lässt sich nicht spielen: Link/);
            assert.notEqual(await aufgabe(seite), "a + b");
            assert.deepEqual(seite.fehler, []);
        });
    });

test("ein beschädigter Link wird gesagt, und das Spiel stellt seine Aufgaben", async () => {
    await mitChromium(async (browser) => {
        const seite = await browser.neueSeite();
        await oeffnen(seite, seitenAdresse("#liste=a%2"));
        assert.match(await hinweis(seite), /Der Link ist beschädigt/);
        assert.equal(await fortschritt(seite), null);
        assert.deepEqual(seite.fehler, []);
    });
});

// The helps' menu on the task opens the file picker; a file chosen there or dropped on the page is
// played from its first task, in place of the task in play.
const WAHLEN = {
    async Dateiauswahl(seite, datei) {
        await seite.getByLabel("Dieser Term soll gebaut werden:", { exact: true })
            .click({ button: "right" });
        const [auswahl] = await Promise.all([
            seite.waitForEvent("filechooser"),
            seite.getByRole("menuitem", { name: "Aufgabenliste öffnen …", exact: true }).click(),
        ]);
        await auswahl.setFiles(datei);
    },
    async Ablegen(seite, datei) {
        const uebergabe = await seite.evaluateHandle(({ name, inhalt }) => {
            const d = new DataTransfer();
            d.items.add(new File([new Uint8Array(inhalt)], name, { type: "text/plain" }));
            return d;
        }, { name: datei.name, inhalt: [...datei.buffer] });
        await seite.dispatchEvent("#Fenster", "drop", { dataTransfer: uebergabe });
    },
};

for (const [name, wahl] of Object.entries(WAHLEN)) {
    test(`eine Liste aus einer Datei (${name}), und eine, die sich nicht spielen lässt`, async () => {
        await mitChromium(async (browser) => {
            const seite = await browser.neueSeite();
            await oeffnen(seite, seitenAdresse("#saat=3"));
            await WEGE.Tasten.hilfeSchliessen(seite);
            // A byte-order mark and a rule, as the desktop reads them.
            await wahl(seite, { name: "klasse7b.txt", mimeType: "text/plain", buffer: Buffer.from(
                "\uFEFF# Quirlan-Regel: Vertauschte Summanden und Faktoren zählen als richtig.\n" +
                "b + a\n2 * x\n3 ^ y\n") });
            await nameGeben(seite, "Lena");
            await warten(async () => (await aufgabe(seite)) === "b + a", "die erste Aufgabe der Liste");
            assert.equal(await fortschritt(seite), "Aufgabe 1 von 3");
            // The list's rule holds: "a + b" counts for "b + a".
            await WEGE.Tasten.eintippen(seite, "variable", "a");
            await WEGE.Tasten.eintippen(seite, "variable", "b");
            await WEGE.Tasten.waehlen(seite, "Summe");
            await warten(async () => (await arbeitsfeld(seite)) === "a + b", "a + b gebaut");
            await seite.keyboard.press("t");
            await warten(async () => (await signal(seite)) === "ja!",
                async () => `ja! (Urteil "${await signal(seite)}", Arbeitsfeld "${await arbeitsfeld(seite)}")`);

            // Latin-1, as an old editor saves it: the desktop's words, and the list stays.
            await wahl(seite, { name: "alt.txt", mimeType: "text/plain",
                buffer: Buffer.from("a + b\n# \xDCbung\n", "latin1") });
            const box = seite.getByRole("alertdialog", { name: "Quirlan", exact: true });
            await warten(() => box.isVisible(), "der Bericht");
            assert.match(await box.locator("pre").innerText(),
                /^Die Aufgabenliste „alt\.txt“ lässt sich nicht spielen:\n  Die Datei ist nicht in UTF-8 geschrieben/);
            await box.getByRole("button", { name: "OK" }).click();
            await warten(async () => !(await box.isVisible()), "der Bericht geschlossen");
            assert.match(await hinweis(seite), /Diese Liste lässt sich nicht spielen: alt\.txt/);
            assert.equal(await fortschritt(seite), "Aufgabe 1 von 3");
            assert.deepEqual(seite.fehler, []);
        });
    });
}
