// SHA-256 of a text (its UTF-8 bytes), as hex: the name under which the
// device keeps an unfinished attempt, made from the learner's login, which
// must not be stored readable. Computed here, at once and the same in every
// browser: the browser's own (crypto.subtle) is there only on https and is
// never synchronous.
const K = Uint32Array.from([
  0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
  0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
  0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
  0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
  0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
  0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
  0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
  0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2,
]);

const Rechts = (x, n) => (x >>> n) | (x << (32 - n));

export function Streuwert(text) {
  const daten = new TextEncoder().encode(text);
  // The message, a one bit, zeros and its length in bits: whole blocks of 64 bytes.
  const laenge = Math.ceil((daten.length + 9) / 64) * 64;
  const block = new Uint8Array(laenge);
  block.set(daten);
  block[daten.length] = 0x80;
  const sicht = new DataView(block.buffer);
  sicht.setUint32(laenge - 8, Math.floor(daten.length / 0x20000000));
  sicht.setUint32(laenge - 4, (daten.length * 8) >>> 0);

  const h = Uint32Array.from([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19]);
  const w = new Uint32Array(64);
  for (let anfang = 0; anfang < laenge; anfang += 64) {
    for (let i = 0; i < 16; i++) w[i] = sicht.getUint32(anfang + 4 * i);
    for (let i = 16; i < 64; i++) {
      const s0 = Rechts(w[i - 15], 7) ^ Rechts(w[i - 15], 18) ^ (w[i - 15] >>> 3);
      const s1 = Rechts(w[i - 2], 17) ^ Rechts(w[i - 2], 19) ^ (w[i - 2] >>> 10);
      w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    let [a, b, c, d, e, f, g, k] = h;
    for (let i = 0; i < 64; i++) {
      const t1 = k + (Rechts(e, 6) ^ Rechts(e, 11) ^ Rechts(e, 25)) + ((e & f) ^ (~e & g)) + K[i] + w[i];
      const t2 = (Rechts(a, 2) ^ Rechts(a, 13) ^ Rechts(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
      [k, g, f, e, d, c, b, a] = [g, f, e, (d + t1) >>> 0, c, b, a, (t1 + t2) >>> 0];
    }
    for (const [i, wert] of [a, b, c, d, e, f, g, k].entries()) h[i] += wert;
  }
  return [...h].map((wert) => wert.toString(16).padStart(8, '0')).join('');
}
