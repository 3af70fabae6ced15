// The id of an answer in a learning platform's report: the problem, the
// member of its pair and the answer's number in its series, as in
// aufgabe_17_minus_3_gross_4. The page writes it (lernplattform.js), the
// teacher's Auswertung reads it, and reads the ids of 1.4.0 too, which name
// no member (aufgabe_17_minus_3_4).
import { Bildnummer_Hoechste, Zehner } from 'morvelin-regeln';

export const Kennung = (minuend, subtrahend, gross, nummer) =>
  `aufgabe_${minuend}_minus_${subtrahend}_${gross ? 'gross' : 'klein'}_${nummer}`;

const MUSTER = /^aufgabe_(\d{1,2})_minus_(\d{1,2})(?:_(klein|gross))?_(\d{1,6})$/;

// { minuend, subtrahend, glied: 'klein', 'gross' or null, nummer }, or
// null for anything that is no such id or names no problem the drill has.
export function Kennung_lesen(text) {
  const teile = MUSTER.exec(String(text).trim());
  if (!teile) return null;
  const [minuend, subtrahend, nummer] = [Number(teile[1]), Number(teile[2]), Number(teile[4])];
  const glied = teile[3] ?? null;
  const klein = minuend <= Bildnummer_Hoechste && subtrahend <= minuend;
  const gross = minuend >= Zehner && minuend <= Bildnummer_Hoechste + Zehner && subtrahend <= minuend - Zehner;
  if (nummer < 1 || (glied === 'klein' ? !klein : glied === 'gross' ? !gross : !klein && !gross)) return null;
  return { minuend, subtrahend, glied, nummer };
}
