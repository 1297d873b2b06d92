// The page works offline from a USB stick or a file share (file://) and from any static web
// server, and asks nothing of anywhere else: every request the browser makes is watched, and only
// the page itself, data: and blob: may appear.
import { test } from "node:test";
import assert from "node:assert/strict";
import { mitChromium, seitenAdresse, seitenDatei, fremdeAnfragen } from "./Chromium.mjs";
import { oeffnen, aufgabeSpielen, WEGE } from "./Spielen.mjs";
import { ausliefern, adresseVon } from "../../scripts/seite-ausliefern.mjs";

const HERKUENFTE = [
    { name: "aus einer Datei (file://)", adresse: async () => ({ url: seitenAdresse() }) },
    {
        name: "von einem Webserver (http://127.0.0.1)",
        adresse: async () => {
            const server = await ausliefern(seitenDatei());
            return { url: `${adresseVon(server)}quirlan.html`, ende: () => server.close() };
        },
    },
];

for (const { name, adresse } of HERKUENFTE) {
    test(`eine Aufgabe ${name} ohne fremde Anfrage`, async () => {
        const { url, ende } = await adresse();
        try {
            await mitChromium(async (browser) => {
                const seite = await browser.neueSeite();
                await oeffnen(seite, `${url}#saat=3`);
                await WEGE.Tasten.hilfeSchliessen(seite);
                await aufgabeSpielen(seite, WEGE.Tasten);
                assert.deepEqual(fremdeAnfragen(browser.anfragen, url), []);
                assert.deepEqual(seite.fehler, []);
            });
        } finally {
            ende?.();
        }
    });
}
