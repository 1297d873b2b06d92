// The teacher's page: the pupils' records, picked or dropped, handed to the class overview's core,
// which writes the same page and merged rows as quirlan-auswertung. The files stay in the browser.
import { herunterladen } from "../herunterladen";
import { kernLesen } from "../kernlesen";
import { spracheSetzen } from "../kernsprache";
import type { Datei, Ergebnis } from "./kern";

// Reads a file up to hoechstens and a byte, so that the core tells a larger file as such.
async function lesen(datei: File, hoechstens: number): Promise<Datei> {
  const name = datei.webkitRelativePath || datei.name;
  try {
    return { name, bytes: new Uint8Array(await datei.slice(0, hoechstens + 1).arrayBuffer()) };
  } catch {
    // A folder dropped, or a file gone: no record, and the core says so.
    return { name, bytes: new Uint8Array() };
  }
}

function knopf(id: string, text: string): HTMLButtonElement {
  const el = document.createElement("button");
  el.type = "button";
  el.id = id;
  el.textContent = text;
  return el;
}

// A hidden file picker behind a button: "OrdnerW" behind "OrdnerB".
function waehler(ausloeser: HTMLButtonElement, einstellen: (el: HTMLInputElement) => void,
  gewaehlt: (dateien: File[]) => void): HTMLInputElement {
  const el = document.createElement("input");
  el.type = "file";
  el.id = ausloeser.id.replace(/B$/, "W");
  el.hidden = true;
  einstellen(el);
  ausloeser.addEventListener("click", () => el.click());
  el.addEventListener("change", () => {
    gewaehlt([...(el.files ?? [])]);
    el.value = "";
  });
  return el;
}

async function laden(): Promise<void> {
  const kern = await QuirlanAuswertung({ wasmBinary: kernLesen("KernWasm") });
  spracheSetzen(kern);
  const w = kern.woerter();

  const werkzeuge = document.createElement("div");
  werkzeuge.id = "Werkzeuge";
  const einleitung = document.createElement("p");
  einleitung.textContent = w.einleitung;
  const protokolleB = knopf("ProtokolleB", w.protokolle);
  const ordnerB = knopf("OrdnerB", w.ordner);
  const namenB = knopf("NamenB", w.namensdatei);
  const seitE = document.createElement("input");
  seitE.type = "date";
  seitE.id = "SeitE";
  const seitL = document.createElement("label");
  seitL.append(`${w.seit} `, seitE);
  const speichernB = knopf("SpeichernB", w.speichern);
  const druckenB = knopf("DruckenB", w.drucken);
  const leerL = document.createElement("p");
  leerL.id = "LeerL";
  leerL.setAttribute("role", "status");
  const rahmen = document.createElement("iframe");
  rahmen.id = "UebersichtF";
  rahmen.title = w.uebersicht;
  // The overview's page runs no script, whatever the records hold; printing it needs a modal.
  rahmen.setAttribute("sandbox", "allow-same-origin allow-modals");
  rahmen.hidden = true;

  let dateien: Datei[] = [];
  let namensdatei: Datei | null = null;
  let ergebnis: Ergebnis | null = null;
  const auswerten = (): void => {
    const beginn = performance.now();
    ergebnis = dateien.length > 0 ? kern.auswerten(dateien, namensdatei, seitE.value) : null;
    // For the benchmark, as the files' reading: the core's part of the time.
    performance.measure("quirlan-auswerten", { start: beginn });
    rahmen.hidden = ergebnis === null;
    rahmen.srcdoc = ergebnis?.html ?? "";
    leerL.textContent = ergebnis?.leer ?? "";
    speichernB.disabled = (ergebnis?.csv.length ?? 0) === 0;
    druckenB.disabled = ergebnis === null;
  };
  const protokolleLesen = async (gewaehlt: File[]): Promise<void> => {
    if (gewaehlt.length > 0) {
      const beginn = performance.now();
      dateien = await Promise.all(gewaehlt.map((d) => lesen(d, kern.protokollHoechstensBytes)));
      performance.measure("quirlan-lesen", { start: beginn });
      auswerten();
    }
  };
  const einstellenProtokolle = (el: HTMLInputElement): void => {
    el.multiple = true;
    el.accept = ".csv,text/csv";
  };
  const waehlerListe = [
    waehler(protokolleB, einstellenProtokolle, (d) => void protokolleLesen(d)),
    waehler(ordnerB, (el) => (el.webkitdirectory = true), (d) => void protokolleLesen(d)),
    waehler(namenB, (el) => (el.accept = ".csv,.txt,text/plain"), (d) => {
      const datei = d[0];
      if (datei !== undefined) {
        void lesen(datei, kern.namenHoechstensBytes).then((gelesen) => {
          namensdatei = gelesen;
          auswerten();
        });
      }
    }),
  ];
  seitE.addEventListener("change", auswerten);
  speichernB.addEventListener("click", () => {
    if (ergebnis !== null) {
      herunterladen([ergebnis.csv], w.zeilendatei);
    }
  });
  druckenB.addEventListener("click", () => rahmen.contentWindow?.print());
  document.addEventListener("dragover", (e) => {
    e.preventDefault();
    document.body.classList.add("ziehen");
  });
  document.addEventListener("dragleave", () => document.body.classList.remove("ziehen"));
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    document.body.classList.remove("ziehen");
    void protokolleLesen([...(e.dataTransfer?.files ?? [])]);
  });

  werkzeuge.append(einleitung, protokolleB, ordnerB, namenB, seitL, speichernB, druckenB, leerL,
    ...waehlerListe);
  document.body.append(werkzeuge, rahmen);
  auswerten();
}

void laden();
