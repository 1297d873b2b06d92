// 0xRRGGBB as CSS writes it.
export function css(rgb: number): string {
  return "#" + rgb.toString(16).padStart(6, "0");
}
