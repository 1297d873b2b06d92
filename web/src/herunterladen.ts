// A file the page made, handed to the browser as a download from a Blob: no request. The address
// is given up only after a minute, since some browsers (Safari among them) still read it after the
// click has returned, and would otherwise save nothing without a word.
const Frist = 60_000;

export function herunterladen(teile: BlobPart[], name: string): void {
  const adresse = URL.createObjectURL(new Blob(teile, { type: "text/csv" }));
  const link = document.createElement("a");
  link.href = adresse;
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(adresse), Frist);
}
