// The class overview's core in WebAssembly (Auswertungsseite.cpp), as the teacher's page sees it.
import type { Sprachkern } from "../kernsprache";

// A file as the page hands it over: its name (its path below the folder picked, or its name) and
// its bytes, up to the limit and a byte.
export interface Datei {
  name: string;
  bytes: Uint8Array;
}

export interface Ergebnis {
  html: string; // the printable page, as quirlan-auswertung --html writes it
  csv: Uint8Array<ArrayBuffer>; // every row merged, as --csv writes it; empty when nothing is evaluated
  hinweise: string[]; // the files and lines skipped
  leer: string; // why nothing is evaluated, "" when something is
}

export interface Woerter {
  einleitung: string;
  protokolle: string;
  ordner: string;
  namensdatei: string;
  seit: string;
  speichern: string;
  drucken: string;
  uebersicht: string;
  zeilendatei: string;
}

export interface Auswertungskern extends Sprachkern {
  // seit: "2026-12-15", or "" for every day.
  auswerten(dateien: Datei[], namensdatei: Datei | null, seit: string): Ergebnis;
  woerter(): Woerter;
  protokollHoechstensBytes: number;
  namenHoechstensBytes: number;
}

declare global {
  // The loader the core's script defines, handed the WebAssembly the page holds inline.
  function QuirlanAuswertung(einstellungen: { wasmBinary: Uint8Array }): Promise<Auswertungskern>;
}
