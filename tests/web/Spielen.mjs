// A child playing the learning package in the platform (Lernplattform.mjs),
// in Debian's chromium: the package opened in the player's frame or in a
// window of its own, answers given and noted, the page hidden and left, and
// what the platform heard and stored, read as a stricter platform would.
// A browser context is one device: what the package keeps on the device
// lasts as long as the context.
import assert from 'node:assert/strict';
import { Chromium_seite } from './Motoren.mjs';
import { Id } from './Pruefstand.mjs';
import { Warten, Zustand, Bereit, Loesung, Antworten, Richtig } from './Gang.mjs';
import { Paketordner } from './Lernplattform.mjs';

// The player with the package in its frame, ready; the errors the pages
// report and the requests the package made outside its folder.
export async function Im_Rahmen(kontext, plattform, abfrage = 'modus=rahmen') {
  const spieler = await kontext.newPage();
  const fehler = [];
  const fremd = [];
  kontext.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  kontext.on('weberror', (f) => fehler.push(String(f.error())));
  kontext.on('request', (r) => {
    const adresse = r.url();
    if (r.frame()?.url().includes(Paketordner) && !adresse.startsWith(`${plattform.adresse.slice(0, -1)}${Paketordner}`) &&
        !adresse.startsWith('data:')) fremd.push(adresse);
  });
  await spieler.goto(plattform.spieler(abfrage));
  const sco = await Paket(spieler);
  return { spieler, sco, fehler, fremd };
}

// Until the package is done with the platform: no commit on its way, which
// would hold the page, and drop what a child types meanwhile.
export const Still = (seite) => Warten(seite, 'the commit done', () => !('sendet' in document.documentElement.dataset));

// The package in the player's frame, ready, its first commit done, as the
// walk drives it.
export async function Paket(spieler) {
  await spieler.waitForSelector('#sco');
  const sco = await Chromium_seite(spieler).rahmen('sco');
  await Bereit(sco);
  await Still(sco);
  return sco;
}

// The package in a new window, ready; `abfrage` for the player.
export async function Im_Fenster(kontext, plattform, abfrage = 'modus=fenster') {
  const spieler = await kontext.newPage();
  await spieler.goto(plattform.spieler(abfrage));
  const [neu] = await Promise.all([kontext.waitForEvent('page'), spieler.click('#oeffnen')]);
  const fenster = Chromium_seite(neu);
  await Bereit(fenster);
  await Still(fenster);
  return { spieler, fenster };
}
// The player's address for a session of an attempt, flat JSON as
// Lernplattform.mjs takes it.
export const Mit_Versuch = (plattform, versuch, abfrage = 'modus=fenster') => `${abfrage}&versuch=${plattform.versuch_geben(versuch)}`;

// What the device keeps for the platform's pages (IndexedDB), read and
// written from the player's page: { name: { zeit, daten } }; with `neu`
// one record { name, wert } written first.
const Ablage = (spieler, neu = null) => spieler.evaluate((neu) => new Promise((fertig, fehler) => {
  const anfrage = indexedDB.open('morvelin', 1);
  anfrage.onupgradeneeded = () => anfrage.result.createObjectStore('versuche');
  anfrage.onerror = () => fehler(anfrage.error);
  anfrage.onsuccess = () => {
    const versuche = anfrage.result.transaction('versuche', 'readwrite').objectStore('versuche');
    if (neu) versuche.put(neu.wert, neu.name);
    const alle = {};
    versuche.openCursor().onsuccess = ({ target: { result: zeiger } }) => {
      if (!zeiger) return fertig(alle);
      alle[zeiger.key] = zeiger.value;
      zeiger.continue();
    };
  };
}), neu);
export const Behalten = (spieler) => Ablage(spieler);
export const Behalten_setzen = (spieler, name, wert) => Ablage(spieler, { name, wert });
// Until what the device keeps satisfies `pruefen`.
export const Behalten_abwarten = (spieler, was, pruefen) =>
  Warten({ js: async () => pruefen(await Behalten(spieler)) }, was);

// What the package has called, as the player noted it, and what the
// run-time holds.
export const Aufrufe = (spieler) => spieler.evaluate(() => window.Aufrufe);
export const Gespeichert = (spieler) => spieler.evaluate(() => window.Gespeichert());
export const Gesetzt = (aufrufe, element) => aufrufe.filter((a) => a.name === 'LMSSetValue' && a.argumente[0] === element)
  .map((a) => a.argumente[1]);
// The calls as a list of words: LMSCommit, cmi.core.exit=suspend …
export const Folge = (aufrufe) => aufrufe.filter((a) => a.name !== 'LMSGetLastError' && a.name !== 'LMSGetValue')
  .map((a) => (a.name === 'LMSSetValue' ? `${a.argumente[0]}=${a.argumente[1]}` : a.name));

// Until the package has made `anzahl` commits in all.
export const Commits_abwarten = (spieler, anzahl) => spieler.waitForFunction(
  (n) => window.Aufrufe.filter((a) => a.name === 'LMSCommit').length >= n, anzahl, { timeout: 20000 });
export const Commits = async (spieler) => (await Aufrufe(spieler)).filter((a) => a.name === 'LMSCommit').length;

// The next time the package asks whether the platform answers, and how
// that ended: its request, finished or failed.
export const Naechste_Frage = (kontext) => new Promise((fertig) => {
  const ende = (anfrage) => {
    if (!anfrage.url().includes('?erreichbar=')) return;
    kontext.off('requestfinished', ende);
    kontext.off('requestfailed', ende);
    fertig(anfrage);
  };
  kontext.on('requestfinished', ende);
  kontext.on('requestfailed', ende);
});

// Start or Weiter, by a click: the problem screen.
export async function Weiter(seite) {
  await seite.klicken(Id.BtStart);
  await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
}

// Right answers up to a count (on a reward, its commit done, Weiter, after
// `bei_belohnung`), a wrong one before every fifth; from a reward screen,
// Weiter first. Each answer given is noted in `gegeben` as { minuend,
// subtrahend, text }.
export async function Ueben(seite, bis, gegeben = [], bei_belohnung = async () => {}) {
  const { start, sichtbar } = await Zustand(seite);
  if (start === 'Weiter' && sichtbar.includes(Id.BtStart)) await Weiter(seite);
  const Geben = async (text) => {
    const { lb3, lb5 } = await Zustand(seite);
    gegeben.push({ minuend: lb3, subtrahend: lb5, text });
    await Antworten(seite, text);
  };
  for (let richtig = Number((await Zustand(seite)).edit2) + 1; richtig <= bis; richtig++) {
    if (richtig % 5 === 0) await Geben(String((await Loesung(seite)) + 1));
    await Geben(String(await Loesung(seite)));
    if (richtig % 10 === 0) {
      await Still(seite);
      await bei_belohnung(richtig);
    }
    if (richtig % 10 === 0 && richtig < bis) await Weiter(seite);
  }
  return gegeben;
}
export { Richtig };

// The package's page hidden (a tablet put away, another app), as the
// browser tells it; done when the package has asked whether the platform
// answers, and where it does, committed.
export async function Verstecken(spieler, fenster, kontext, { antwortet = true } = {}) {
  const vorher = await Commits(spieler);
  const frage = Naechste_Frage(kontext);
  await fenster.js(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await frage;
  if (antwortet) await Commits_abwarten(spieler, vorher + 1);
}

// The package's window closed; done when the platform has heard LMSFinish.
export async function Schliessen(spieler, fenster) {
  await fenster.roh.close({ runBeforeUnload: true });
  await spieler.waitForFunction(() => window.Aufrufe.some((a) => a.name === 'LMSFinish'), null, { timeout: 10000 });
}

// Leaves the package's page as a child does: hidden, then closed.
export async function Verlassen(spieler, fenster, kontext, optionen) {
  await Verstecken(spieler, fenster, kontext, optionen);
  await Schliessen(spieler, fenster);
}

const SITZUNGSZEIT = /^\d{2,4}:\d{2}:\d{2}(\.\d{1,2})?$/;
export { SITZUNGSZEIT };

// What a stricter platform holds against the calls: none after LMSFinish,
// LMSFinish and LMSInitialize once, no error code but where a commit found
// no platform, suspend data within 4096 characters, the learner's name
// never read (the login is, for the device's copy).
export function Streng(aufrufe, { commits_scheitern = false } = {}) {
  const ende = aufrufe.findIndex((a) => a.name === 'LMSFinish');
  if (ende >= 0) assert.deepEqual(aufrufe.slice(ende + 1).map((a) => a.name), [], 'calls after LMSFinish');
  assert.equal(aufrufe.filter((a) => a.name === 'LMSInitialize').length, 1);
  assert.ok(aufrufe.filter((a) => a.name === 'LMSFinish').length <= 1);
  const fehler = aufrufe.filter((a) => a.name !== 'LMSGetLastError' && a.fehler !== '0' &&
    !(commits_scheitern && ['LMSCommit', 'LMSFinish'].includes(a.name)));
  assert.deepEqual(fehler, []);
  for (const a of aufrufe) {
    if (a.name === 'LMSSetValue' && a.argumente[0] === 'cmi.suspend_data') assert.ok(a.argumente[1].length <= 4096);
    if (a.name === 'LMSSetValue' && a.argumente[0] === 'cmi.core.session_time') assert.match(a.argumente[1], SITZUNGSZEIT);
  }
  assert.ok(!aufrufe.some((a) => a.name === 'LMSGetValue' && a.argumente[0] === 'cmi.core.student_name'), 'the child\'s name read');
}

const ID = /^aufgabe_(\d{1,2})_minus_(\d{1,2})_(klein|gross)_(\d+)$/;
export { ID };

// The platform holds each answer given, once, at its own index (the first
// `ab` on), and nothing beyond them: its problem, what was typed, its
// result, its number in its series going on from the answer before (1 after
// the end or the stop of a series).
export function Wie_gegeben(plattform, gegeben, { ab = 0 } = {}) {
  const gespeichert = plattform.interaktionen();
  assert.equal(gespeichert.length, ab + gegeben.length, `${gespeichert.length} stored, ${ab + gegeben.length} given`);
  for (const [n, { minuend, subtrahend, text }] of gegeben.entries()) {
    const i = gespeichert[ab + n];
    assert.ok(i, `nothing at index ${ab + n}`);
    const [, m, s] = i.id.match(ID) ?? [];
    assert.deepEqual([Number(m), Number(s), i.student_response, i.result],
      [minuend, subtrahend, text, Number(text) === minuend - subtrahend ? 'correct' : 'wrong'], `index ${ab + n}: ${i.id}`);
  }
}
