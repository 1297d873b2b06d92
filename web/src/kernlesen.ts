// Reads back the WebAssembly that the build wrote into the page as text (web/kernschrift.mjs):
// each character is one byte, but for the escape, which moves the byte after it down.
export function kernLesen(id: string): Uint8Array {
  const element = document.getElementById(id);
  const text = element?.textContent ?? "";
  const escape = Number(element?.dataset["escape"]);
  const abstand = Number(element?.dataset["abstand"]);
  const bytes = new Uint8Array(text.length);
  let n = 0;
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    bytes[n++] = c === escape ? text.charCodeAt(++i) - abstand : c;
  }
  return bytes.subarray(0, n);
}
