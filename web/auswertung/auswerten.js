// What the downloads of Moodle's interactions report say of a class: the
// attempts found in them by their content, never by the headers' language,
// merged across downloads, and counted by child, by problem and by kind of
// mistake.
//
// A download holds one row per child and attempt: the child's name and the
// identity fields the site shows, then "Versuch", "Begonnen am", "Letzter
// Versuch am", "Bewertung" and the package's own score, then for each answer
// as many of its question (the id), response, right answer and result as
// the teacher ticked. The answers' columns are found by the ids in them
// (aufgabenkennung.js), the others counted back from the first of them.
import { Bildnummer_Hoechste, Reihe_Richtige, Zehner } from 'morvelin-regeln';
import { Kennung_lesen } from '../aufgabenkennung.js';
import { Punkte } from '../punkte.js';

// The kinds of mistake, in their order of precedence.
export const ARTEN = ['keine Zahl', 'Zehner vergessen', 'Zehner zu viel', 'um eins daneben', 'Ziffern vertauscht', 'anders'];

// A table that is no interactions report, or one without the problems.
export class Kein_Bericht extends Error {
  constructor(ohne_aufgaben) {
    super(ohne_aufgaben ? 'ohne Aufgaben' : 'kein Bericht');
    this.ohne_aufgaben = ohne_aufgaben;
  }
}

// What was typed, from what the download holds: Moodle writes a response
// through its s(), which escapes &, <, >, " and ', and Moodle 5.0 puts an
// apostrophe before a value that begins with =, +, - or @.
const ZEICHEN = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"', '&#039;': "'", '&#39;': "'" };
export const Getippt = (zelle) => String(zelle ?? '')
  .replace(/&(amp|lt|gt|quot|#0?39);/g, (e) => ZEICHEN[e])
  .replace(/^'(?=[=+\-@])/, '');

// A date as both the text download ("Freitag, 18. Dezember 2026, 05:25")
// and the spreadsheets ("18. Dezember 2026, 05:25") write it: without the
// weekday.
const Ohne_Wochentag = (datum) => String(datum ?? '').trim().replace(/^[^\d,]+,\s*/, '');

// The columns of one download: where the answers begin, how many columns
// each takes and which of them holds what.
function Aufbau(zeilen) {
  const fragen = new Set();
  for (const zeile of zeilen) zeile.forEach((zelle, s) => { if (Kennung_lesen(zelle)) fragen.add(s); });
  if (!fragen.size) {
    // Moodle's default download holds the responses alone: numbered columns.
    const kopf = zeilen[0] ?? [];
    const nummeriert = kopf.filter((k) => /\S\s+\d+$/.test(k)).length;
    throw new Kein_Bericht(nummeriert >= 1 && kopf.length >= 7);
  }
  const spalten = [...fragen].sort((a, b) => a - b);
  const erste = spalten[0];
  if (erste < 6) throw new Kein_Bericht(false);
  // Each answer in a block of the same width; with one answer, the rest.
  const breite = spalten.length > 1 ? spalten[1] - spalten[0] : Math.max(...zeilen.map((z) => z.length)) - erste;
  if (breite < 2 || breite > 4) throw new Kein_Bericht(true);
  // In a block: the question, then the response, the right answer and the
  // result, those ticked. The result says correct or wrong; the right
  // answer is the problem's difference.
  const rollen = Array.from({ length: breite - 1 }, () => ({ ergebnis: 0, richtig: 0, gesehen: 0 }));
  for (const zeile of zeilen) {
    for (let f = erste; f < zeile.length; f += breite) {
      const kennung = Kennung_lesen(zeile[f]);
      if (!kennung) continue;
      for (let r = 0; r < rollen.length; r++) {
        const zelle = String(zeile[f + 1 + r] ?? '');
        if (zelle === '') continue;
        rollen[r].gesehen++;
        if (/^(correct|wrong|unanticipated|neutral)$/.test(zelle)) rollen[r].ergebnis++;
        if (zelle === String(kennung.minuend - kennung.subtrahend)) rollen[r].richtig++;
      }
    }
  }
  const ergebnis = rollen.findIndex((r) => r.gesehen && r.ergebnis === r.gesehen);
  const uebrig = rollen.map((_, r) => r).filter((r) => r !== ergebnis);
  // The right answer is always the difference; a response only mostly.
  const richtig = uebrig.length === 2 ? uebrig[1] : uebrig.find((r) => rollen[r].gesehen && rollen[r].richtig === rollen[r].gesehen);
  const antwort = uebrig.length === 2 ? uebrig[0] : uebrig.find((r) => r !== richtig);
  if (antwort === undefined) throw new Kein_Bericht(true);
  return { erste, breite, antwort: 1 + antwort, ergebnis: ergebnis < 0 ? null : 1 + ergebnis };
}

// The attempts of one download: for each, who (name and identity fields),
// the attempt's number and start, and its answers in order.
export function Versuche(zeilen) {
  const aufbau = Aufbau(zeilen);
  const { erste, breite } = aufbau;
  const versuche = [];
  for (const zeile of zeilen) {
    const name = String(zeile[0] ?? '').trim();
    if (!name) continue;
    const antworten = [];
    for (let f = erste; f < zeile.length; f += breite) {
      const kennung = Kennung_lesen(zeile[f]);
      if (!kennung) continue;
      const text = Getippt(zeile[f + aufbau.antwort]);
      const ergebnis = aufbau.ergebnis === null ? null : zeile[f + aufbau.ergebnis];
      antworten.push({ ...kennung, text, richtig: ergebnis ? ergebnis === 'correct' : Number(text) === kennung.minuend - kennung.subtrahend && /^\s*-?\d+\s*$/.test(text) });
    }
    const versuch = String(zeile[erste - 5] ?? '').trim();
    // The header, and a child without an attempt ("-"), which Moodle lists too.
    if (!antworten.length && !/^\d+$/.test(versuch)) {
      if (versuch === '-') versuche.push({ wer: zeile.slice(0, erste - 5).map((z) => String(z).trim()), versuch: null, antworten });
      continue;
    }
    versuche.push({
      wer: zeile.slice(0, erste - 5).map((z) => String(z).trim()),
      versuch: `${versuch} ${Ohne_Wochentag(zeile[erste - 4])}`,
      antworten,
    });
  }
  return versuche;
}

// Every attempt once: the same attempt in several downloads (the same file
// twice, text and ODS of one report, a later download holding it again,
// perhaps with more answers) counts once, from the copy with most answers.
export function Zusammenfuehren(listen) {
  const versuche = new Map();
  for (const v of listen.flat()) {
    const schluessel = JSON.stringify([v.wer, v.versuch ?? 'kein Versuch']);
    const da = versuche.get(schluessel);
    if (!da || v.antworten.length > da.antworten.length) versuche.set(schluessel, v);
  }
  return [...versuche.values()];
}

// Which member of its pair an answer was to. The ids of 1.4.0 name none:
// a minuend above 10 is a big partner's, below it a small problem's, and
// 10 - b a small problem's but for 10 - 0, which is also the big partner of
// 0 - 0: it is that where it comes right after 0 - 0 answered right, and
// otherwise the same as the answer before it to 10 - 0 in the series.
function Glieder(antworten) {
  return antworten.map((a, i, alle) => {
    if (a.glied) return a;
    let glied = a.minuend > Bildnummer_Hoechste ? 'gross' : 'klein';
    if (a.minuend === Zehner && a.subtrahend === 0) {
      glied = 'klein';
      for (let j = i - 1; j >= 0 && alle[j].nummer === alle[j + 1].nummer - 1; j--) {
        const davor = alle[j];
        if (davor.minuend === 0 && davor.subtrahend === 0 && davor.richtig) { glied = 'gross'; break; }
        if (davor.minuend !== Zehner || davor.subtrahend !== 0 || davor.richtig) break;
      }
    }
    return { ...a, glied };
  });
}

// The kind of a wrong answer, by precedence.
export function Art(antwort) {
  const { minuend, subtrahend, glied, text } = antwort;
  const richtig = minuend - subtrahend;
  // As the drill reads a number: an optional minus and digits.
  const zahl = text.trim();
  if (!/^-?\d+$/.test(zahl)) return 'keine Zahl';
  const wert = Number(zahl);
  if (glied === 'gross' && wert === richtig - Zehner) return 'Zehner vergessen';
  if (glied === 'klein' && wert === richtig + Zehner) return 'Zehner zu viel';
  if (Math.abs(wert - richtig) === 1) return 'um eins daneben';
  if (richtig >= 10 && zahl === String(richtig).split('').reverse().join('')) return 'Ziffern vertauscht';
  return 'anders';
}

// A problem's small minuend: its picture's number.
const Klein = (a) => (a.glied === 'gross' ? a.minuend - Zehner : a.minuend);

// The class: each child with its counts and wrong answers, each pair with
// its answers and wrong ones, the small problem and the big partner apart.
// A problem is one showing of it: its answers up to the right one (or the
// series' end); right at the first try when its first answer is right.
export function Auswerten(versuche) {
  const kinder = new Map();
  const paare = new Map();
  for (let a = 0; a <= Bildnummer_Hoechste; a++) for (let b = 0; b <= a; b++) paare.set(`${a}-${b}`, { a, b, klein: [0, 0], gross: [0, 0] });
  for (const versuch of versuche) {
    const schluessel = JSON.stringify(versuch.wer);
    if (!kinder.has(schluessel)) {
      kinder.set(schluessel, { wer: versuch.wer, versuche: 0, antworten: 0, aufgaben: 0, erste: 0, reihen: 0, beste: 0, falsch: 0,
        arten: Object.fromEntries(ARTEN.map((art) => [art, 0])), fehler: [] });
    }
    const kind = kinder.get(schluessel);
    if (versuch.versuch === null) continue;
    kind.versuche++;
    const antworten = Glieder(versuch.antworten);
    let richtige = 0;
    let neu = true;
    antworten.forEach((antwort, i) => {
      const davor = antworten[i - 1];
      // A new series, and another problem than the one before.
      const reihe = !davor || antwort.nummer === 1;
      if (reihe) richtige = 0;
      if (reihe || antwort.minuend !== davor.minuend || antwort.subtrahend !== davor.subtrahend || antwort.glied !== davor.glied) neu = true;
      kind.antworten++;
      const paar = paare.get(`${Klein(antwort)}-${antwort.subtrahend}`);
      paar[antwort.glied][0]++;
      if (neu) {
        kind.aufgaben++;
        if (antwort.richtig) kind.erste++;
      }
      if (antwort.richtig) {
        richtige++;
        kind.beste = Math.max(kind.beste, Punkte(richtige));
        if (richtige === Reihe_Richtige) kind.reihen++;
      } else {
        paar[antwort.glied][1]++;
        kind.falsch++;
        const art = Art(antwort);
        kind.arten[art]++;
        kind.fehler.push({ aufgabe: `${antwort.minuend} − ${antwort.subtrahend}`, glied: antwort.glied, getippt: antwort.text,
          richtig: antwort.minuend - antwort.subtrahend, art });
      }
      neu = antwort.richtig;
    });
  }
  const namen = new Intl.Collator('de');
  return { kinder: [...kinder.values()].sort((x, y) => namen.compare(x.wer.join(' '), y.wer.join(' '))), paare: [...paare.values()] };
}
