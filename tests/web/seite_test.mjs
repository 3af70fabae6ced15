// The browser edition as a learner meets it: Debian's chromium on the built
// site, driven by keys, clicks and taps.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { Server, Haengender_Server, Browser, Oeffnen, Sichtbare, Text, Loesung, Site, Id, Bildschirme } from './Pruefstand.mjs';

// What each screen shows, as the exercise has it.
const Start = [...Bildschirme.Startbildschirm];
const Belohnung = [...Bildschirme.Belohnungsbildschirm];
const Aufgabe = (block) => [...Bildschirme.Aufgabenbildschirm(block)];
// The pictures by their place in the flow's list: the start's, the problems'.
const [STARTBILD, ...NACH_START] = Id.Bilder;
const AUFGABENBILDER = NACH_START.slice(0, 11);

let browser;
let server;
before(async () => {
  browser = await Browser();
  server = await Server(Site);
});
after(async () => {
  await browser.close();
  await server.schliessen();
});

const Fokus = (seite) => seite.evaluate(() => document.activeElement?.id);
const Markiert = (seite) => seite.$eval(`#${Id.Edit1}`, (e) => e.value.slice(e.selectionStart, e.selectionEnd));
// The picture box: the size the flow gives it, the size it is drawn at (the
// same on the desktop layout, scaled alike in the touch layout), and what it
// shows and says.
const Bild = (seite) => seite.$eval(`#${Id.Image1}`, (e) => ({
  groesse: ['--breite', '--hoehe'].map((v) => Number(getComputedStyle(e).getPropertyValue(v))),
  gezeichnet: [e.offsetWidth, e.offsetHeight], geladen: e.complete && e.naturalWidth > 0,
  name: e.alt, beschreibung: document.getElementById(e.getAttribute('aria-describedby'))?.textContent,
}));
function Bildgroesse(bild, breite, hoehe) {
  assert.deepEqual(bild.groesse, [breite, hoehe]);
  const [b, h] = bild.gezeichnet;
  assert.ok(Math.abs(b / h - breite / hoehe) < 0.02, `drawn at ${b} x ${h}`);
}

async function Antworten(seite, text) {
  await seite.keyboard.type(text);
  await seite.keyboard.press('Enter');
}

async function Aufgabe_pruefen(seite, richtige) {
  const lb3 = Number(await Text(seite, Id.Lb3));
  assert.deepEqual(await Sichtbare(seite), Aufgabe(lb3 >= 10));
  assert.equal(await Text(seite, Id.Edit1), '?');
  assert.equal(await Markiert(seite), '?');
  assert.equal(await Fokus(seite), Id.Edit1);
  assert.equal(await Text(seite, Id.Edit2), String(richtige));
  assert.equal(await Text(seite, Id.Label4), 'Kleine Aufgabe!');
  assert.equal(await Text(seite, Id.Label2), 'Große Aufgabe!');
  Bildgroesse(await Bild(seite), 300, 145);
  await seite.waitForFunction(() => document.getElementById('Image1').naturalWidth > 0);
  // A screen reader hears the problem as the answer box's name.
  assert.equal(await seite.getAttribute(`#${Id.Edit1}`, 'aria-label'),
    `Aufgabe: ${lb3} minus ${await Text(seite, Id.Lb5)}`);
}

test('a whole series by keys: wrong answers, the rewards with Weiter, the end at fifty', async () => {
  const { kontext, seite, fehler } = await Oeffnen(browser, server.adresse);
  assert.deepEqual(await Sichtbare(seite), Start);
  assert.equal(await seite.title(), 'Morvelin');
  await seite.click(`#${Id.BtStart}`);
  await Aufgabe_pruefen(seite, 0);

  for (let richtig = 1; richtig <= 50; richtig++) {
    if (richtig % 4 === 1) {
      for (const falsch of [String((await Loesung(seite)) + 1), 'elf', '-1', '']) {
        if (falsch === '') await seite.fill(`#${Id.Edit1}`, '');
        await Antworten(seite, falsch);
        assert.equal(await Text(seite, Id.Edit1), '??', falsch);
        assert.equal(await Markiert(seite), '??');
        assert.equal(await Text(seite, Id.Edit2), String(richtig - 1));
      }
    }
    const klein = Number(await Text(seite, Id.Lb3));
    const subtrahend = await Text(seite, Id.Lb5);
    await Antworten(seite, String(await Loesung(seite)));
    if (richtig % 10 !== 0) {
      await Aufgabe_pruefen(seite, richtig);
      // The big partner follows its small problem: ten more, the same subtrahend.
      if (richtig % 2 === 1) {
        assert.equal(Number(await Text(seite, Id.Lb3)), klein + 10);
        assert.equal(await Text(seite, Id.Lb5), subtrahend);
      }
      continue;
    }
    const bild = await Bild(seite);
    Bildgroesse(bild, 400, 220);
    assert.deepEqual(bild.gezeichnet, [400, 220]); // the desktop layout draws it at its size
    assert.equal(await Fokus(seite), Id.BtStart);
    if (richtig < 50) {
      assert.deepEqual(await Sichtbare(seite), Belohnung);
      assert.equal(await Text(seite, Id.BtStart), 'Weiter');
      assert.equal(await Text(seite, Id.Edit2), String(richtig));
      assert.equal(bild.name, `${richtig} richtig!`);
      await seite.keyboard.press('Enter');
      await Aufgabe_pruefen(seite, richtig);
    } else {
      assert.deepEqual(await Sichtbare(seite), Start);
      assert.equal(await Text(seite, Id.BtStart), 'Start');
      assert.equal(bild.name, '50 richtig!');
      await seite.keyboard.press('Enter');
      await Aufgabe_pruefen(seite, 0);
    }
  }
  assert.deepEqual(fehler, []);
  await kontext.close();
});

test('Stop, from a problem and from a reward, then Enter begins a new series', async () => {
  const { kontext, seite } = await Oeffnen(browser, server.adresse);
  for (const richtige of [3, 10]) {
    await seite.click(`#${Id.BtStart}`);
    for (let i = 0; i < richtige; i++) await Antworten(seite, String(await Loesung(seite)));
    await seite.click(`#${Id.BtStop}`);
    assert.deepEqual(await Sichtbare(seite), Start);
    assert.equal(await Text(seite, Id.BtStart), 'Start');
    assert.equal(await Fokus(seite), Id.BtStart);
    await seite.keyboard.press('Enter');
    await Aufgabe_pruefen(seite, 0);
    assert.equal(await seite.$eval('#FormLizenz', (d) => d.open), false);
    await seite.click(`#${Id.BtStop}`);
  }
  await kontext.close();
});

test('a tap into the "?" or "??" keeps it selected; a held Enter answers once', async () => {
  const { kontext, seite } = await Oeffnen(browser, server.adresse, { hasTouch: true });
  await seite.tap(`#${Id.BtStart}`);
  const box = await seite.$(`#${Id.Edit1}`);
  const { width, height } = await box.boundingBox();
  for (const zuerst of ['', '99']) {
    if (zuerst) await Antworten(seite, zuerst);
    await seite.mouse.click((await box.boundingBox()).x + width - 4, (await box.boundingBox()).y + height / 2);
    assert.equal(await Markiert(seite), zuerst ? '??' : '?');
    await seite.tap(`#${Id.Edit1}`);
    assert.equal(await Markiert(seite), zuerst ? '??' : '?');
  }
  // Once the learner has typed, a click places the cursor as usual.
  await seite.keyboard.type('2');
  await seite.mouse.click((await box.boundingBox()).x + 3, (await box.boundingBox()).y + height / 2);
  await seite.keyboard.type('1');
  assert.equal(await Text(seite, Id.Edit1), '12');

  await seite.fill(`#${Id.Edit1}`, String(await Loesung(seite)));
  const problem = [await Text(seite, Id.Lb3), await Text(seite, Id.Lb5)];
  await seite.keyboard.down('Enter');
  for (let i = 0; i < 5; i++) await seite.keyboard.down('Enter'); // the repeats of a held key
  await seite.keyboard.up('Enter');
  assert.equal(await Text(seite, Id.Edit2), '1');
  assert.notDeepEqual([await Text(seite, Id.Lb3), await Text(seite, Id.Lb5)], problem);
  await Aufgabe_pruefen(seite, 1);

  // On the tenth answer the reward stays until a fresh press.
  for (let i = 1; i < 9; i++) await Antworten(seite, String(await Loesung(seite)));
  await seite.keyboard.type(String(await Loesung(seite)));
  await seite.keyboard.down('Enter');
  for (let i = 0; i < 5; i++) await seite.keyboard.down('Enter');
  await seite.keyboard.up('Enter');
  assert.deepEqual(await Sichtbare(seite), Belohnung);
  await seite.keyboard.press('Enter');
  await Aufgabe_pruefen(seite, 10);
  await kontext.close();
});

test('the terms window, by mouse and by keyboard', async () => {
  const { kontext, seite } = await Oeffnen(browser, server.adresse);
  await seite.click(`#${Id.BtStart}`);
  await seite.keyboard.type('12');
  assert.equal(await seite.getAttribute(`#${Id.Label3}`, 'title'), 'Klicken zum Anzeigen der Lizenzbedingungen');
  assert.equal(await seite.$eval(`#${Id.Label3}`, (e) => getComputedStyle(e).cursor), 'pointer');

  await seite.click(`#${Id.Label3}`);
  assert.equal(await seite.$eval('#FormLizenz', (d) => d.open && d.matches(':modal')), true);
  const zeilen = (await Text(seite, 'Memo1')).split('\n');
  assert.equal(zeilen.length, 17);
  assert.equal(zeilen[0], 'Lizenz');
  assert.equal(zeilen[8], 'Dieses Programm ist entstanden, um als Hilfe zum Rechnenlernen zu dienen. ');
  await seite.focus('#Memo1');
  await seite.$eval('#Memo1', (m) => m.setSelectionRange(m.value.length, m.value.length));
  await seite.keyboard.type(' Notiz');
  await seite.click('#BtClose');
  assert.equal(await seite.$eval('#FormLizenz', (d) => d.open), false);
  assert.equal(await Text(seite, Id.Edit1), '12');
  assert.equal(await Text(seite, Id.Edit2), '0');

  // Tab goes round the problem screen as on the desktop and reaches the credits line last.
  await seite.focus(`#${Id.Edit1}`);
  const reihe = [];
  for (let i = 0; i < 3; i++) {
    await seite.keyboard.press('Tab');
    reihe.push(await Fokus(seite));
  }
  assert.deepEqual(reihe, [Id.BtStop, Id.Edit2, Id.Label3]);
  await seite.keyboard.press('Enter');
  assert.equal(await seite.$eval('#FormLizenz', (d) => d.open), true);
  assert.match(await Text(seite, 'Memo1'), /info@morvelin\.example Notiz$/);
  await seite.keyboard.press('Escape');
  assert.equal(await seite.$eval('#FormLizenz', (d) => d.open), false);
  assert.equal(await Fokus(seite), Id.Label3);
  await seite.keyboard.press(' ');
  assert.equal(await seite.$eval('#FormLizenz', (d) => d.open), true);
  await seite.keyboard.press('Escape');
  assert.equal(await Text(seite, Id.Edit1), '12');
  await kontext.close();
});

test('a missing and a broken picture: the message, and practice goes on', async () => {
  const kaputt = {};
  for (const bild of AUFGABENBILDER) kaputt[`/${bild}`] = Buffer.from('BM kein Bild');
  const andere = await Server(Site, { [`/${STARTBILD}`]: null, ...kaputt });
  const { kontext, seite } = await Oeffnen(browser, andere.adresse);
  try {
  const Fehlerbox = () => seite.$eval('#Fehlerbox', (d) => (d.open ? document.getElementById('Fehlertext').textContent : null));
  assert.equal(await Fehlerbox(),
    `Datei ${andere.adresse}${STARTBILD} kann nicht geöffnet werden. Datei oder Verzeichnis nicht gefunden`);
  assert.equal(await seite.$eval('#Fehlerbox', (d) => d.matches(':modal')), true);
  assert.equal(await seite.title(), 'Morvelin');
  await seite.keyboard.press('Enter'); // OK has the focus
  assert.equal(await Fehlerbox(), null);

  await seite.click(`#${Id.BtStart}`);
  assert.equal(await Fehlerbox(), 'Bitmap ist ungültig');
  await seite.click('#BtOK');
  // The screen shows the problem that is checked, and no picture.
  assert.deepEqual(await Sichtbare(seite), Aufgabe(Number(await Text(seite, Id.Lb3)) >= 10));
  assert.equal((await Bild(seite)).geladen, false);
  assert.equal((await Bild(seite)).name, 'kein Bild');
  assert.equal(await Fokus(seite), Id.Edit1);
  await Antworten(seite, String(await Loesung(seite)));
  assert.equal(await Text(seite, Id.Edit2), '1');
  assert.equal(await Fehlerbox(), 'Bitmap ist ungültig');
  } finally {
    await kontext.close();
    await andere.schliessen();
  }
});

test('after one visit the page starts with no network, and asks only its own server', async () => {
  const eigener = await Server(Site);
  const { kontext, seite, fehler } = await Oeffnen(browser, eigener.adresse);
  const fremd = [];
  kontext.on('request', (r) => { if (!r.url().startsWith(eigener.adresse) && !r.url().startsWith('blob:')) fremd.push(r.url()); });
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.reload();
  await seite.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
  assert.equal(await seite.evaluate(() => !!navigator.serviceWorker.controller), true);

  await eigener.schliessen();
  await kontext.setOffline(true);
  await seite.reload();
  await seite.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
  await seite.waitForFunction(() => document.getElementById('Image1').naturalWidth > 0);
  await seite.click(`#${Id.BtStart}`);
  await Aufgabe_pruefen(seite, 0);
  await Antworten(seite, String(await Loesung(seite)));
  await Aufgabe_pruefen(seite, 1);
  assert.equal(await seite.$eval('#Fehlerbox', (d) => d.open), false);

  // It writes nothing but the service worker's copy of the site.
  assert.deepEqual(await seite.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]), ['', 0, 0]);
  assert.deepEqual(fremd, []);
  assert.deepEqual(fehler, []);
  await kontext.close();
});

test('a Start before the other pictures have arrived: the problem at once, its picture as soon as it is there', async () => {
  const langsam = await Server(Site, {}, { halten: { test: (pfad) => NACH_START.includes(pfad.slice(1)) } });
  const kontext = await browser.newContext({ serviceWorkers: 'block' });
  const seite = await kontext.newPage();
  try {
    await seite.goto(langsam.adresse);
    await seite.waitForFunction(() => document.getElementById('Image1').naturalWidth > 0);
    assert.equal(await seite.$eval('#Form1', (f) => 'bereit' in f.dataset), false);
    await seite.click(`#${Id.BtStart}`);
    const lb3 = Number(await Text(seite, Id.Lb3));
    assert.deepEqual(await Sichtbare(seite), Aufgabe(lb3 >= 10));
    assert.equal(await Fokus(seite), Id.Edit1);
    // While its picture is on its way, the box says so.
    assert.deepEqual(await seite.$eval(`#${Id.Image1}`, (e) => [e.getAttribute('aria-busy'), e.naturalWidth]), ['true', 0]);
    langsam.freigeben();
    await seite.waitForFunction(() => document.getElementById('Image1').naturalWidth > 0);
    const bild = await Bild(seite);
    assert.equal(bild.name, `${lb3} Plättchen`);
    assert.equal(await seite.$eval(`#${Id.Image1}`, (e) => [e.getAttribute('aria-busy'), e.naturalWidth].join()), 'false,270');
    await Antworten(seite, String(await Loesung(seite)));
    await Aufgabe_pruefen(seite, 1);
    assert.equal(await seite.$eval('#Fehlerbox', (d) => d.open), false);
  } finally {
    await kontext.close();
    await langsam.schliessen();
  }
});

test('a server that takes the connection and never answers: the page starts from its kept copy, and a replaced picture is seen once the server answers again', async () => {
  const erster = await Server(Site);
  const { kontext, seite, fehler } = await Oeffnen(browser, erster.adresse);
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.reload();
  await seite.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
  await erster.schliessen();

  const haengt = await Haengender_Server(erster.port);
  try {
    await seite.reload();
    await seite.waitForFunction(() => document.getElementById('Image1').naturalWidth > 0);
    await seite.click(`#${Id.BtStart}`);
    await Aufgabe_pruefen(seite, 0);
  } finally {
    await haengt.schliessen();
  }

  const ersetzt = await Server(Site, { [`/${STARTBILD}`]: await readFile(path.join(Site, AUFGABENBILDER[5])) },
    { port: erster.port });
  try {
    await seite.reload();
    await seite.waitForFunction(() => document.getElementById('Image1').naturalWidth === 270);
    assert.equal(await seite.$eval('#Fehlerbox', (d) => d.open), false);
    assert.deepEqual(fehler, []);
  } finally {
    await kontext.close();
    await ersetzt.schliessen();
  }
});

for (const [name, breite, hoehe, touch] of [
  ['school laptop', 1366, 768, false], ['tablet, portrait', 768, 1024, true],
  ['phone', 390, 844, true], ['tablet with the touch keyboard up', 1024, 380, true],
  ['whiteboard at 4K', 3840, 2160, false],
]) {
  test(`the whole panel in view, never cut or scrolled: ${name} ${breite} x ${hoehe}`, async () => {
    const { kontext, seite } = await Oeffnen(browser, server.adresse,
      { viewport: { width: breite, height: hoehe }, hasTouch: touch, isMobile: touch });
    await (touch ? seite.tap(`#${Id.BtStart}`) : seite.click(`#${Id.BtStart}`));
    const lage = await seite.evaluate(() => {
      const r = document.getElementById('Form1').getBoundingClientRect();
      const s = document.scrollingElement;
      return { r: [r.left, r.top, r.right, r.bottom], gerollt: s.scrollHeight > innerHeight || s.scrollWidth > innerWidth };
    });
    const [links, oben, rechts, unten] = lage.r;
    assert.ok(links >= -0.5 && oben >= -0.5 && rechts <= breite + 0.5 && unten <= hoehe + 0.5, JSON.stringify(lage));
    // As large as fits: it touches two opposite edges.
    assert.ok(Math.abs(rechts - links - breite) < 1 || Math.abs(unten - oben - hoehe) < 1, JSON.stringify(lage));
    assert.equal(lage.gerollt, false);
    for (const id of [Id.Lb3, Id.Lb5, Id.Edit1]) {
      const r = await (await seite.$(`#${id}`)).boundingBox();
      assert.ok(r.y >= 0 && r.y + r.height <= hoehe && r.x + r.width <= breite, id);
    }
    await kontext.close();
  });
}
