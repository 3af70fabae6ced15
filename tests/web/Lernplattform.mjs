// A learning platform's side for the learning package, set as Moodle's
// behaves: the package unzipped and served from a folder as Moodle serves
// an upload's content (.wasm as application/octet-stream, a type it does
// not know); a player page whose API is scorm-again's SCORM 1.2 run-time
// (Scorm12API), which shows the package in a frame or opens it in a new
// window; and the platform's end, which stores each element as a commit
// brings it and hands a later session the attempt it holds.
//
// Where Moodle's run-time differs from scorm-again's, the player does as
// Moodle's does:
// - a commit sends only the elements whose values changed since the
//   run-time last sent them, and counts them as sent as soon as it builds
//   the request, before any answer: the values of a lost commit are not
//   sent again in the session;
// - a commit is a synchronous request; one that fails (offline, a cut
//   line) goes again as a beacon and says "true", as does every commit of a
//   hidden page, whether the beacon arrives or not; an answer other than
//   "true" (an HTTP error, the login page) says "false", error 101;
// - a status still "not attempted" becomes "completed" at LMSFinish;
// - a later session gets what the platform stored: its entry "ab-initio"
//   for an attempt with nothing stored, "resume" after the exit "suspend";
//   cmi.interactions._count is the number of indices stored, and an index
//   up to it can be written, also one the platform does not hold.
// The player notes every call the package makes, with its result, the error
// code after it and, for a commit, when it began and ended.
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { mkdtemp, readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Server } from './Pruefstand.mjs';

export const Lernpaket = process.env.MORVELIN_LERNPAKET || path.resolve('build/morvelin-scorm.zip');
export const Paketordner = '/pluginfile.php/12/mod_scorm/content/3/';

// The zip unzipped into a new folder.
export async function Entpacken() {
  const ordner = await mkdtemp(path.join(tmpdir(), 'morvelin-lernpaket-'));
  execFileSync('/usr/bin/python3', ['-m', 'zipfile', '-e', Lernpaket, ordner]);
  return ordner;
}

const Laufzeit = await readFile(createRequire(import.meta.url).resolve('scorm-again/scorm12/min'));

// The player: ?modus=rahmen shows the package in a frame of the given size
// (breite, hoehe), below a heading of `oben` pixels where given,
// ?modus=fenster opens it in a new window from a button; ?knopf=1 floats a
// button over the screen's left edge as Moodle does on a phone; ?versuch=
// hands it an attempt the platform was given (versuch_geben), the
// run-time's elements as flat JSON (cmi.core.entry …; the learner kind1
// where it names none). Each call of the API is noted in
// window.Aufrufe as { name, argumente, ergebnis, fehler, von, bis };
// window.Flach() gives what the run-time holds, flat.
const Spieler = `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1"><title>Lernpaket</title><link rel="icon" href="data:,">
<script src="/scorm12.min.js"></script>
<script src="/spieler.js" defer></script>
<style>body { font: 15px sans-serif; margin: 12px; } h1 { font-size: 20px; line-height: 24px; margin: 0 0 8px; }</style>
</head><body><h1>Lernpaket: Morvelin – Subtrahieren bis 20</h1>
<button id="oeffnen" type="button">Lernpaket öffnen</button></body></html>`;
const Spielerskript = `
window.Aufrufe = [];
// scorm-again's own commits go where the platform ignores them.
window.API = new Scorm12API({ autocommit: false, lmsCommitUrl: '/scorm-again', logLevel: 5, autoCompleteLessonStatus: true });
const suche = new URLSearchParams(location.search);
// The attempt the platform hands this session, fetched from it.
const Versuch_holen = (nummer) => {
  const anfrage = new XMLHttpRequest();
  anfrage.open('GET', '/versuch/' + nummer, false);
  anfrage.send();
  return JSON.parse(anfrage.responseText);
};
const geladen = { 'cmi.core.student_id': 'kind1', ...(suche.get('versuch') ? Versuch_holen(suche.get('versuch')) : {}) };
API.loadFromFlattenedJSON(geladen);
const echt = {};
for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',
  'LMSGetErrorString', 'LMSGetDiagnostic']) echt[name] = API[name].bind(API);

// Moodle's commit: what changed since it was last sent (what the attempt
// held at the start counts as sent), by a synchronous request, a beacon
// where that fails or the page is hidden.
const gesendet = new Map(Object.keys(API.getFlattenedCMI()).map((element) => [element, String(geladen[element] ?? '')]));
const SCHREIBBAR = /^cmi\\.(core\\.(lesson_location|lesson_status|score\\.(raw|min|max)|exit|session_time)|suspend_data|comments|objectives\\.\\d+\\.(id|status|score\\.(raw|min|max))|interactions\\.\\d+\\.(id|type|time|weighting|student_response|result|latency|objectives\\.\\d+\\.id|correct_responses\\.\\d+\\.pattern))$/;
const Paketdokument = () => document.getElementById('sco')?.contentDocument ?? window.sco?.document ?? document;
function Senden(ende) {
  const werte = {};
  for (const [element, wert] of Object.entries(API.getFlattenedCMI())) {
    if (!SCHREIBBAR.test(element) || gesendet.get(element) === String(wert)) continue;
    werte[element] = String(wert);
    gesendet.set(element, String(wert));
  }
  const inhalt = JSON.stringify({ werte, ende });
  const Beacon = () => (navigator.sendBeacon('/commit?beacon=1', inhalt) ? 'true\\n0' : 'false\\n101');
  let erwiderung;
  if (Paketdokument().visibilityState === 'hidden') erwiderung = Beacon();
  else {
    const anfrage = new XMLHttpRequest();
    anfrage.open('POST', '/commit', false);
    try {
      anfrage.send(inhalt);
      erwiderung = anfrage.status === 200 ? anfrage.responseText : String(anfrage.status);
    } catch {
      erwiderung = Beacon();
    }
  }
  return erwiderung.split('\\n')[0] === 'true';
}
let nach_commit = null; // the error code a commit left, until the next call
const Zeit = () => performance.timeOrigin + performance.now();
API.LMSCommit = (parameter) => {
  if (parameter !== '' || !API.isInitialized()) return echt.LMSCommit(parameter);
  const ja = Senden(false);
  nach_commit = ja ? '0' : '101';
  return ja ? 'true' : 'false';
};
API.LMSFinish = (parameter) => {
  const ergebnis = echt.LMSFinish(parameter);
  if (String(ergebnis) !== 'true') return ergebnis;
  const ja = Senden(true);
  nach_commit = ja ? '0' : '101';
  return ja ? 'true' : 'false';
};
const eigen = { LMSCommit: API.LMSCommit, LMSFinish: API.LMSFinish };
for (const name of Object.keys(echt)) {
  const rufen = eigen[name] ?? echt[name];
  API[name] = (...argumente) => {
    if (name !== 'LMSGetLastError') nach_commit = null;
    const von = Zeit();
    const ergebnis = name === 'LMSGetLastError' && nach_commit !== null ? nach_commit : rufen(...argumente);
    const bis = Zeit();
    Aufrufe.push({ name, argumente, ergebnis: String(ergebnis), fehler: String(nach_commit ?? echt.LMSGetLastError()), von, bis });
    return ergebnis;
  };
}
// What the run-time holds, for the test, past the notes.
window.Gespeichert = () => JSON.parse(JSON.stringify(API.cmi));
window.Flach = () => API.getFlattenedCMI();
const adresse = '${Paketordner}index.html';
if (suche.get('modus') === 'rahmen') {
  document.getElementById('oeffnen').hidden = true;
  const rahmen = Object.assign(document.createElement('iframe'), { id: 'sco', src: adresse, title: 'Lernpaket' });
  rahmen.style.width = (suche.get('breite') || 900) + 'px';
  rahmen.style.height = (suche.get('hoehe') || 520) + 'px';
  rahmen.style.border = '0';
  rahmen.style.display = 'block';
  // What a platform's page shows above its frame.
  if (suche.get('oben')) document.body.append(Object.assign(document.createElement('div'), { id: 'kopf', style: 'height: ' + suche.get('oben') + 'px' }));
  document.body.append(rahmen);
}
// The button Moodle 4.5 and 5.0 float over a phone's screen for the course
// index: at its left edge, 41 x 56 pixels, its foot 102 above the screen's.
if (suche.get('knopf')) {
  const knopf = Object.assign(document.createElement('button'), { id: 'kursindex', textContent: '≡' });
  knopf.style.cssText = 'position: fixed; left: 0; bottom: 102px; width: 41px; height: 56px; padding: 0; z-index: 10';
  document.body.append(knopf);
}
document.getElementById('oeffnen').addEventListener('click', () => { window.sco = open(adresse, 'sco'); });
`;

const Interaktion = /^cmi\.interactions\.(\d+)\.(.+)$/;

// The platform: the player, the run-time and the package. It holds one
// attempt at a time, element by element as commits brought them
// (`gespeichert`), and notes each commit as it arrived ({ werte, beacon,
// ende, gespeichert }). What goes wrong, from now on (`stoerung`):
// - 'fehler': every commit answered with an error page (a platform at its
//   limit; Moodle's answer where two learners reach a new index at once);
// - 'anmeldung': every request of the package's and every commit led to the
//   login page (the platform's session ended);
// - 'zu': every connection of the package's closed (a line cut beyond the
//   browser, which still thinks itself online);
// - 'beacon_weg': the beacons never arrive.
// `halten()` holds every commit until `freigeben()`; `angekommen()` resolves
// when the next commit has arrived.
export async function Plattform(ordner) {
  const plattform = { commits: [], gespeichert: {}, stoerung: null };
  let gehalten = null;
  let ankunft = [];
  const versuche = [];
  const Stoerung = async (anfrage, erwiderung, pfad) => {
    const paket = pfad.startsWith(Paketordner);
    if (plattform.stoerung === 'zu' && (paket || pfad === '/commit')) {
      anfrage.socket.destroy();
      return true;
    }
    if (plattform.stoerung === 'anmeldung' && (paket || pfad === '/commit')) {
      erwiderung.writeHead(303, { Location: '/login/index.php' });
      erwiderung.end();
      return true;
    }
    if (pfad === '/login/index.php') {
      erwiderung.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      erwiderung.end('<!DOCTYPE html><title>Anmelden</title><form>Anmeldename</form>');
      return true;
    }
    if (pfad.startsWith('/versuch/')) {
      erwiderung.writeHead(200, { 'Content-Type': 'application/json' });
      erwiderung.end(JSON.stringify(versuche[Number(pfad.slice('/versuch/'.length))] ?? {}));
      return true;
    }
    if (pfad !== '/commit' || anfrage.method !== 'POST') return false;
    let inhalt = '';
    for await (const stueck of anfrage) inhalt += stueck;
    const beacon = new URL(anfrage.url, 'http://x').searchParams.has('beacon');
    for (const fertig of ankunft) fertig();
    ankunft = [];
    if (gehalten) await gehalten.frei;
    const { werte, ende } = JSON.parse(inhalt);
    const gespeichert = !(plattform.stoerung === 'fehler' || (beacon && plattform.stoerung === 'beacon_weg'));
    plattform.commits.push({ werte, beacon, ende, gespeichert });
    if (plattform.stoerung === 'fehler') {
      erwiderung.writeHead(404, { 'Content-Type': 'text/html; charset=utf-8' });
      erwiderung.end('<!DOCTYPE html><title>Fehler</title>');
      return true;
    }
    if (gespeichert) Object.assign(plattform.gespeichert, werte);
    erwiderung.writeHead(200, { 'Content-Type': 'text/plain; charset=utf-8' });
    erwiderung.end('true\n0');
    return true;
  };
  const server = await Server(ordner, {
    '/mod/scorm/player.php': Buffer.from(Spieler),
    '/spieler.js': Buffer.from(Spielerskript),
    '/scorm12.min.js': Laufzeit,
  }, {
    praefix: Paketordner,
    arten: { '.wasm': 'application/octet-stream', '.php': 'text/html; charset=utf-8' },
    posten: { '/scorm-again': () => ({ result: true, errorCode: 0 }) },
    vorab: Stoerung,
  });
  return Object.assign(plattform, server, {
    spieler: (abfrage) => `${server.adresse}mod/scorm/player.php?${abfrage}`,
    halten() {
      let frei;
      gehalten = { frei: new Promise((f) => { frei = f; }) };
      gehalten.freigeben = frei;
    },
    freigeben() {
      gehalten?.freigeben();
      gehalten = null;
    },
    angekommen: () => new Promise((fertig) => ankunft.push(fertig)),
    // An attempt for a session to come, by its number for ?versuch=.
    versuch_geben: (versuch) => versuche.push(versuch) - 1,
    // A new attempt, with nothing stored; what the platform holds, and what
    // it notes, as new.
    zuruecksetzen() {
      Object.assign(plattform, { commits: [], gespeichert: {}, stoerung: null });
      plattform.freigeben();
    },
    // The answers stored, by index: { id, student_response, result, … }.
    interaktionen() {
      const nach_index = [];
      for (const [element, wert] of Object.entries(plattform.gespeichert)) {
        const [, i, feld] = element.match(Interaktion) ?? [];
        if (i !== undefined) (nach_index[Number(i)] ??= {})[feld] = wert;
      }
      return nach_index;
    },
    // The attempt as the platform hands it to a later session: what it
    // stored, its entry, and its interactions as Moodle's run-time counts
    // them. Of the indices up to that count, one the platform does not hold
    // is there for the package to write, as in Moodle's (a placeholder here,
    // which scorm-again needs, never sent unless written); those above it
    // cannot be written until the count reaches them.
    naechster_versuch(weitere = {}) {
      const versuch = {};
      const indices = new Set();
      for (const [element, wert] of Object.entries(plattform.gespeichert)) {
        const treffer = element.match(Interaktion);
        if (treffer) indices.add(Number(treffer[1]));
        else if (element !== 'cmi.core.session_time') versuch[element] = wert;
      }
      const zaehler = indices.size;
      for (let i = 0; i < zaehler; i++) {
        if (!indices.has(i)) versuch[`cmi.interactions.${i}.id`] = `luecke_${i}`;
      }
      for (const [element, wert] of Object.entries(plattform.gespeichert)) {
        const treffer = element.match(Interaktion);
        if (treffer && Number(treffer[1]) < zaehler) versuch[element] = wert;
      }
      const status = plattform.gespeichert['cmi.core.lesson_status'] ?? '';
      versuch['cmi.core.entry'] = status === '' ? 'ab-initio' : plattform.gespeichert['cmi.core.exit'] === 'suspend' ? 'resume' : '';
      delete versuch['cmi.core.exit'];
      return { ...versuch, ...weitere };
    },
  });
}
