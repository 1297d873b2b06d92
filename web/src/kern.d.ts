// The game's core in WebAssembly (Seite.cpp), as the page sees it.
import type { Sprachkern } from "./kernsprache";

export interface Flaeche {
  links: number;
  oben: number;
  breite: number;
  hoehe: number;
}

export interface Schrift {
  familie: "System" | "Arial" | "TimesNewRoman" | "Webdings";
  pixel: number;
  fett: boolean;
  kursiv: boolean;
}

export type Steuerart =
  | "TLabel"
  | "TPanel"
  | "TButton"
  | "TBitBtn"
  | "TRadioButton"
  | "TRadioGroup"
  | "TEdit"
  | "TMemo";

// One control of the window's form; colours are 0xRRGGBB, null where the parent's apply.
export interface Formularzeile {
  name: string;
  art: Steuerart;
  eltern: string | null;
  lage: Flaeche;
  text: string;
  kurzzeichen: number | null;
  farbe: number | null;
  schrift: Schrift | null;
  schriftfarbe: number | null;
  tab: number;
  bild: "OK" | "Retry" | "No" | "Abort" | null; // a button's picture beside its caption
  bildRechts: boolean;
  vorgabe: boolean;
  unsichtbar: boolean;
  benennt: string | null;
  kontrast: Kontrastfarben;
}

// A control's colours in high contrast: its own background where it has one, its text, and its
// text while unavailable.
export interface Kontrastfarben {
  grund: number | null;
  schrift: number;
  gesperrt: number;
}

export interface Formular {
  baumName: string; // the tree view's accessible name
  zeilen: Formularzeile[];
  entwurf: Flaeche;
  grundfarbe: number;
  kontrastGrundfarbe: number;
  grau: number;
  hinweisFlaeche: Flaeche;
  seiteBeendet: string;
  menueTipp: string;
  menueZeigsMir: string;
  menueListeOeffnen: string;
  menueBaumZeigen: string;
  menueBaumVerbergen: string;
  menueKontrast: string;
  menueSprache: string; // switches to the other language, named in it
  // The tree view's colours, usual and in high contrast.
  baumFarben: Baumfarben;
  kontrastBaumFarben: Baumfarben;
  // Where a teacher's list's progress stands, and how it is written.
  fortschrittFlaeche: Flaeche;
  fortschrittSchrift: Schrift;
  fortschrittFarbe: number;
  // The pupil's record: the name prompt's words, the resume question's buttons, the summary's.
  namenFrage: string;
  aufzeichnung: string;
  namenHoechstlaenge: number;
  ergebnisSpeichern: string;
  weiterspielen: string;
  nichtBehalten: string;
  vonVorn: string;
  drucken: string;
  schliessen: string;
}

export interface Baumfarben {
  grund: number;
  titel: number;
  kante: number;
  knoten: number;
  erledigt: number;
  schrift: number;
  marke: number;
}

// The differing place after "nein!" in a term's label: bytes of its text, and the colour.
export interface Marke {
  von: number;
  bis: number;
  farbe: number;
}

export interface Knopfstand {
  frei: boolean;
  vorgabe: boolean;
}

export interface Anzeige {
  aufgabe: string;
  knoepfe: Record<string, Knopfstand>;
  aktionen: boolean[];
  hilfeOffen: boolean;
  endeOffen: boolean;
  endeText: string;
  feldSichtbar: boolean;
  feldText: string;
  feldArt: "Variable" | "Zahl";
  feldOben: number;
  meldungOben: number;
  feldFarbe: number;
  meldung: string;
  signal: string;
  signalFarbe: number | null;
  signalSchrift: number | null; // with signalFarbe, null without a verdict
  punkte: string;
  level: string;
  pokale: string;
  pokaleInWorten: string;
  hinweis: string;
  rahmen: string | null;
  rahmenSlot: number | null;
  ansagen: { stand: number; aufgabe: number; urteil: number; hinweis: number };
  beendet: boolean;
  vorfuehrung: boolean;
  stapel: [string, string, string];
  // "Aufgabe 3 von 12" while a teacher's list is played, else null.
  fortschritt: string | null;
  // After "nein!": the differing place in the task and in the working term, else null.
  unterschied: { AufgabeL: Marke; Mem0L: Marke } | null;
}

export type Wirkung =
  | "Keine"
  | "Nichts"
  | "Klicken"
  | "Waehlen"
  | "Fokus"
  | "Zusatz"
  | "Funktion"
  | "Unterbrechen";

export interface Tastenwirkung {
  wirkung: Wirkung;
  ziel: string;
}

// What a press is made of, as a KeyboardEvent carries it.
export interface Druck {
  key: string;
  code: string;
  shiftKey: boolean;
  ctrlKey: boolean;
  altKey: boolean;
  metaKey: boolean;
  repeat: boolean;
}

export interface Baumknoten {
  name: string; // as the window's tree view names it: "Summe", "Variable a", "Zahl 3", …
  // the tree's title, whether a slot holds this part built, and whether it is the place after
  // "nein!"
  beschreibung: string;
  kinder: number[];
}

// One of the view's four trees: the task's, then the working term's and the two stores'.
export interface Baumfeld {
  titel: string;
  svg: string; // empty for an empty tree
  knoten: Baumknoten[]; // the root first
}

export interface Spiel {
  beginnen(): void;
  // "Geoeffnet", "Uebernommen", "Abgelehnt" or "Nichts" for the input buttons, else "ja"/"nein".
  klicken(name: string): string;
  tippen(text: string): void;
  kontrast(an: boolean): void; // the colours anzeige() answers follow it
  tippMoeglich(): boolean;
  zeigenMoeglich(): boolean;
  tipp(): boolean;
  zeigsMir(): boolean;
  vorfuehrungWeiter(): boolean;
  vorfuehrungBeenden(): void;
  taste(druck: Druck, fokus: string, ruhe: boolean): Tastenwirkung;
  loslassen(druck: Druck): void;
  anzeige(): Anzeige;
  baeume(): Baumfeld[];
  // Why the list in the address cannot be played, as the window's box says it; "" for none.
  listenbericht(): string;
  // Whether a list can be opened now (not behind the help or the end panel, nor in a replay).
  listeMoeglich(): boolean;
  // A list from a file: its bytes, at most listeHoechstensBytes and one, and its name; answers
  // the window's report for a list that cannot be played, "" for one that now waits for
  // listeSpielen.
  listeOeffnen(bytes: Uint8Array, name: string): string;
  // A playable list's text while it waits for the pupil's name, else "".
  wartendeListe(): string;
  // The question whether to go on after the rows kept of the waiting list, or "".
  fortsetzenFrage(gespeichert: string): string;
  // Plays the waiting list, recording under the name (nothing without one), after the rows kept.
  listeSpielen(name: string, gespeichert: string): void;
  // The task in play ends now, as when a list takes its place.
  abschliessen(): void;
  // The page is being left: a compared task is finished, one being built is not.
  verlassen(): void;
  // The record's rows finished since the last call, each a CSV line with CR LF.
  zeilenAbholen(): string[];
  // The list's summary as HTML once after its last comparison, else "".
  zusammenfassung(): string;
}

export interface Kern extends Sprachkern {
  Spiel: new (anker: string) => Spiel;
  formular(): Formular;
  dokuText(): string;
  // The size beyond which a list's file is not read.
  listeHoechstensBytes: number;
  // The record's file name for a record begun at this time (ms since 1970), as the desktop's.
  dateiname(name: string, beginn: number): string;
  // The name as the record writes it, without spaces around it.
  nameOhneRand(name: string): string;
  // The record's first line as bytes: byte-order mark, header, CR LF.
  dateianfang(): Uint8Array<ArrayBuffer>;
}

declare global {
  // The loader the core's script defines, which the page holds inline before its own; it is
  // handed the core's WebAssembly, which the page holds inline too.
  function QuirlanKern(einstellungen: { wasmBinary: Uint8Array }): Promise<Kern>;
}
