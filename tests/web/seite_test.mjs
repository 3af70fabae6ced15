// What only Chromium's own tools can show of the page (the scenarios every
// engine plays are in Szenarien.mjs): a tap into the answer box, a held key,
// screens of every size and kind, and what goes over the wire.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Server, Browser, Oeffnen, Sichtbare, Text, Loesung, Site, Id } from './Pruefstand.mjs';
import { Bildschirm } from './Szenarien.mjs';

const Belohnung = Bildschirm.Belohnung;
const Aufgabe = Bildschirm.Aufgabe;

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

// Its first script shows the start screen and keeps what is pressed on it
// until the page's own script is there to take it.
for (const [gedrueckt, erwartet] of [['BtStart', 'the problem screen'], ['Label3', 'the terms window']]) {
  test(`${gedrueckt} pressed before the page's own script has arrived: ${erwartet} once it has`, async () => {
    const gehalten = await Server(Site, {}, { halten: /\/seite\.js$/ });
    const kontext = await browser.newContext({ serviceWorkers: 'block' });
    const seite = await kontext.newPage();
    try {
      await seite.goto(gehalten.adresse, { waitUntil: 'commit' });
      await seite.waitForFunction(() => !('laedt' in document.getElementById('Form1').dataset) &&
        document.getElementById('Image1').naturalWidth > 0);
      assert.deepEqual(await Sichtbare(seite), Bildschirm.Start);
      await seite.click(`#${gedrueckt}`);
      assert.equal(await seite.evaluate(() => document.getElementById('FormLizenz').open), false);
      gehalten.freigeben();
      if (gedrueckt === Id.BtStart) {
        await seite.waitForFunction(() => document.activeElement?.id === 'Edit1');
        await Aufgabe_pruefen(seite, 0);
      } else {
        await seite.waitForFunction(() => document.getElementById('FormLizenz').open);
        assert.deepEqual(await Sichtbare(seite), Bildschirm.Start);
      }
    } finally {
      await kontext.close();
      await gehalten.schliessen();
    }
  });
}

// The page's own script and the exercise's module take the start screen
// over as its first script showed it: not a pixel moves.
for (const [name, optionen] of [['with a mouse', { viewport: { width: 1366, height: 768 } }],
  ['on a phone', { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true }]]) {
  test(`the start screen stays as it was shown when the scripts take it over, ${name}`, async () => {
    const gehalten = await Server(Site, {}, { halten: /\/seite\.js$/ });
    const kontext = await browser.newContext({ serviceWorkers: 'block', ...optionen });
    const seite = await kontext.newPage();
    try {
      await seite.goto(gehalten.adresse, { waitUntil: 'commit' });
      await seite.waitForFunction(() => !('laedt' in document.getElementById('Form1').dataset) &&
        document.getElementById('Image1').complete && document.getElementById('Image1').naturalWidth > 0);
      await seite.evaluate(() => document.fonts.ready);
      const vorher = await seite.screenshot();
      gehalten.freigeben();
      await seite.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
      assert.ok((await seite.screenshot()).equals(vorher), 'the screen changed');
    } finally {
      await kontext.close();
      await gehalten.schliessen();
    }
  });
}

test('a visit asks its own server for its own files alone, and writes nothing but the worker\'s copy', async () => {
  const { kontext, seite, fehler } = await Oeffnen(browser, server.adresse);
  const fremd = [];
  kontext.on('request', (r) => { if (!r.url().startsWith(server.adresse) && !r.url().startsWith('data:')) fremd.push(r.url()); });
  await seite.evaluate(() => navigator.serviceWorker.ready);
  await seite.reload();
  await seite.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
  await seite.click(`#${Id.BtStart}`);
  await Antworten(seite, String(await Loesung(seite)));
  await Aufgabe_pruefen(seite, 1);
  assert.deepEqual(await seite.evaluate(() => [document.cookie, localStorage.length, sessionStorage.length]), ['', 0, 0]);
  assert.deepEqual([fremd, fehler], [[], []]);
  await kontext.close();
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
