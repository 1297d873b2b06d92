// The pupil's choices on this device (the tree, high contrast, the language), kept in the
// browser's storage for the page's own origin: nothing leaves the device.
const Vorsilbe = "quirlan.";

export function gemerkt(name: string): string {
  try {
    return localStorage.getItem(Vorsilbe + name) ?? "";
  } catch {
    return ""; // storage turned off: the usual choice
  }
}

export function merken(name: string, wert: string): void {
  try {
    localStorage.setItem(Vorsilbe + name, wert);
  } catch {
    // Storage turned off or full: the choice lasts while the page is open.
  }
}
