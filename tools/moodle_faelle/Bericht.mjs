// What Moodle stored of a child's answers, held against what the child
// typed, element by element, and the case's figures as small tables.
import { Indizes } from './Zwischenstelle.mjs';

const KENNUNG = /^aufgabe_(\d+)_minus_(\d+)_(klein|gross)_(\d+)$/;

// Numbers as ranges: 0–9, 20–26.
export function Bereiche(zahlen) {
  const z = [...new Set(zahlen)].sort((a, b) => a - b);
  const teile = [];
  for (let i = 0; i < z.length; i++) {
    let j = i;
    while (j + 1 < z.length && z[j + 1] === z[j] + 1) j++;
    teile.push(i === j ? `${z[i]}` : `${z[i]}–${z[j]}`);
    i = j;
  }
  return teile.join(', ') || '—';
}

// The stored interactions by index: { id, antwort, ergebnis }. Moodle's
// SCORM 1.2 run-time stores the 18th as cmi.interactions_17.*.
export function Interaktionen(werte) {
  const nach_index = new Map();
  for (const [element, wert] of Object.entries(werte)) {
    const t = /^cmi\.interactions[._](\d+)\.(id|student_response|result)$/.exec(element);
    if (!t) continue;
    const n = Number(t[1]);
    if (!nach_index.has(n)) nach_index.set(n, {});
    nach_index.get(n)[{ id: 'id', student_response: 'antwort', result: 'ergebnis' }[t[2]]] = wert;
  }
  return nach_index;
}

// The series an unfinished attempt keeps, as the package writes it (a
// package that counts the attempt's answers itself adds its mark and count).
function Stand_lesen(text) {
  try {
    const d = JSON.parse(text);
    if (!d || typeof d !== 'object') return text;
    const reihe = d.reihe ? `series at ${d.reihe.anzahl} right${d.reihe.belohnung ? ', on the reward' : ''}` : 'no series';
    const eigen = d.gegeben !== undefined ? `, ${d.gegeben} answers in attempt ${d.versuch}` : '';
    return `answer no. ${d.nummer}, ${reihe}${eigen}`;
  } catch {
    return text ? `${text.slice(0, 60)}…` : '—';
  }
}

// Each answer typed (all visits of a child, in order) against what the
// attempt holds: stored at the index the package put it, stored at another
// index (a package that sends an answer again elsewhere), missing, replaced
// by a later answer after it had been stored (`frueher`: the answers an
// earlier reading found stored, as "visit:answer"), or there without its
// response or result. An answer the package set no id for while it was
// checked is looked for by its problem, response and result.
export function Vergleichen(werte, schritte, frueher = new Set()) {
  const gespeichert = Interaktionen(werte);
  const eigene = [...gespeichert].filter(([, i]) => !String(i.id ?? '').startsWith('vorbelegt_'));
  const letzte = new Map(); // index → the last answer the package put there
  for (const s of schritte) if (s.index !== undefined) letzte.set(s.index, s);
  const Soll = (s) => ({ id: s.kennung, antwort: s.text, ergebnis: s.richtig ? 'correct' : 'wrong' });
  const Gleich = (s, ist) => {
    const soll = Soll(s);
    const k = KENNUNG.exec(ist.id ?? '');
    const id_gleich = soll.id ? ist.id === soll.id : !!k && Number(k[1]) === s.minuend && Number(k[2]) === s.subtrahend;
    return id_gleich && ist.antwort === soll.antwort && ist.ergebnis === soll.ergebnis;
  };
  const belegt = new Set();
  const urteile = schritte.map((s) => ({ ...s, ist: s.index === undefined ? undefined : gespeichert.get(s.index) }));
  // Where the package put it; an index the package used twice is the last
  // one's first.
  const Zuletzt = (u) => letzte.get(u.index)?.sitzung === u.sitzung && letzte.get(u.index)?.schritt === u.schritt;
  for (const u of [...urteile.filter(Zuletzt), ...urteile.filter((x) => !Zuletzt(x))]) {
    if (u.ist && !belegt.has(u.index) && Gleich(u, u.ist)) {
      u.urteil = 'stored';
      belegt.add(u.index);
    }
  }
  // Elsewhere: the first index not yet taken that holds it.
  for (const u of urteile.filter((x) => !x.urteil)) {
    const woanders = eigene.find(([n, i]) => !belegt.has(n) && Gleich(u, i));
    if (woanders) {
      u.urteil = 'stored at another index';
      u.woanders = woanders[0];
      belegt.add(woanders[0]);
    }
  }
  for (const u of urteile.filter((x) => !x.urteil)) {
    const soll = Soll(u);
    if (u.index === undefined) u.urteil = 'not set';
    else if (!u.ist?.id) u.urteil = 'missing';
    else if (u.ist.id !== soll.id || !Zuletzt(u)) {
      u.urteil = frueher.has(`${u.sitzung}:${u.schritt}`) ? 'overwritten' : 'missing';
    } else if (u.ist.antwort === undefined || u.ist.ergebnis === undefined) u.urteil = 'without its result';
    else u.urteil = 'differs';
  }
  for (const u of urteile) {
    // The id names the problem that was on the screen.
    const k = KENNUNG.exec(u.kennung ?? '');
    u.aufgabe_gleich = !k || (Number(k[1]) === u.minuend && Number(k[2]) === u.subtrahend);
  }
  // Indices whose stored answer is not the last the package put there.
  const fremd = eigene.filter(([n, i]) => letzte.has(n) && letzte.get(n).kennung !== i.id).map(([n]) => n);
  const ids = new Map();
  for (const [n, i] of eigene) if (i.id) ids.set(i.id, [...(ids.get(i.id) ?? []), n]);
  const doppelt = [...ids].filter(([, n]) => n.length > 1);
  return {
    urteile, fremd, doppelt,
    gespeichert: new Set(urteile.filter((u) => u.urteil.startsWith('stored')).map((u) => `${u.sitzung}:${u.schritt}`)),
    indizes: eigene.map(([n]) => n),
    vollstaendig: eigene.filter(([, i]) => i.id && i.antwort !== undefined && i.ergebnis !== undefined).map(([n]) => n),
    ohne_ergebnis: eigene.filter(([, i]) => i.id && i.ergebnis === undefined).map(([n]) => n),
  };
}

// Answers as "visit:number" ranges, e.g. "1: 11–20".
function Antwortbereiche(urteile) {
  const je_besuch = new Map();
  for (const u of urteile) je_besuch.set(u.sitzung, [...(je_besuch.get(u.sitzung) ?? []), u.schritt]);
  return [...je_besuch].map(([b, n]) => `visit ${b}: ${Bereiche(n)}`).join('; ') || '—';
}

// The figures of one child's attempt, as rows of a table.
export function Zeilen_versuch(versuch, schritte, bewertung, frueher) {
  const werte = versuch?.werte ?? {};
  const v = Vergleichen(werte, schritte, frueher);
  const richtige = schritte.filter((s) => s.richtig).length;
  const nach = (urteil) => v.urteile.filter((u) => u.urteil === urteil);
  const zeilen = [
    ['answers given', `${schritte.length} (${richtige} right, ${schritte.length - richtige} wrong)`],
    ['stored (indices with an id)', `${v.indizes.length} at ${Bereiche(v.indizes)}`],
    ['stored complete (id, response, result)', `${v.vollstaendig.length}`],
    ['answers stored where given', `${nach('stored').length}`],
  ];
  for (const urteil of ['stored at another index', 'missing', 'overwritten', 'without its result', 'differs', 'not set']) {
    const u = nach(urteil);
    if (u.length) zeilen.push([`answers ${urteil}`, `${u.length}: ${Antwortbereiche(u)} (indices ${Bereiche(u.map((x) => x.index).filter((n) => n !== undefined))})`]);
  }
  const spaeter = v.urteile.filter((u) => u.urteil === 'missing' && u.ist?.id);
  if (spaeter.length) zeilen.push(['  of the missing, their index now holding a later answer', `${spaeter.length}: ${Antwortbereiche(spaeter)}`]);
  // The answers' numbers in their ids, by visit: one on from the last, or 1
  // for a new series.
  const nummern = new Map();
  for (const u of v.urteile) {
    const k = KENNUNG.exec(u.kennung ?? '');
    if (k) nummern.set(u.sitzung, [...(nummern.get(u.sitzung) ?? []), Number(k[4])]);
  }
  const spruenge = [...nummern.values()].flatMap((n) => n.slice(1).filter((x, i) => x !== n[i] + 1 && x !== 1));
  zeilen.push(['answer numbers in the ids', [...nummern].map(([b, n]) => `visit ${b}: ${Bereiche(n)}`).join('; ') +
    (spruenge.length ? ` (jumps to ${spruenge.join(', ')})` : '') || '—']);
  zeilen.push(['indices holding another answer than the last put there', v.fremd.length ? Bereiche(v.fremd) : 'none']);
  zeilen.push(['ids stored twice', v.doppelt.length ? v.doppelt.map(([id, n]) => `${id} at ${n.join(', ')}`).join('; ') : 'none']);
  const falsche_aufgabe = v.urteile.filter((u) => !u.aufgabe_gleich);
  if (falsche_aufgabe.length) zeilen.push(['ids naming another problem than shown', falsche_aufgabe.map((u) => u.kennung).join(', ')]);
  zeilen.push(['status, score', `${werte['cmi.core.lesson_status'] ?? '—'}, ${werte['cmi.core.score.raw'] ?? '—'}` +
    `${bewertung !== undefined ? ` (gradebook ${bewertung ?? '—'})` : ''}`]);
  zeilen.push(['exit, total time', `${werte['cmi.core.exit'] || '—'}, ${werte['cmi.core.total_time'] ?? '—'}`]);
  zeilen.push(['suspend_data', Stand_lesen(werte['cmi.suspend_data'] ?? '')]);
  return { zeilen, vergleich: v };
}

// What the device keeps of a child's attempt (Kind.mjs, Geraet_stand).
export const Geraet_text = (g) => (!g?.gibt_es ? `nothing${g?.andere ? ` (${g.andere} of other attempts)` : ''}`
  : `${g.indizes.length} answers at ${Bereiche(g.indizes)}, not delivered ${Bereiche(g.offen)}; count ${g.gegeben}, ` +
    `${g.reihe ? `series at ${g.reihe.anzahl} right${g.reihe.belohnung ? ' on the reward' : ''}` : 'no series'}` +
    `${g.abgeschlossen ? ', completed' : ''}, score ${g.punkte}`);

// What a visit found on opening the package.
export const Lage_text = (lage) => lage
  ? `${{ aufgabe: 'a problem', belohnung: 'the reward (Weiter)', start: 'the start screen', anders: 'another screen' }[lage.sicht]}` +
    `${lage.richtige !== '' ? `, ${lage.richtige} right` : ''}${lage.aufgabe ? `, ${lage.aufgabe}` : ''}` +
    `${lage.lokal.length ? `; kept in the browser: ${lage.lokal.join(', ')}` : ''}` +
    `${lage.geraet?.gibt_es ? `; on the device (IndexedDB) after its first commit: ${Geraet_text(lage.geraet)}` : ''}`
  : '—';

// What Moodle's error page says, or its login page, or nothing.
function Fehlermeldung(html, status) {
  if (status >= 300 && status < 400) return 'a redirect';
  if (!html.startsWith('<!DOCTYPE')) return null;
  const meldung = /class="errormessage"[^>]*>([\s\S]*?)<\/p>/.exec(html)?.[1];
  if (meldung) return `error page "${meldung.replace(/<[^>]+>/g, '').trim()}"`;
  if (/id="login"|name="logintoken"/.test(html)) return 'the login page';
  return 'a page of Moodle\'s';
}

// Every commit that reached the line since `seit`: when, how, the indices it
// carried, what Moodle answered; and each request of a package's that asks
// whether Moodle answers before it commits ("?erreichbar=").
export const Ist_probe = (a) => a.adresse.includes('?erreichbar=');
export function Zeilen_commits(anfragen, seit, nummer = (a) => a.nr) {
  return anfragen.filter((a) => a.beginn >= seit && (a.adresse.includes('/mod/scorm/datamodel.php') || Ist_probe(a))).map((a) => Ist_probe(a) ? [
    `#${nummer(a)} +${((a.beginn - seit) / 1000).toFixed(1)} s probe`,
    `${a.adresse.replace(/^https?:\/\/[^/]+/, '').replace(/.*\/mod_scorm\/content\/\d+\//, '')}: ` +
    (a.gekappt ? 'cut at the line, no answer' : a.status === null ? `no answer (${a.fehler ?? '?'})`
      : `${a.status} ${a.kopf['content-type'] ?? ''}${a.kopf.location ? ` → ${a.kopf.location.replace(/^https?:\/\/[^/]+/, '')}` : ''}` +
        `${a.zugestellt ? '' : ' (never reached the browser)'}`),
  ] : [
    `#${nummer(a)} +${((a.beginn - seit) / 1000).toFixed(1)} s ${a.adresse.includes('api=beacon') ? 'beacon' : 'XHR'}`,
    `indices ${Bereiche(Indizes(a.felder))}${a.felder?.cmi__core__total_time ? ', total time (LMSFinish)' : ''}: ` +
    (a.gekappt ? 'cut at the line, no answer' : a.status === null ? `no answer (${a.fehler ?? '?'})`
      : `${a.status} ${Fehlermeldung(a.antwort, a.status) ?? JSON.stringify(a.antwort.split('\n').slice(0, 2).join('\n').slice(0, 24))}` +
        `${a.kopf.location ? ` → ${a.kopf.location.replace(/^https?:\/\/[^/]+/, '')}` : ''}${a.zugestellt ? '' : ' (never reached the browser)'}`),
  ]);
}

// A table of two columns.
export function Drucken(titel, zeilen) {
  const breite = Math.max(...zeilen.map(([a]) => a.length));
  console.log(`\n${titel}`);
  for (const [a, b] of zeilen) console.log(`  ${a.padEnd(breite)}  ${b}`);
}

// Each answer on a line of its own: what was typed, where the package put
// it, what that index holds now.
export const Zeilen_einzeln = (vergleich) => vergleich.urteile.map((u) => [
  `visit ${u.sitzung} answer ${u.schritt}`,
  `${u.minuend} - ${u.subtrahend} typed ${JSON.stringify(u.text)} → index ${u.index ?? '—'} ${u.kennung ?? ''}; ` +
  `stored: ${u.ist ? `${u.ist.id ?? '—'} ${JSON.stringify(u.ist.antwort ?? null)} ${u.ist.ergebnis ?? '—'}` : '—'}; ${u.urteil}` +
  `${u.woanders !== undefined ? ` ${u.woanders}` : ''}`,
]);
