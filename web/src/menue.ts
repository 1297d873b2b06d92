// The helps' menu on the task and the terms, opened by a right click or a long press as in the
// window; its entries are available as the game says.
export interface Eintrag {
  text: string | (() => string);
  frei: () => boolean;
  waehlen: () => void;
  an?: () => boolean; // a switch's state, shown as a check
}

export class Menue {
  private readonly el: HTMLElement;

  constructor(
    private readonly eintraege: Eintrag[],
    bereiche: HTMLElement[],
  ) {
    this.el = document.createElement("div");
    this.el.id = "HilfeMenue";
    this.el.setAttribute("role", "menu");
    this.el.hidden = true;
    document.body.append(this.el);
    for (const bereich of bereiche) {
      bereich.addEventListener("contextmenu", (e) => {
        e.preventDefault();
        this.oeffnen(e.clientX, e.clientY);
      });
    }
    document.addEventListener("pointerdown", (e) => {
      if (!this.el.hidden && !this.el.contains(e.target as Node)) {
        this.schliessen();
      }
    });
  }

  get offen(): boolean {
    return !this.el.hidden;
  }

  private oeffnen(x: number, y: number): void {
    this.el.replaceChildren(
      ...this.eintraege.map((eintrag) => {
        const knopf = document.createElement("button");
        knopf.type = "button";
        const text = eintrag.text;
        knopf.textContent = typeof text === "string" ? text : text();
        if (eintrag.an === undefined) {
          knopf.setAttribute("role", "menuitem");
        } else {
          knopf.setAttribute("role", "menuitemcheckbox");
          knopf.setAttribute("aria-checked", String(eintrag.an()));
        }
        knopf.disabled = !eintrag.frei();
        knopf.addEventListener("click", () => {
          this.schliessen();
          eintrag.waehlen();
        });
        return knopf;
      }),
    );
    this.el.hidden = false;
    this.el.style.left = `${Math.min(x, innerWidth - this.el.offsetWidth)}px`;
    this.el.style.top = `${Math.min(y, innerHeight - this.el.offsetHeight)}px`;
    this.el.querySelector<HTMLButtonElement>("button:not(:disabled)")?.focus();
  }

  schliessen(): void {
    this.el.hidden = true;
  }

  // Keys while the menu is open belong to it: Escape closes it, Enter and Space choose.
  taste(e: KeyboardEvent): void {
    if (e.key === "Escape") {
      e.preventDefault();
      this.schliessen();
    }
  }
}
