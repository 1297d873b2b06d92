// The WebAssembly as text inside the page. Base64 would hide its repeats from the gzip of a web
// server and grow the page by a quarter; here each byte stays one character (U+0000 to U+00FF), so
// repeats stay repeats. The bytes the HTML parser would change or end the element on (NUL is
// replaced, CR turned into LF, "<" may close the element) and the escape itself are written as the
// escape followed by the byte moved up by ABSTAND. The element names both, for the page's reader.
const ESCAPE = 0x7e;
const ABSTAND = 0x40;
const ERSETZT = new Set([0x00, 0x0d, 0x3c, ESCAPE]);

export function kernElement(id, bytes) {
  const teile = [];
  for (const b of bytes) {
    teile.push(ERSETZT.has(b) ? String.fromCharCode(ESCAPE, b + ABSTAND) : String.fromCharCode(b));
  }
  return (
    `<script type="application/octet-stream" id="${id}" data-escape="${ESCAPE}" ` +
    `data-abstand="${ABSTAND}">${teile.join("")}</script>`
  );
}

// The bytes of the WebAssembly in a page that kernElement wrote, for tools outside the page.
export function kernAuslesen(html, id) {
  const treffer = html.match(
    new RegExp(`<script [^>]*id="${id}" data-escape="(\\d+)" data-abstand="(\\d+)">([^<]*)</script>`),
  );
  if (treffer === null) {
    throw new Error(`${id} fehlt in der Seite`);
  }
  const [, escape, abstand, text] = treffer;
  const bytes = [];
  for (let i = 0; i < text.length; i++) {
    const c = text.charCodeAt(i);
    bytes.push(c === Number(escape) ? text.charCodeAt(++i) - Number(abstand) : c);
  }
  return Uint8Array.from(bytes);
}
