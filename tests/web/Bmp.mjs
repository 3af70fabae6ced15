// Decodes a Windows bitmap as the program draws them (8 bits per pixel from
// a palette, RLE8) into RGBA, so that the tests can compare what a browser
// draws with what the file says, pixel for pixel.
export function Bmp_lesen(daten) {
  const d = new DataView(daten.buffer, daten.byteOffset, daten.byteLength);
  const anfang = d.getUint32(10, true);
  const kopf = d.getUint32(14, true);
  const breite = d.getInt32(18, true);
  const hoehe = d.getInt32(22, true);
  const bits = d.getUint16(28, true);
  const kompression = d.getUint32(30, true);
  if (bits !== 8 || kompression !== 1 || hoehe <= 0) throw new Error(`not RLE8: ${bits} bits, compression ${kompression}`);
  const farben = d.getUint32(46, true) || 256;
  const palette = [];
  for (let i = 0; i < farben; i++) {
    const p = 14 + kopf + 4 * i;
    palette.push([daten[p + 2], daten[p + 1], daten[p]]);
  }
  const rgba = new Uint8ClampedArray(breite * hoehe * 4);
  const setzen = (x, y, index) => {
    const o = ((hoehe - 1 - y) * breite + x) * 4;
    rgba.set([...(palette[index] || [0, 0, 0]), 255], o);
  };
  let i = anfang;
  let x = 0;
  let y = 0;
  for (;;) {
    const n = daten[i++];
    const code = daten[i++];
    if (n > 0) {
      for (let k = 0; k < n; k++) setzen(x++, y, code);
    } else if (code === 0) {
      x = 0;
      y++;
    } else if (code === 1) {
      break;
    } else if (code === 2) {
      throw new Error('delta');
    } else {
      for (let k = 0; k < code; k++) setzen(x++, y, daten[i++]);
      i += code % 2;
    }
  }
  return { breite, hoehe, rgba };
}
