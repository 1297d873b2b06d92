// The tests' own oracle: reads a task as the game prints it ("( a + 3 ) * x", "-( -b ) ^ 2") and
// plans the pupil's steps that rebuild it on three slots, without asking the game. It reads by
// the usual precedence (power before point before dash, each left to right) and rebuilds every
// part in postfix order, the part that needs more slots first; the game's bracket rules then write
// the same text, which the game's verdict confirms.

const ARTEN = { "+": "Summe", "-": "Differenz", "*": "Produkt", ":": "Quotient", "^": "Potenz" };
const STUFE = { "+": 1, "-": 1, "*": 2, ":": 2, "^": 3 };

function zerlegen(text) {
    const teile = [];
    let i = 0;
    while (i < text.length) {
        if (text[i] === " ") {
            i++;
        } else if (/[A-Za-z0-9]/.test(text[i])) {
            const anfang = i;
            while (i < text.length && /[A-Za-z0-9.,]/.test(text[i])) i++;
            teile.push(text.slice(anfang, i));
        } else {
            teile.push(text[i++]);
        }
    }
    return teile;
}

// The term as a tree: { operand } or { art, links, rechts } or { gegenzahl }.
export function lesen(text) {
    const teile = zerlegen(text);
    let pos = 0;
    const naechstes = () => teile[pos];
    function einzeln() {
        const t = teile[pos++];
        if (t === "-") return { gegenzahl: einzeln() };
        if (t === "(") {
            const innen = ausdruck(1);
            if (teile[pos++] !== ")") throw new Error(`")" fehlt in "${text}"`);
            return innen;
        }
        if (t === undefined || !/^[A-Za-z0-9]/.test(t)) {
            throw new Error(`Unerwartet "${t}" in "${text}"`);
        }
        return { operand: t };
    }
    function ausdruck(mindestens) {
        let links = einzeln();
        while (STUFE[naechstes()] >= mindestens) {
            const zeichen = teile[pos++];
            const rechts = ausdruck(STUFE[zeichen] + 1);
            links = { art: ARTEN[zeichen], links, rechts };
        }
        return links;
    }
    const baum = ausdruck(1);
    if (pos !== teile.length) throw new Error(`Rest "${teile.slice(pos).join(" ")}" in "${text}"`);
    return baum;
}

// How many slots building the part needs (Ershov's number).
function platzbedarf(baum) {
    if (baum.operand !== undefined) return 1;
    if (baum.gegenzahl) return platzbedarf(baum.gegenzahl);
    const l = platzbedarf(baum.links);
    const r = platzbedarf(baum.rechts);
    return l === r ? l + 1 : Math.max(l, r);
}

// The steps: { eintippen: "variable" | "zahl", text }, { aktion: "Gegenzahl" | "Summe" | ... |
// "Term <-> Speicher 1" }.
export function planen(aufgabe) {
    const baum = lesen(aufgabe);
    if (platzbedarf(baum) > 3) throw new Error(`"${aufgabe}" braucht mehr als drei Plätze`);
    const schritte = [];
    // frei: the slots not holding a part still waiting for its partner. Left before right where
    // that fits, else right first and an exchange, which costs points.
    (function bauen(teil, frei) {
        if (teil.operand !== undefined) {
            const art = /^[0-9]/.test(teil.operand) ? "zahl" : "variable";
            schritte.push({ eintippen: art, text: teil.operand });
        } else if (teil.gegenzahl) {
            bauen(teil.gegenzahl, frei);
            schritte.push({ aktion: "Gegenzahl" });
        } else if (platzbedarf(teil.rechts) < frei) {
            bauen(teil.links, frei);
            bauen(teil.rechts, frei - 1);
            schritte.push({ aktion: teil.art });
        } else {
            bauen(teil.rechts, frei);
            bauen(teil.links, frei - 1);
            schritte.push({ aktion: "Term <-> Speicher 1" }, { aktion: teil.art });
        }
    })(baum, 3);
    return schritte;
}
