// The tree view (B): the core's trees of the task and the three slots, drawn as the core's SVG
// beside the window, and beside them a tree for screen readers whose items are the nodes, named
// as the window's tree view names them.
import { css } from "./farbe";
import type { Baumfarben, Baumfeld, Baumknoten } from "./kern";

export class Baumtafel {
  readonly tafel: HTMLElement;
  private readonly bilder: HTMLElement;
  private readonly zugang: HTMLElement;
  private vorher = "";

  constructor(
    name: string,
    private readonly baeume: () => Baumfeld[],
  ) {
    this.tafel = document.createElement("aside");
    this.tafel.id = "BaumP";
    this.tafel.hidden = true;
    this.bilder = document.createElement("div");
    this.bilder.setAttribute("aria-hidden", "true");
    this.zugang = document.createElement("div");
    this.zugang.className = "vorgelesen";
    this.zugang.setAttribute("role", "tree");
    this.zugang.setAttribute("aria-label", name);
    this.tafel.append(this.bilder, this.zugang);
  }

  // The window's colours for the trees, or their high-contrast counterparts.
  farbenSetzen(farben: Baumfarben): void {
    for (const [name, farbe] of Object.entries(farben)) {
      this.tafel.style.setProperty(`--baum-${name}`, css(farbe));
    }
  }

  get offen(): boolean {
    return !this.tafel.hidden;
  }

  umschalten(): void {
    this.tafel.hidden = !this.tafel.hidden;
    this.zeigen();
  }

  // Draws the trees again when they changed; asks nothing while the view is closed.
  zeigen(): void {
    if (!this.offen) {
      return;
    }
    const felder = this.baeume();
    const stand = JSON.stringify(felder);
    if (stand === this.vorher) {
      return;
    }
    this.vorher = stand;
    this.bilder.replaceChildren();
    this.zugang.replaceChildren();
    for (const feld of felder) {
      if (feld.knoten.length === 0) {
        continue;
      }
      const bild = document.createElement("figure");
      const titel = document.createElement("figcaption");
      titel.textContent = feld.titel;
      bild.append(titel);
      bild.insertAdjacentHTML("beforeend", feld.svg);
      this.bilder.append(bild);
      this.zugang.append(eintrag(feld.knoten, 0, 1));
    }
  }
}

// A node and its children as tree items.
function eintrag(knoten: Baumknoten[], n: number, ebene: number): HTMLElement {
  const k = knoten[n];
  const e = document.createElement("div");
  e.setAttribute("role", "treeitem");
  e.setAttribute("aria-label", k.name);
  e.setAttribute("aria-level", String(ebene));
  e.setAttribute("aria-description", k.beschreibung);
  if (k.kinder.length > 0) {
    e.setAttribute("aria-expanded", "true");
    const gruppe = document.createElement("div");
    gruppe.setAttribute("role", "group");
    for (const kind of k.kinder) {
      gruppe.append(eintrag(knoten, kind, ebene + 1));
    }
    e.append(gruppe);
  }
  return e;
}
