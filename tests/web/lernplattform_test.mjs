// The learning package as a learning platform plays it (Lernplattform.mjs:
// scorm-again's SCORM 1.2 run-time as the player's API, set as Moodle's
// behaves), in Debian's chromium, while the network and the platform
// answer: a whole series and what the platform stored of it, the order of
// its last commits, a Stop and a new series, leaving before Start and in
// the middle, a later session that takes the series up again, review and
// browse, the objectives, the package in a frame and in a new window, and
// with no platform at all. Besides what the run-time checks, what a stricter
// platform would (Spielen.mjs: Streng). The manifest against the SCORM 1.2
// schemas, and the zip's files and the manifest's list the same. What
// happens when they do not answer: ausfall_test.mjs.
import { test, before, beforeEach, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile, readdir } from 'node:fs/promises';
import path from 'node:path';
import { Chromium, Chromium_seite } from './Motoren.mjs';
import { Id } from './Pruefstand.mjs';
import { Warten, Zustand, Bereit, Antworten, Richtig } from './Gang.mjs';
import { Entpacken, Plattform, Paketordner } from './Lernplattform.mjs';
import { Gegen_Schemata } from './Schemata.mjs';
import { Im_Rahmen, Paket, Im_Fenster, Mit_Versuch, Behalten, Aufrufe, Gespeichert, Gesetzt, Folge, Commits_abwarten, Weiter, Ueben,
  Verlassen, Schliessen, Streng, SITZUNGSZEIT, ID, Wie_gegeben } from './Spielen.mjs';

let ordner;
let browser;
let plattform;
before(async () => {
  ordner = await Entpacken();
  browser = await Chromium();
  plattform = await Plattform(ordner);
});
beforeEach(() => plattform.zuruecksetzen());
after(async () => {
  await browser?.close();
  await plattform?.schliessen();
});

// The objectives as the interactions give them: for each member of a pair,
// the per cent of its problems answered right at the first try, a problem
// being the answers from one right answer (or the start) to the next.
function Ziele_gezaehlt(interaktionen) {
  const zaehler = { klein: [0, 0], gross: [0, 0] };
  let neu = true;
  for (const i of interaktionen) {
    const [, , , glied, nummer] = i.id.match(ID);
    if (nummer === '1') neu = true; // a new series
    if (neu) {
      zaehler[glied][0]++;
      if (i.result === 'correct') zaehler[glied][1]++;
    }
    neu = i.result === 'correct';
  }
  return Object.fromEntries(Object.entries(zaehler).map(([g, [n, r]]) => [g, String(Math.round((100 * r) / n))]));
}
// The objectives the platform stored.
const Ziele = (gespeichert) => Object.fromEntries([0, 1].map((i) => [gespeichert[`cmi.objectives.${i}.id`],
  gespeichert[`cmi.objectives.${i}.score.raw`]]).map(([id, wert]) => [id === 'kleine_aufgaben' ? 'klein' : id === 'grosse_aufgaben' ? 'gross' : id, wert]));

test('a whole series with wrong answers: completed, score 100, every answer an interaction, the objectives, a commit at each reward', async (t) => {
  const kontext = await browser.newContext();
  try {
    const { spieler, sco, fehler, fremd } = await Im_Rahmen(kontext, plattform);
    await Weiter(sco);
    const gegeben = await Ueben(sco, 50);
    // Once the page was ready, at every reward and twice at the fiftieth right answer.
    await Commits_abwarten(spieler, 7);
    const aufrufe = await Aufrufe(spieler);
    Streng(aufrufe);
    const g = plattform.gespeichert;
    assert.deepEqual([g['cmi.core.lesson_status'], g['cmi.core.score.raw'], g['cmi.core.score.min'], g['cmi.core.score.max']],
      ['completed', '100', '0', '100']);
    assert.deepEqual(Gesetzt(aufrufe, 'cmi.core.lesson_status'), ['incomplete', 'completed']);
    // The score as the best series grows, 2 a right answer.
    assert.deepEqual(Gesetzt(aufrufe, 'cmi.core.score.raw').map(Number), Array.from({ length: 50 }, (_, i) => 2 * (i + 1)));
    Wie_gegeben(plattform, gegeben);
    const interaktionen = plattform.interaktionen();
    for (const [n, i] of interaktionen.entries()) {
      const [, minuend, subtrahend, glied, nummer] = (i.id.match(ID) || [i.id]);
      assert.equal(Number(nummer), n + 1, i.id);
      // A wrong answer is to the problem its next right answer solves.
      assert.equal(glied, interaktionen.slice(n).find((k) => k.result === 'correct').id.match(ID)[3], i.id);
      assert.equal(i.type, 'numeric');
      assert.equal(i['correct_responses.0.pattern'], String(minuend - subtrahend));
      assert.match(i.time, /^\d{2}:\d{2}:\d{2}$/);
      assert.match(i.latency, SITZUNGSZEIT);
    }
    // Small problems and big partners alternate, a pair's members one after the other.
    const glieder = interaktionen.filter((i) => i.result === 'correct').map((i) => i.id.match(ID)[3]);
    assert.deepEqual(glieder, Array.from({ length: 50 }, (_, i) => (i % 2 ? 'gross' : 'klein')));
    assert.deepEqual(Ziele(g), Ziele_gezaehlt(interaktionen));
    assert.deepEqual([g['cmi.objectives.0.status'], g['cmi.objectives.1.status']], ['completed', 'completed']);
    assert.equal(aufrufe.filter((a) => a.name === 'LMSCommit').length, 7);
    assert.deepEqual([fehler, fremd], [[], []]);
    t.diagnostic(`the platform stored: status ${g['cmi.core.lesson_status']}, score ${g['cmi.core.score.raw']}, ` +
      `${interaktionen.length} interactions (${interaktionen.length - 50} wrong), objectives ${JSON.stringify(Ziele(g))}, ` +
      `${aufrufe.filter((a) => a.name === 'LMSCommit').length} commits`);
  } finally {
    await kontext.close();
  }
});

test('a whole series: the status completed and a commit first, then the score and a commit', async () => {
  const kontext = await browser.newContext();
  try {
    const { spieler, sco } = await Im_Rahmen(kontext, plattform);
    await Weiter(sco);
    await Ueben(sco, 50);
    await Commits_abwarten(spieler, 7);
    const folge = Folge(await Aufrufe(spieler));
    const fertig = folge.indexOf('cmi.core.lesson_status=completed');
    const ende = folge.slice(fertig);
    const erster = ende.indexOf('LMSCommit');
    assert.ok(erster > 0 && !ende.slice(0, erster).some((f) => f.startsWith('cmi.core.score.raw=')), ende.join(' '));
    const punkte = ende.indexOf('cmi.core.score.raw=100');
    assert.ok(punkte > erster && ende.indexOf('LMSCommit', punkte) > punkte, ende.join(' '));
    // What the platform received: the status with the score before, then the full score alone.
    const [vorletzter, letzter] = plattform.commits.slice(-2).map((c) => c.werte);
    assert.deepEqual([vorletzter['cmi.core.lesson_status'], vorletzter['cmi.core.score.raw'], letzter['cmi.core.lesson_status'],
      letzter['cmi.core.score.raw']], ['completed', '98', undefined, '100']);
  } finally {
    await kontext.close();
  }
});

test('a Stop and a new series keep the best score', async () => {
  const kontext = await browser.newContext();
  try {
    const { spieler, sco } = await Im_Rahmen(kontext, plattform);
    await Weiter(sco);
    const gegeben = await Ueben(sco, 12);
    await sco.klicken(Id.BtStop);
    await Weiter(sco);
    await Ueben(sco, 4, gegeben);
    Streng(await Aufrufe(spieler));
    const cmi = await Gespeichert(spieler);
    assert.deepEqual([cmi.core.score.raw, cmi.core.lesson_status], ['24', 'incomplete']);
    // The second series counts its answers from 1 again.
    assert.match(Object.values(cmi.interactions).at(-1).id, /_4$/);
    assert.equal(Object.values(cmi.interactions).length, gegeben.length);
  } finally {
    await kontext.close();
  }
});

test('a child who opens the package and leaves without Start: incomplete, never completed', async () => {
  const kontext = await browser.newContext();
  try {
    const { spieler, fenster } = await Im_Fenster(kontext, plattform);
    await Verlassen(spieler, fenster, kontext);
    const aufrufe = await Aufrufe(spieler);
    Streng(aufrufe);
    const folge = Folge(aufrufe);
    // Set before the first commit, which goes once the page is ready.
    const erster = folge.indexOf('LMSCommit');
    assert.ok(folge.indexOf('cmi.core.lesson_status=incomplete') < erster, folge.join(' '));
    assert.ok(folge.slice(0, erster).includes('cmi.core.exit=suspend'), folge.join(' '));
    const g = plattform.gespeichert;
    assert.deepEqual([g['cmi.core.lesson_status'], g['cmi.core.score.raw'], plattform.interaktionen().length], ['incomplete', undefined, 0]);
  } finally {
    await kontext.close();
  }
});

for (const status of ['completed', 'passed']) {
  test(`an attempt the platform holds as ${status} stays ${status}`, async () => {
    const kontext = await browser.newContext();
    try {
      const { spieler, fenster } = await Im_Fenster(kontext, plattform, Mit_Versuch(plattform, { 'cmi.core.lesson_status': status, 'cmi.core.score.raw': '100' }));
      await Weiter(fenster);
      await Ueben(fenster, 2);
      await Verlassen(spieler, fenster, kontext);
      const aufrufe = await Aufrufe(spieler);
      Streng(aufrufe);
      assert.deepEqual(Gesetzt(aufrufe, 'cmi.core.lesson_status'), []);
      assert.deepEqual([...new Set(Gesetzt(aufrufe, 'cmi.core.exit'))], ['']);
      assert.equal((await Gespeichert(spieler)).core.lesson_status, status);
    } finally {
      await kontext.close();
    }
  });
}

test('leaving in the middle: a commit when the page is hidden, LMSFinish as it goes, with its time and suspend', async () => {
  const kontext = await browser.newContext();
  try {
    const { spieler, fenster } = await Im_Fenster(kontext, plattform);
    await Weiter(fenster);
    const gegeben = await Ueben(fenster, 3);
    const vorher = (await Aufrufe(spieler)).length;
    await Verlassen(spieler, fenster, kontext);
    const aufrufe = await Aufrufe(spieler);
    Streng(aufrufe);
    const danach = Folge(aufrufe.slice(vorher));
    assert.ok(danach.indexOf('LMSCommit') >= 0 && danach.indexOf('LMSCommit') < danach.indexOf('LMSFinish'), danach.join(' '));
    assert.equal(danach.at(-1), 'LMSFinish');
    assert.ok(danach.includes('cmi.core.exit=suspend'), danach.join(' '));
    assert.match(danach.find((a) => a.startsWith('cmi.core.session_time=')), /=\d{2,4}:\d{2}:\d{2}/);
    // A hidden page's commits go as beacons, which the platform took here.
    assert.deepEqual(plattform.commits.slice(-2).map((c) => c.beacon), [true, true]);
    assert.equal(plattform.gespeichert['cmi.core.score.raw'], '6');
    Wie_gegeben(plattform, gegeben);
  } finally {
    await kontext.close();
  }
});

test('in a new window the package finds the platform through its opener', async () => {
  const kontext = await browser.newContext();
  try {
    const { spieler, fenster } = await Im_Fenster(kontext, plattform);
    await Weiter(fenster);
    await Ueben(fenster, 2);
    await Schliessen(spieler, fenster);
    Streng(await Aufrufe(spieler));
    assert.equal((await Gespeichert(spieler)).core.score.raw, '4');
  } finally {
    await kontext.close();
  }
});

// What the screen shows of the series, for two sessions to compare.
const Lage = (seite) => seite.js(() => ({
  aufgabe: `${document.getElementById('Lb3').textContent} - ${document.getElementById('Lb5').textContent}`,
  anzahl: document.getElementById('Edit2').value,
  start: document.getElementById('BtStart').hidden ? null : document.getElementById('BtStart').textContent,
  antwort: document.getElementById('Edit1').hidden ? null : document.getElementById('Edit1').value,
}));

// A first session up to a count, its last problem answered wrong once where
// `falsch`; then the next session the platform opens, on the same device
// or, in `anderes`, another.
async function Zwei_Sitzungen(kontext, bis, falsch, anderes = kontext) {
  const erste = await Im_Fenster(kontext, plattform);
  await Weiter(erste.fenster);
  const gegeben = await Ueben(erste.fenster, bis);
  if (falsch) {
    const { lb3, lb5 } = await Zustand(erste.fenster);
    gegeben.push({ minuend: lb3, subtrahend: lb5, text: String(lb3 - lb5 + 1) });
    await Antworten(erste.fenster, String(lb3 - lb5 + 1));
  }
  const verlassen = await Lage(erste.fenster);
  await Verlassen(erste.spieler, erste.fenster, kontext);
  Streng(await Aufrufe(erste.spieler));
  const versuch = plattform.naechster_versuch();
  const zweite = await Im_Fenster(anderes, plattform, Mit_Versuch(plattform, versuch));
  return { verlassen, versuch, zweite, gegeben };
}

for (const [name, anderes] of [['the same device', false], ['another device', true]]) {
  test(`a child who leaves at 17 of 50 finds 17 in the next session on ${name}, the same problem, the answers numbered on`, async () => {
    const kontext = await browser.newContext();
    const zweites = anderes ? await browser.newContext() : kontext;
    try {
      const { verlassen, versuch, zweite, gegeben } = await Zwei_Sitzungen(kontext, 17, true, zweites);
      assert.equal(versuch['cmi.core.entry'], 'resume');
      assert.ok(versuch['cmi.suspend_data'].length <= 4096);
      const { spieler, fenster } = zweite;
      assert.deepEqual(await Lage(fenster), { ...verlassen, antwort: '?' });
      assert.deepEqual([verlassen.anzahl, await fenster.js(() => document.activeElement.id)], ['17', 'Edit1']);
      await Ueben(fenster, 18, gegeben);
      assert.equal(await fenster.js(() => document.getElementById('Edit2').value), '18');
      await Ueben(fenster, 20, gegeben);
      await Verlassen(spieler, fenster, zweites);
      Streng(await Aufrufe(spieler));
      // The answers of both sessions, one list, numbered on from the first.
      Wie_gegeben(plattform, gegeben);
      const interaktionen = plattform.interaktionen();
      assert.deepEqual(interaktionen.map((i) => Number(i.id.match(ID)[4])), interaktionen.map((_, n) => n + 1));
      // The problem left with a wrong answer was no right answer at the first try.
      assert.deepEqual(Ziele(plattform.gespeichert), Ziele_gezaehlt(interaktionen));
      assert.deepEqual([plattform.gespeichert['cmi.core.lesson_status'], plattform.gespeichert['cmi.core.score.raw']], ['incomplete', '40']);
    } finally {
      await kontext.close();
      if (anderes) await zweites.close();
    }
  });
}

test('a child who leaves on the reward screen finds it in the next session, Weiter goes on from 10', async () => {
  const kontext = await browser.newContext();
  try {
    const { zweite } = await Zwei_Sitzungen(kontext, 10, false);
    const { fenster } = zweite;
    const lage = await Lage(fenster);
    assert.deepEqual([lage.start, lage.anzahl, lage.antwort], ['Weiter', '10', null]);
    await Weiter(fenster);
    assert.equal(await fenster.js(() => document.getElementById('Edit2').value), '10');
  } finally {
    await kontext.close();
  }
});

for (const [name, versuch] of [
  ['suspend data that cannot be read', { 'cmi.core.entry': 'resume', 'cmi.suspend_data': 'kaputt{' }],
  ['a series no flow can reach', { 'cmi.core.entry': 'resume',
    'cmi.suspend_data': JSON.stringify({ reihe: { bildnummer: 4, subtrahend: 9, anzahl: 3, belohnung: false, beantwortet: false }, nummer: 3, klein: [2, 2], gross: [1, 1] }) }],
  ['a series not resumed by the platform', { 'cmi.core.entry': '',
    'cmi.suspend_data': JSON.stringify({ reihe: { bildnummer: 4, subtrahend: 2, anzahl: 3, belohnung: false, beantwortet: false }, nummer: 3, klein: [2, 2], gross: [1, 1] }) }],
]) {
  test(`${name}: the start screen, no error`, async () => {
    const kontext = await browser.newContext();
    try {
      const { spieler, fenster } = await Im_Fenster(kontext, plattform, Mit_Versuch(plattform, { 'cmi.core.lesson_status': 'incomplete', ...versuch }));
      assert.deepEqual(await Lage(fenster), { aufgabe: 'Lb3 - Lb5', anzahl: '', start: 'Start', antwort: null });
      await Weiter(fenster);
      await Ueben(fenster, 1);
      Streng(await Aufrufe(spieler));
    } finally {
      await kontext.close();
    }
  });
}

// Review plays a finished attempt again, browse is a teacher's preview,
// which Moodle plays into the user's last attempt.
for (const [modus, eintritt, status, folge] of [
  ['review', 'resume', 'completed', ['LMSInitialize', 'LMSFinish']],
  ['browse', 'ab-initio', 'not attempted', ['LMSInitialize', 'cmi.core.lesson_status=browsed', 'LMSFinish']],
  ['browse', 'resume', 'incomplete', ['LMSInitialize', 'LMSFinish']],
]) {
  test(`in ${modus} mode of an attempt ${status} the package is the plain drill and writes only ${folge.slice(1, -1).join(' ') || 'nothing'}`, async () => {
    const kontext = await browser.newContext();
    try {
      const lage = JSON.stringify({ reihe: { bildnummer: 4, subtrahend: 2, anzahl: 3, belohnung: false, beantwortet: false }, nummer: 3, klein: [2, 2], gross: [1, 1] });
      const { spieler, fenster } = await Im_Fenster(kontext, plattform, Mit_Versuch(plattform, { 'cmi.core.lesson_mode': modus, 'cmi.core.entry': eintritt,
        'cmi.core.lesson_status': status, 'cmi.suspend_data': lage }));
      // The start screen, whatever an earlier session kept.
      assert.deepEqual((await Lage(fenster)).start, 'Start');
      await Weiter(fenster);
      await Ueben(fenster, 11);
      await Schliessen(spieler, fenster);
      const aufrufe = await Aufrufe(spieler);
      Streng(aufrufe);
      assert.deepEqual(Folge(aufrufe), folge);
      assert.equal(plattform.gespeichert['cmi.core.lesson_status'], folge.length > 2 ? 'browsed' : undefined);
      // Nothing kept on the device.
      assert.deepEqual(await Behalten(spieler), {});
    } finally {
      await kontext.close();
    }
  });
}

// The package in a platform's frame, as Moodle shows it: a frame of its own
// size, at least 666 pixels high whatever the screen, below the course
// page's heading, on a screen that shows only part of it; on a phone a
// floating button over the screen's left edge. The player's
// heading takes 44 pixels above the frame (Lernplattform.mjs), `oben` more.
const RAHMEN_OBEN = 44;
for (const [name, { schirm, rahmen, oben = 0, finger = false, knopf = false }] of [
  ['a laptop, a frame of 714 x 666 of which 508 px are on the screen', { schirm: [1366, RAHMEN_OBEN + 150 + 508], rahmen: [714, 666], oben: 150 }],
  ['a new window of 500 px, its frame 666 px high', { schirm: [1280, 500], rahmen: [1256, 666] }],
  ['a tablet, the frame\'s foot below the screen', { schirm: [1280, 800], rahmen: [1256, 666], oben: 200, finger: true }],
  ['a phone, a button over the left edge', { schirm: [390, 844], rahmen: [366, 666], oben: 200, finger: true, knopf: true }],
  ['a phone, the frame 63 px lower (Moodle 5.0), a button over the left edge', { schirm: [390, 844], rahmen: [366, 666], oben: 263, finger: true, knopf: true }],
  ['a frame of 320 x 480, all on the screen', { schirm: [400, 600], rahmen: [320, 480], finger: true }],
  ['a frame of 360 x 500, all on the screen', { schirm: [420, 620], rahmen: [360, 500], finger: true }],
  ['a frame of 1000 x 500, all on the screen', { schirm: [1100, 620], rahmen: [1000, 500] }],
]) {
  test(`${name}: the window and every control in the part that can be seen, clear of each other and of the button, no scrollbar in the frame`, async () => {
    const kontext = await browser.newContext({ viewport: { width: schirm[0], height: schirm[1] }, hasTouch: finger, isMobile: finger });
    const spieler = await kontext.newPage();
    try {
      await spieler.goto(plattform.spieler(`modus=rahmen&breite=${rahmen[0]}&hoehe=${rahmen[1]}&oben=${oben}${knopf ? '&knopf=1' : ''}`));
      const sco = await Paket(spieler);
      await (finger ? sco.roh.tap(`#${Id.BtStart}`) : sco.klicken(Id.BtStart));
      await Warten(sco, 'the problem screen', () => document.activeElement?.id === 'Edit1');
      // A big partner: two digits in the problem.
      while ((await Zustand(sco)).lb3 < 10) await Richtig(sco);
      await Warten(sco, 'the problem picture', () => document.getElementById('Image1').naturalWidth > 0);
      const lage = await spieler.evaluate(() => {
        const r = document.getElementById('sco').getBoundingClientRect();
        const k = document.getElementById('kursindex')?.getBoundingClientRect();
        return { rahmen: [r.left, r.top], sicht: [Math.max(r.left, 0), Math.max(r.top, 0), Math.min(r.right, innerWidth), Math.min(r.bottom, innerHeight)],
          knopf: k && [k.left, k.top, k.right, k.bottom] };
      });
      // Each element's box in the player's page; the picture box's by the
      // picture drawn in it (the design lets the box reach over the
      // ten-block, the picture not).
      const kaesten = (await sco.js(() => {
        const gezeichnet = (bild) => {
          const r = bild.getBoundingClientRect();
          const massstab = r.width / bild.offsetWidth;
          const einpassen = getComputedStyle(bild).objectFit === 'contain'
            ? Math.min(r.width / bild.naturalWidth, r.height / bild.naturalHeight) : massstab;
          const [b, h] = [Math.min(r.width, bild.naturalWidth * einpassen), Math.min(r.height, bild.naturalHeight * einpassen)];
          const [x, y] = [r.left + (r.width - b) / 2, r.top + (r.height - h) / 2];
          return [x, y, x + b, y + h];
        };
        return [...document.querySelectorAll('#Form1, #Form1 > *, #Ziffernblock > button')]
          .filter((e) => !e.hidden && !e.matches('.unsichtbar, #Ziffernblock') && getComputedStyle(e).visibility !== 'hidden')
          .map((e) => {
            const r = e.getBoundingClientRect();
            return { id: e.id || e.textContent, bedienung: e.matches('button, input'), r: e.matches('img') ? gezeichnet(e) : [r.left, r.top, r.right, r.bottom] };
          })
          .filter((k) => k.r[2] > k.r[0]);
      })).map((k) => ({ ...k, r: [k.r[0] + lage.rahmen[0], k.r[1] + lage.rahmen[1], k.r[2] + lage.rahmen[0], k.r[3] + lage.rahmen[1]] }));
      const [x0, y0, x1, y1] = lage.sicht;
      for (const { id, r } of kaesten) {
        assert.ok(r[0] >= x0 - 0.5 && r[1] >= y0 - 0.5 && r[2] <= x1 + 0.5 && r[3] <= y1 + 0.5, `${id} at ${r.map(Math.round)}, seen ${lage.sicht.map(Math.round)}`);
      }
      const ueber = (a, b) => Math.min(a[2], b[2]) - Math.max(a[0], b[0]) > 1 && Math.min(a[3], b[3]) - Math.max(a[1], b[1]) > 1;
      for (const { id, r, bedienung } of kaesten) if (lage.knopf && bedienung) assert.ok(!ueber(r, lage.knopf), `${id} under the platform's button`);
      // Where the page arranges the elements for the screen itself (the
      // touch layout), none over another; elsewhere they stand as designed.
      const angeordnet = await sco.js(() => getComputedStyle(document.getElementById('Ziffernblock')).display !== 'none');
      assert.equal(angeordnet, finger || rahmen[0] < 640);
      const elemente = kaesten.filter((k) => k.id !== 'Form1');
      for (const [i, a] of (angeordnet ? elemente : []).entries()) {
        for (const b of elemente.slice(i + 1)) assert.ok(!ueber(a.r, b.r), `${a.id} over ${b.id}`);
      }
      assert.deepEqual(await sco.js(() => [document.scrollingElement.scrollHeight <= innerHeight, document.scrollingElement.scrollWidth <= innerWidth]), [true, true]);
      if (finger && await spieler.evaluate(() => document.scrollingElement.scrollHeight > innerHeight)) {
        // A swipe up on the picture scrolls the platform's page around the frame.
        const bild = kaesten.find((k) => k.id === Id.Image1).r;
        const [x, y] = [(bild[0] + bild[2]) / 2, (bild[1] + bild[3]) / 2];
        const cdp = await kontext.newCDPSession(spieler);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
        for (let i = 1; i <= 8; i++) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [{ x, y: y - 10 * i }] });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await spieler.waitForFunction(() => scrollY > 0, null, { timeout: 5000 })
          .catch(() => assert.fail('the platform\'s page did not scroll'));
      }
    } finally {
      await kontext.close();
    }
  });
}

test('with no platform around it the package is the plain drill: no worker, no manifest, no error', async () => {
  const kontext = await browser.newContext();
  const seite = Chromium_seite(await kontext.newPage(), () => kontext.close());
  try {
    await seite.roh.goto(`${plattform.adresse.slice(0, -1)}${Paketordner}index.html`);
    await Bereit(seite);
    await Weiter(seite);
    await Ueben(seite, 2);
    assert.equal((await Zustand(seite)).edit2, '2');
    assert.deepEqual(await seite.js(async () => [(await navigator.serviceWorker.getRegistrations()).length,
      document.querySelector('link[rel="manifest"]')]), [0, null]);
    assert.ok(!plattform.anfragen.some((a) => a.endsWith('sw.js') || a.endsWith('.webmanifest')));
    assert.deepEqual(seite.fehler(), []);
  } finally {
    await seite.schliessen();
  }
});

test('the manifest is valid SCORM 1.2, and it and the zip name the same files', async () => {
  const manifest = path.join(ordner, 'imsmanifest.xml');
  await Gegen_Schemata(manifest);

  const text = await readFile(manifest, 'utf8');
  assert.match(text, /<schema>ADL SCORM<\/schema>\s*<schemaversion>1\.2<\/schemaversion>/);
  assert.match(text, /adlcp:scormtype="sco" href="index\.html"/);
  assert.doesNotMatch(text, /masteryscore/);
  assert.match(text, /<title>Morvelin – Subtrahieren bis 20<\/title>/);
  assert.ok(process.env.MORVELIN_VERSION, 'MORVELIN_VERSION: the release, as ctest gives it');
  assert.match(text, new RegExp(`<imsmd:langstring xml:lang="x-none">${process.env.MORVELIN_VERSION.replaceAll('.', '\\.')}</imsmd:langstring>`));
  const genannt = [...text.matchAll(/<file href="([^"]+)"\/>/g)].map((t) => t[1]).sort();
  const im_zip = (await readdir(ordner, { recursive: true, withFileTypes: true }))
    .filter((e) => e.isFile()).map((e) => path.relative(ordner, path.join(e.parentPath ?? e.path, e.name)))
    .filter((d) => d !== 'imsmanifest.xml').sort();
  assert.deepEqual(genannt, im_zip);
  for (const ohne of ['sw.js', 'manifest.webmanifest', 'symbol-180.png']) assert.ok(!im_zip.includes(ohne), ohne);
});
