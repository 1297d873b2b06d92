// What a pupil does on the page, by keys or by clicks, found as a screen reader finds it: controls
// by role and name, the values by their captions. The page's ids stand in only where a control
// has no caption of its own (the input field, the verdict, the end panel).
import { planen } from "./Planer.mjs";

// Opens the page and waits until it has drawn its first task.
export async function oeffnen(seite, adresse) {
    await seite.goto(adresse);
    await seite.waitForFunction(
        () => performance.getEntriesByName("quirlan-erste-aufgabe").length > 0, null,
        { timeout: 10000 });
}

// The text of a value named by its caption ("Speicher 1", "Punkte:").
// A page with a list asks for the pupil's name first (Escape gives none); the game begins after.
export async function nameGeben(seite, name) {
    const feld = seite.getByRole("dialog", { name: "Quirlan", exact: true })
        .getByLabel("Wie heißt du? Dein Vorname oder Spitzname:");
    await feld.waitFor();
    if (name === null) {
        await seite.keyboard.press("Escape");
    } else {
        await feld.fill(name);
        await seite.keyboard.press("Enter");
    }
}

export async function oeffnenMitNamen(seite, adresse, name = "Lena") {
    await seite.goto(adresse);
    await nameGeben(seite, name);
    await seite.waitForFunction(
        () => performance.getEntriesByName("quirlan-erste-aufgabe").length > 0, null,
        { timeout: 10000 });
}

export async function wert(seite, beschriftung) {
    return (await seite.getByLabel(beschriftung, { exact: true }).textContent()).trim();
}

export const aufgabe = (seite) => wert(seite, "Dieser Term soll gebaut werden:");
export const arbeitsfeld = (seite) => wert(seite, "Term (Arbeitsfeld)");

export const knopf = (seite, name) => seite.getByRole("button", { name, exact: true });
export const aktion = (seite, name) =>
    seite.getByRole("radiogroup", { name: "Aktion" }).getByRole("radio", { name, exact: true });

// The actions' accelerator letters, as their captions underline them.
const BUCHSTABE = {
    Gegenzahl: "g", Summe: "s", Differenz: "d", Produkt: "p", Quotient: "q", Potenz: "o",
};
const AKTIONSNAME = { Gegenzahl: "Gegenzahl: Term -> -Term" };

// Waits until pruefen() answers true, as a pupil waits for the page to show what was done; the
// page may draw in the next animation frame. was: the awaited state in words, or a function that
// words it with what is shown when the wait fails.
export async function warten(pruefen, was, ms = 5000) {
    const bis = Date.now() + ms;
    while (!(await pruefen())) {
        if (Date.now() > bis) {
            throw new Error(`Nicht eingetreten: ${typeof was === "function" ? await was() : was}`);
        }
        await new Promise((weiter) => setTimeout(weiter, 10));
    }
}

const feldHatFokus = (seite) =>
    warten(() => seite.evaluate(() => document.activeElement?.id === "EingabeE"),
        "das Eingabefeld hat den Fokus");

export const signal = async (seite) => (await seite.locator("#SignalL").textContent()).trim();
export const endeSichtbar = (seite) => seite.locator("#ExitP").isVisible();

// An action without a letter, as with the keyboard alone: Tab into the actions, the arrow keys to
// it (they only move the focus), Space to check it.
async function aktionPerTastatur(seite, name) {
    const fokusName = () => seite.evaluate(() => document.activeElement?.labels?.[0]?.textContent
        ?.replace(/\s+/g, " ").trim() ?? "");
    for (let i = 0; i < 40 && !(await seite.evaluate(
        () => document.activeElement?.type === "radio")); i++) {
        await seite.keyboard.press("Tab");
    }
    for (let i = 0; i < 12 && (await fokusName()) !== name; i++) {
        await seite.keyboard.press("ArrowDown");
    }
    if ((await fokusName()) !== name) throw new Error(`"${name}" ist per Tastatur nicht erreichbar`);
    await seite.keyboard.press("Space");
}

const perTasten = {
    async hilfeSchliessen(seite) {
        await seite.keyboard.press("Enter");
    },
    async eintippen(seite, art, text) {
        await seite.keyboard.press(art === "zahl" ? "z" : "v");
        await feldHatFokus(seite);
        await seite.keyboard.type(text);
        await seite.keyboard.press("Enter");
    },
    async waehlen(seite, name) {
        if (BUCHSTABE[name]) await seite.keyboard.press(BUCHSTABE[name]);
        else await aktionPerTastatur(seite, name);
    },
    // The rebuilt term makes "Terme vergleichen" the default button, then the verdict
    // "neue Aufgabe": Enter reaches both.
    async vergleichen(seite) {
        await seite.keyboard.press("Enter");
    },
    async weiter(seite) {
        await seite.keyboard.press("Enter");
    },
};

const perKlicks = {
    async hilfeSchliessen(seite) {
        await knopf(seite, "Doku-Text").click();
    },
    async eintippen(seite, art, text) {
        await knopf(seite, art === "zahl" ? "positive Zahl eintippen" : "Variable eintippen").click();
        await seite.locator("#EingabeE").click();
        await feldHatFokus(seite);
        await seite.keyboard.type(text);
        await aktion(seite, art === "zahl" ? "Zahl übernehmen" : "Variable übernehmen").click();
    },
    async waehlen(seite, name) {
        await aktion(seite, AKTIONSNAME[name] ?? name).click();
    },
    async vergleichen(seite) {
        await knopf(seite, "Terme vergleichen").click();
    },
    async weiter(seite) {
        await knopf(seite, "neue Aufgabe").click();
    },
};

export const WEGE = { Tasten: perTasten, Klicks: perKlicks };

// Rebuilds the task shown by the planner's steps and compares; fails unless the verdict is "ja!".
// Answers the task.
export async function aufgabeSpielen(seite, weg) {
    const text = await aufgabe(seite);
    for (const schritt of planen(text)) {
        if (schritt.eintippen) await weg.eintippen(seite, schritt.eintippen, schritt.text);
        else await weg.waehlen(seite, schritt.aktion);
    }
    await warten(async () => (await arbeitsfeld(seite)) === text,
        async () => `"${text}" gebaut (im Arbeitsfeld: "${await arbeitsfeld(seite)}")`);
    // A right rebuild always raises the points; so the verdict is this comparison's.
    const punkte = await wert(seite, "Punkte:");
    await weg.vergleichen(seite);
    await warten(async () => (await wert(seite, "Punkte:")) !== punkte,
        async () => `Punkte nach dem Vergleich von "${text}" (Urteil "${await signal(seite)}")`);
    if ((await signal(seite)) !== "ja!") throw new Error(`"${await signal(seite)}" für "${text}"`);
    return text;
}

// Plays from the help panel to the end panel; answers the tasks played.
export async function ganzesSpiel(seite, weg, hoechstens = 20) {
    const gespielt = [];
    await weg.hilfeSchliessen(seite);
    while (gespielt.length < hoechstens) {
        const text = await aufgabeSpielen(seite, weg);
        gespielt.push(text);
        if (await endeSichtbar(seite)) return gespielt;
        await weg.weiter(seite);
        await warten(async () => (await aufgabe(seite)) !== text || (await arbeitsfeld(seite)) === "",
            `neue Aufgabe nach "${text}"`);
    }
    throw new Error(`Nach ${hoechstens} Aufgaben kein Ende: ${gespielt.join(" | ")}`);
}
