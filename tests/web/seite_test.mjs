// What only Chromium's own tools can show of the page (the scenarios every
// engine plays are in Szenarien.mjs): a tap into the answer box, a held key,
// screens of every size and kind, and what goes over the wire.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Motor } from './Motoren.mjs';
import { Server, Site, Id } from './Pruefstand.mjs';
import { Bildschirm, Warten, Zustand, Bereit, Loesung, Starten, Antworten, Richtig, Aufgabe_pruefen, Nichts_behalten } from './Gang.mjs';

let motor;
let server;
before(async () => {
  motor = await Motor('chromium');
  server = await Server(Site);
});
after(async () => {
  await motor.ende();
  await server.schliessen();
});

// The page ready, from the given server (or the test's own).
async function Oeffnen(optionen = {}, adresse = server.adresse) {
  const seite = await motor.seite(adresse, optionen);
  await Bereit(seite);
  return seite;
}
// A held Enter: one press, its repeats, the release.
async function Enter_halten(p) {
  await p.keyboard.down('Enter');
  for (let i = 0; i < 5; i++) await p.keyboard.down('Enter');
  await p.keyboard.up('Enter');
}

test('a tap into the "?" or "??" keeps it selected; a held Enter answers once', async () => {
  const seite = await Oeffnen({ kontext: { hasTouch: true } });
  const p = seite.roh;
  try {
    await p.tap(`#${Id.BtStart}`);
    await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
    const box = await p.$(`#${Id.Edit1}`);
    const { width, height } = await box.boundingBox();
    for (const zuerst of ['', '99']) {
      if (zuerst) await Antworten(seite, zuerst);
      await p.mouse.click((await box.boundingBox()).x + width - 4, (await box.boundingBox()).y + height / 2);
      assert.equal((await Zustand(seite)).markiert, zuerst ? '??' : '?');
      await p.tap(`#${Id.Edit1}`);
      assert.equal((await Zustand(seite)).markiert, zuerst ? '??' : '?');
    }
    // Once the learner has typed, a click places the cursor as usual.
    await seite.tippen('2');
    await p.mouse.click((await box.boundingBox()).x + 3, (await box.boundingBox()).y + height / 2);
    await seite.tippen('1');
    assert.equal((await Zustand(seite)).edit1, '12');

    await p.fill(`#${Id.Edit1}`, String(await Loesung(seite)));
    const vorher = await Zustand(seite);
    await Enter_halten(p);
    await Warten(seite, 'the answer checked', () => document.getElementById('Edit1').value === '?');
    const z = await Aufgabe_pruefen(seite, 1);
    assert.notDeepEqual([z.lb3, z.lb5], [vorher.lb3, vorher.lb5]);

    // On the tenth answer the reward stays until a fresh press.
    for (let i = 1; i < 9; i++) await Richtig(seite);
    await seite.tippen(String(await Loesung(seite)));
    await Enter_halten(p);
    await Warten(seite, 'the reward', () => document.getElementById('Edit1').hidden);
    assert.deepEqual((await Zustand(seite)).sichtbar, Bildschirm.Belohnung);
    await seite.taste('Enter');
    await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
    await Aufgabe_pruefen(seite, 10);
  } finally {
    await seite.schliessen();
  }
});

// Its first script shows the start screen and keeps what is pressed on it
// until the page's own script is there to take it.
for (const [gedrueckt, erwartet] of [['BtStart', 'the problem screen'], ['Label3', 'the terms window']]) {
  test(`${gedrueckt} pressed before the page's own script has arrived: ${erwartet} once it has`, async () => {
    const gehalten = await Server(Site, {}, { halten: /\/seite\.js$/ });
    const seite = await motor.seite(gehalten.adresse, { kontext: { serviceWorkers: 'block' }, bis: 'commit' });
    try {
      await Warten(seite, 'the start screen', () => !('laedt' in document.getElementById('Form1').dataset) &&
        document.getElementById('Image1').naturalWidth > 0);
      assert.deepEqual((await Zustand(seite)).sichtbar, Bildschirm.Start);
      await seite.klicken(gedrueckt);
      assert.equal((await Zustand(seite)).lizenz, false);
      gehalten.freigeben();
      if (gedrueckt === Id.BtStart) {
        await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
        await Aufgabe_pruefen(seite, 0);
      } else {
        await Warten(seite, 'the terms window', () => document.getElementById('FormLizenz').open);
        assert.deepEqual((await Zustand(seite)).sichtbar, Bildschirm.Start);
      }
    } finally {
      await seite.schliessen();
      await gehalten.schliessen();
    }
  });
}

// The page's own script and the exercise's module take the start screen
// over as its first script showed it: not a pixel moves.
for (const [name, optionen] of [['with a mouse', {}],
  ['on a phone', { breite: 390, hoehe: 844, kontext: { hasTouch: true, isMobile: true } }]]) {
  test(`the start screen stays as it was shown when the scripts take it over, ${name}`, async () => {
    const gehalten = await Server(Site, {}, { halten: /\/seite\.js$/ });
    const seite = await motor.seite(gehalten.adresse, { ...optionen, kontext: { serviceWorkers: 'block', ...optionen.kontext }, bis: 'commit' });
    try {
      await Warten(seite, 'the start screen', () => !('laedt' in document.getElementById('Form1').dataset) &&
        document.getElementById('Image1').complete && document.getElementById('Image1').naturalWidth > 0);
      await seite.js(() => document.fonts.ready.then(() => true));
      const vorher = await seite.roh.screenshot();
      gehalten.freigeben();
      await Bereit(seite);
      assert.ok((await seite.roh.screenshot()).equals(vorher), 'the screen changed');
    } finally {
      await seite.schliessen();
      await gehalten.schliessen();
    }
  });
}

test('a visit asks its own server for its own files alone, and writes nothing but the worker\'s copy', async () => {
  const seite = await Oeffnen();
  const fremd = [];
  seite.kontext.on('request', (r) => { if (!r.url().startsWith(server.adresse) && !r.url().startsWith('data:')) fremd.push(r.url()); });
  try {
    await Warten(seite, 'the service worker', () => navigator.serviceWorker.ready.then(() => true));
    await seite.laden();
    await Bereit(seite);
    await Starten(seite);
    await Richtig(seite);
    await Aufgabe_pruefen(seite, 1);
    await Nichts_behalten(seite);
    assert.deepEqual([fremd, seite.fehler()], [[], []]);
  } finally {
    await seite.schliessen();
  }
});

for (const [name, breite, hoehe, touch] of [
  ['school laptop', 1366, 768, false], ['tablet, portrait', 768, 1024, true],
  ['phone', 390, 844, true], ['tablet with the touch keyboard up', 1024, 380, true],
  ['whiteboard at 4K', 3840, 2160, false],
]) {
  test(`the whole panel in view, never cut or scrolled: ${name} ${breite} x ${hoehe}`, async () => {
    const seite = await Oeffnen({ breite, hoehe, kontext: { hasTouch: touch, isMobile: touch } });
    try {
      await (touch ? seite.roh.tap(`#${Id.BtStart}`) : seite.klicken(Id.BtStart));
      await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
      const lage = await seite.js(() => {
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
        const r = await (await seite.roh.$(`#${id}`)).boundingBox();
        assert.ok(r.y >= 0 && r.y + r.height <= hoehe && r.x + r.width <= breite, id);
      }
    } finally {
      await seite.schliessen();
    }
  });
}
