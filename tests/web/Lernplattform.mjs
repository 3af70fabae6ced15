// A learning platform's side for the learning package: the package unzipped
// and served from a folder as Moodle serves an upload's content, .wasm as
// application/octet-stream as Moodle sends a type it does not know; a player
// page whose API is scorm-again's SCORM 1.2 run-time (Scorm12API), set as
// Moodle's run-time behaves (a status still "not attempted" becomes
// "completed" at LMSFinish), which shows the package in a frame or opens it
// in a new window, and hands it an attempt as a platform does for a later
// visit (its mode, entry, status, score, suspend data and interactions); and
// the platform's end of every commit. The player notes every call the
// package makes, with its result and the error code the run-time gives
// after it.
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
// button over the screen's left edge as Moodle does on a phone; ?versuch= hands it
// an attempt, the run-time's elements as flat JSON (cmi.core.entry …). Each
// call of the API is noted in window.Aufrufe as { name, argumente, ergebnis,
// fehler }; window.Flach() gives what the run-time holds, flat.
const Spieler = `<!DOCTYPE html>
<html lang="de"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width, initial-scale=1"><title>Lernpaket</title><link rel="icon" href="data:,">
<script src="/scorm12.min.js"></script>
<script src="/spieler.js" defer></script>
<style>body { font: 15px sans-serif; margin: 12px; } h1 { font-size: 20px; line-height: 24px; margin: 0 0 8px; }</style>
</head><body><h1>Lernpaket: Morvelin – Subtrahieren bis 20</h1>
<button id="oeffnen" type="button">Lernpaket öffnen</button></body></html>`;
const Spielerskript = `
window.Aufrufe = [];
window.API = new Scorm12API({ autocommit: false, lmsCommitUrl: '/commit', logLevel: 5, autoCompleteLessonStatus: true });
const suche = new URLSearchParams(location.search);
if (suche.get('versuch')) API.loadFromFlattenedJSON(JSON.parse(suche.get('versuch')));
const echt = {};
for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',
  'LMSGetErrorString', 'LMSGetDiagnostic']) {
  echt[name] = API[name].bind(API);
  API[name] = (...argumente) => {
    const ergebnis = echt[name](...argumente);
    Aufrufe.push({ name, argumente, ergebnis: String(ergebnis), fehler: String(echt.LMSGetLastError()) });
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

// The platform: the player, the run-time and the package; `commits` holds
// what each commit sent.
export async function Plattform(ordner) {
  const commits = [];
  const server = await Server(ordner, {
    '/mod/scorm/player.php': Buffer.from(Spieler),
    '/spieler.js': Buffer.from(Spielerskript),
    '/scorm12.min.js': Laufzeit,
  }, {
    praefix: Paketordner,
    arten: { '.wasm': 'application/octet-stream', '.php': 'text/html; charset=utf-8' },
    posten: { '/commit': (inhalt) => { commits.push(JSON.parse(inhalt)); return { result: true, errorCode: 0 }; } },
  });
  return { ...server, commits, spieler: (abfrage) => `${server.adresse}mod/scorm/player.php?${abfrage}` };
}
