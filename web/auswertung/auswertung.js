// Morvelin – Auswertung: the teacher drops or picks downloads of Moodle's
// interactions report, and the page shows the class, the pairs as a map
// and each child's wrong answers. Everything happens in this page: nothing
// is sent anywhere, nothing is kept. Whatever a download holds is shown as
// text, never as markup.
import { ARTEN, Auswerten, Kein_Bericht, Versuche, Zusammenfuehren } from './auswerten.js';
import { Datei_lesen, GROESSTE_DATEI, Lesefehler } from './lesen.js';

const $ = (id) => document.getElementById(id);
// An element with its properties and its children (text as text nodes).
const E = (name, eigenschaften = {}, ...kinder) => {
  const element = Object.assign(document.createElement(name), eigenschaften);
  element.append(...kinder);
  return element;
};
const Prozent = (teil, ganz) => (ganz ? `${Math.round((100 * teil) / ganz)} %` : '–');

// The downloads read so far, each as its attempts, by its name.
const Gelesen = new Map();

const BOXEN = '„Zusammenfassung der Fragen“, „Zusammenfassung der Antworten“, „Zusammenfassung der richtigen Antworten“ und „Ergebniszusammenfassung“';
function Meldung(datei, fehler) {
  const name = `„${datei.name}“`;
  if (fehler instanceof Kein_Bericht && fehler.ohne_aufgaben) {
    return `${name}: In diesem Download fehlen die Aufgaben. In Moodle im „Interaktionsbericht“ ${BOXEN} ankreuzen, „Einstellungen speichern“ und den Bericht noch einmal herunterladen.`;
  }
  if (fehler instanceof Kein_Bericht) return `${name} ist kein Interaktionsbericht eines Morvelin-Lernpakets. Bitte in Moodle im Lernpaket den „Interaktionsbericht“ herunterladen.`;
  if (fehler instanceof Lesefehler && fehler.message === 'gross') {
    return `${name} ist mit ${(datei.size / 1024 / 1024).toFixed(0)} MB zu groß: höchstens ${GROESSTE_DATEI / 1024 / 1024} MB.`;
  }
  if (fehler instanceof Lesefehler && fehler.message === 'leer') return `${name} ist leer.`;
  return `${name} lässt sich nicht lesen: Die Datei ist beschädigt oder keine Tabelle.`;
}

async function Laden(dateien) {
  const meldungen = [];
  for (const datei of dateien) {
    try {
      Gelesen.set(`${datei.name} ${datei.size} ${datei.lastModified}`, { name: datei.name, versuche: Versuche(await Datei_lesen(datei)) });
    } catch (fehler) {
      meldungen.push(Meldung(datei, fehler));
    }
  }
  $('Meldungen').replaceChildren(...meldungen.map((m) => E('p', {}, m)));
  if (Gelesen.size) Zeigen();
}

function Zeigen() {
  const versuche = Zusammenfuehren([...Gelesen.values()].map((g) => g.versuche));
  const { kinder, paare } = Auswerten(versuche);
  const antworten = kinder.reduce((s, k) => s + k.antworten, 0);
  $('Dateien_gelesen').replaceChildren(...[...Gelesen.values()].map((g) => E('li', {}, g.name)));
  $('Ueberblick').textContent = `${kinder.length} ${kinder.length === 1 ? 'Kind' : 'Kinder'}, ` +
    `${versuche.filter((v) => v.versuch).length} Versuche, ${antworten} Antworten.`;
  Klasse_zeigen(kinder);
  Aufgaben_zeigen(paare);
  Kinder_zeigen(kinder);
  $('Ergebnis').hidden = false;
}

// A child as the download names it; with its identity fields where two
// share a name.
function Namen(kinder) {
  const zaehler = new Map();
  for (const k of kinder) zaehler.set(k.wer[0], (zaehler.get(k.wer[0]) ?? 0) + 1);
  return (kind) => (zaehler.get(kind.wer[0]) > 1 && kind.wer.length > 1 ? `${kind.wer[0]} (${kind.wer.slice(1).join(', ')})` : kind.wer[0]);
}

function Klasse_zeigen(kinder) {
  const name = Namen(kinder);
  $('Klasse').tBodies[0].replaceChildren(...kinder.map((k) => E('tr', {},
    E('th', { scope: 'row' }, name(k)),
    E('td', {}, String(k.antworten)),
    E('td', {}, Prozent(k.erste, k.aufgaben)),
    E('td', {}, String(k.reihen)),
    E('td', {}, k.versuche ? String(k.beste) : '–'),
    E('td', {}, String(k.falsch)),
    ...ARTEN.map((art) => E('td', {}, String(k.arten[art]))))));
}

const Paar = (p) => `${p.a} − ${p.b} / ${p.a + 10} − ${p.b}`;
const Anteil = ([alle, falsch]) => (alle ? falsch / alle : 0);
// The hardest pairs first: by the share of wrong answers to both members.
const Schwere = (p) => Anteil([p.klein[0] + p.gross[0], p.klein[1] + p.gross[1]]);

function Aufgaben_zeigen(paare) {
  // The map: a triangle of pairs, a row for each small minuend, each cell
  // the small problem and its big partner, shaded by their wrong share.
  const karte = $('Karte');
  karte.replaceChildren();
  for (let a = 10; a >= 0; a--) {
    const zeile = E('div', { className: 'Kartenzeile' }, E('span', { className: 'Kartenkopf' }, String(a)));
    for (const p of paare.filter((q) => q.a === a)) {
      const zelle = E('div', { className: 'Kartenzelle', title: `${Paar(p)}: ${Prozent(p.klein[1], p.klein[0])} und ${Prozent(p.gross[1], p.gross[0])} falsch` });
      for (const [glied, aufgabe] of [['klein', `${p.a}−${p.b}`], ['gross', `${p.a + 10}−${p.b}`]]) {
        const haelfte = E('span', { className: p[glied][0] ? 'Haelfte' : 'Haelfte ungeuebt' }, aufgabe);
        haelfte.style.setProperty('--anteil', Anteil(p[glied]));
        // White from where it stands out more than black (4.5:1 either side).
        haelfte.classList.toggle('dunkel', Anteil(p[glied]) > 0.8);
        zelle.append(haelfte);
      }
      zeile.append(zelle);
    }
    karte.append(zeile);
  }
  Aufgabentabelle_fuellen(paare, 'schwer');
}

let Aufgaben_bisher = [];
function Aufgabentabelle_fuellen(paare, ordnung) {
  Aufgaben_bisher = paare;
  const reihe = [...paare].filter((p) => p.klein[0] + p.gross[0] > 0);
  const sortieren = {
    schwer: (x, y) => Schwere(y) - Schwere(x) || (y.klein[1] + y.gross[1]) - (x.klein[1] + x.gross[1]),
    paar: (x, y) => x.a - y.a || x.b - y.b,
    klein: (x, y) => Anteil(y.klein) - Anteil(x.klein),
    gross: (x, y) => Anteil(y.gross) - Anteil(x.gross),
  };
  reihe.sort(sortieren[ordnung]);
  for (const knopf of document.querySelectorAll('#Aufgaben th[data-ordnung]')) {
    knopf.setAttribute('aria-sort', knopf.dataset.ordnung === ordnung ? (ordnung === 'paar' ? 'ascending' : 'descending') : 'none');
  }
  $('Aufgaben').tBodies[0].replaceChildren(...reihe.map((p) => E('tr', {},
    E('th', { scope: 'row' }, Paar(p)),
    ...['klein', 'gross'].flatMap((g) => [E('td', {}, String(p[g][0])), E('td', {}, String(p[g][1])), E('td', {}, Prozent(p[g][1], p[g][0]))]))));
}

function Kinder_zeigen(kinder) {
  const name = Namen(kinder);
  $('Kinder').replaceChildren(...kinder.filter((k) => k.versuche).map((k) => {
    const teil = E('section', { className: 'Kind' }, E('h3', {}, name(k)));
    if (!k.fehler.length) {
      // An attempt without an answer: opened and left, or a teacher's look.
      teil.append(E('p', {}, k.antworten ? 'Keine falsche Antwort.' : 'Noch keine Antwort.'));
      return teil;
    }
    teil.append(E('table', {},
      E('caption', {}, `Falsche Antworten von ${name(k)}: ${k.fehler.length}`),
      E('thead', {}, E('tr', {}, ...['Aufgabe', 'getippt', 'richtig', 'Art'].map((t) => E('th', { scope: 'col' }, t)))),
      E('tbody', {}, ...k.fehler.map((f) => E('tr', {},
        E('td', {}, `${f.aufgabe} (${f.glied === 'gross' ? 'große' : 'kleine'} Aufgabe)`),
        E('td', {}, f.getippt === '' ? '(leer)' : f.getippt),
        E('td', {}, String(f.richtig)),
        E('td', {}, f.art))))));
    return teil;
  }));
}

// The class table's kinds of mistake, as its last columns.
$('Klasse').tHead.rows[0].append(...ARTEN.map((art) => E('th', { scope: 'col' }, art)));
for (const knopf of document.querySelectorAll('#Aufgaben th[data-ordnung] button')) {
  knopf.addEventListener('click', () => Aufgabentabelle_fuellen(Aufgaben_bisher, knopf.parentElement.dataset.ordnung));
}
$('Schwerste').addEventListener('click', () => Aufgabentabelle_fuellen(Aufgaben_bisher, 'schwer'));

$('Dateien').addEventListener('change', () => {
  Laden([...$('Dateien').files]);
  $('Dateien').value = '';
});
$('Leeren').addEventListener('click', () => {
  Gelesen.clear();
  $('Ergebnis').hidden = true;
  $('Meldungen').replaceChildren();
});
$('Drucken').addEventListener('click', () => print());
// Dropped anywhere on the page.
addEventListener('dragover', (ziehen) => {
  ziehen.preventDefault();
  document.body.classList.add('ziehen');
});
addEventListener('dragleave', (ziehen) => { if (!ziehen.relatedTarget) document.body.classList.remove('ziehen'); });
addEventListener('drop', (ablegen) => {
  ablegen.preventDefault();
  document.body.classList.remove('ziehen');
  Laden([...ablegen.dataTransfer.files]);
});
document.body.dataset.bereit = '';
