// The page in all three engines a school meets, walked as a learner walks
// it: Chromium, Firefox ESR and WebKit (Motoren.mjs). In each: a series with
// a wrong answer, the reward and Weiter, the terms, Stop; every picture drawn
// as its file says; a missing and a broken picture; a start with the server
// stopped; and in WebKit the touch layout that a phone's size brings.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { Bmp_lesen } from './Bmp.mjs';
import { Motoren, Motor } from './Motoren.mjs';
import { Server, Site, Id, Bildschirme } from './Pruefstand.mjs';

// Waits until f(...a), run in the page, is true; fails after 20 seconds.
async function Warten(seite, was, f, ...a) {
  const ende = Date.now() + 20000;
  for (;;) {
    const wert = await seite.js(f, ...a).catch(() => false);
    if (wert) return wert;
    if (Date.now() > ende) throw new Error(`waited 20 s for: ${was}`);
    await new Promise((weiter) => setTimeout(weiter, 50));
  }
}

const Bereit = (seite) => Warten(seite, 'the page ready', () => 'bereit' in document.getElementById('Form1').dataset);
const Zustand = (seite) => seite.js(() => {
  const $ = (id) => document.getElementById(id);
  return {
    sichtbar: [...document.querySelectorAll('[data-element]')].filter((e) => !e.hidden).map((e) => e.id).sort().join(' '),
    lb3: Number($('Lb3').textContent), lb5: Number($('Lb5').textContent), edit1: $('Edit1').value,
    edit2: $('Edit2').value, start: $('BtStart').textContent, fokus: document.activeElement?.id,
    bild: $('Image1').naturalWidth, fehler: $('Fehlerbox').open ? $('Fehlertext').textContent : null,
  };
});
const START = Bildschirme.Startbildschirm.join(' ');
const AUFGABE = Bildschirme.Aufgabenbildschirm(false).join(' ');
// The pictures by their place in the flow's list: the start's, the problems'.
const [STARTBILD, ...NACH_START] = Id.Bilder;
const AUFGABENBILDER = NACH_START.slice(0, 11);

// In the page: every file it, its manifest and its styles name, the pictures
// and one file the site does not keep, each fetched, with the status it was
// answered with (or the error it failed with), by its path in the site.
async function Alles_holen(bilder) {
  const adressen = new Set([...bilder, 'LICENSE.txt'].map((b) => new URL(b, document.baseURI).href));
  for (const l of document.querySelectorAll('link[href]')) if (l.rel !== 'license') adressen.add(l.href);
  for (const s of document.querySelectorAll('script[src]')) adressen.add(s.src);
  const manifest = document.querySelector('link[rel="manifest"]').href;
  for (const symbol of (await (await fetch(manifest)).json()).icons) adressen.add(new URL(symbol.src, manifest).href);
  for (const blatt of document.styleSheets) {
    for (const regel of blatt.cssRules) {
      for (const [, url] of (regel.cssText || '').matchAll(/url\("?([^")]+)"?\)/g)) adressen.add(new URL(url, blatt.href).href);
    }
  }
  const antworten = {};
  for (const adresse of adressen) {
    const name = adresse.slice(new URL('./', document.baseURI).href.length) || './';
    try {
      antworten[name] = (await fetch(adresse)).status;
    } catch (f) {
      antworten[name] = String(f);
    }
  }
  return antworten;
}

async function Antworten(seite, text) {
  await seite.tippen(text);
  await seite.taste('Enter');
}

for (const name of Motoren) {
  describe(name, () => {
    let motor;
    let server;
    before(async () => {
      motor = await Motor(name);
      server = await Server(Site);
    });
    after(async () => {
      await motor?.ende();
      await server?.schliessen();
    });

    test('a series: a wrong answer, ten right ones, the reward and Weiter, the terms, Stop', async () => {
      const seite = await motor.seite(server.adresse);
      try {
        await Bereit(seite);
        assert.equal(await seite.js(() => document.title), 'Morvelin');
        assert.equal((await Zustand(seite)).sichtbar, START);
        await seite.klicken(Id.BtStart);
        let z = await Zustand(seite);
        assert.equal(z.sichtbar.replace(' Panel1', ''), AUFGABE);
        assert.deepEqual([z.edit1, z.fokus, z.edit2], ['?', Id.Edit1, '0']);
        await Antworten(seite, String(z.lb3 - z.lb5 + 1));
        z = await Zustand(seite);
        assert.deepEqual([z.edit1, z.edit2], ['??', '0']);
        for (let richtig = 1; richtig <= 10; richtig++) {
          await Antworten(seite, String(z.lb3 - z.lb5));
          await Warten(seite, `${richtig} right`, (n) => document.getElementById('Edit2').value === String(n), richtig);
          z = await Zustand(seite);
        }
        assert.deepEqual([z.start, z.fokus], ['Weiter', Id.BtStart]);
        await seite.taste('Enter');
        z = await Zustand(seite);
        assert.deepEqual([z.edit1, z.edit2, z.fokus], ['?', '10', Id.Edit1]);

        await seite.tippen('7');
        await seite.klicken(Id.Label3);
        assert.equal(await seite.js(() => document.getElementById('FormLizenz').open), true);
        assert.equal(await seite.js(() => document.getElementById('Memo1').value.split('\n').length), 17);
        await seite.klicken('BtClose');
        assert.equal(await seite.js(() => document.getElementById('FormLizenz').open), false);
        assert.equal((await Zustand(seite)).edit1, '7');

        await seite.klicken(Id.BtStop);
        z = await Zustand(seite);
        assert.deepEqual([z.sichtbar, z.start, z.fokus], [START, 'Start', Id.BtStart]);
      } finally {
        await seite.schliessen();
      }
    });

    test('every picture as drawn: each pixel as its file says', async () => {
      const seite = await motor.seite(server.adresse);
      try {
        await Bereit(seite);
        // Every picture the flow shows, as drawn.
        for (const datei of Id.Bilder) {
          const erwartet = Bmp_lesen(await readFile(path.join(Site, datei)));
          const gezeichnet = await seite.js(async (pfad) => {
            const bild = new Image();
            bild.src = pfad;
            await bild.decode();
            const leinwand = document.createElement('canvas');
            [leinwand.width, leinwand.height] = [bild.naturalWidth, bild.naturalHeight];
            const malen = leinwand.getContext('2d');
            malen.drawImage(bild, 0, 0);
            const pixel = malen.getImageData(0, 0, leinwand.width, leinwand.height).data;
            const summe = new Uint8Array(await crypto.subtle.digest('SHA-256', pixel));
            return [leinwand.width, leinwand.height, [...summe].map((b) => b.toString(16).padStart(2, '0')).join('')];
          }, datei);
          assert.deepEqual(gezeichnet, [erwartet.breite, erwartet.hoehe, createHash('sha256').update(erwartet.rgba).digest('hex')], datei);
        }
      } finally {
        await seite.schliessen();
      }
    });

    test('a missing start picture and broken problem pictures: the message, and practice goes on', async () => {
      const kaputt = { [`/${STARTBILD}`]: null };
      for (const bild of AUFGABENBILDER) kaputt[`/${bild}`] = Buffer.from('BM kein Bild');
      const anderer = await Server(Site, kaputt);
      const seite = await motor.seite(anderer.adresse);
      try {
        await Bereit(seite);
        assert.equal((await Zustand(seite)).fehler,
          `Datei ${anderer.adresse}${STARTBILD} kann nicht geöffnet werden. Datei oder Verzeichnis nicht gefunden`);
        await seite.klicken('BtOK');
        await seite.klicken(Id.BtStart);
        let z = await Zustand(seite);
        assert.equal(z.fehler, 'Bitmap ist ungültig');
        // On a busy tablet the box's close event comes after the first key.
        await seite.js(() => addEventListener('close', (e) => e.stopImmediatePropagation(), true));
        await seite.klicken('BtOK');
        z = await Zustand(seite);
        assert.deepEqual([z.fehler, z.bild, z.fokus], [null, 0, Id.Edit1]);
        await Antworten(seite, String(z.lb3 - z.lb5));
        await Warten(seite, 'the answer checked', () => document.getElementById('Edit1').value.includes('?'));
        assert.equal((await Zustand(seite)).edit2, '1');
      } finally {
        await seite.schliessen();
        await anderer.schliessen();
      }
    });

    test('after one visit the page starts with the server stopped, every file it asks for answered, no error', async () => {
      const eigener = await Server(Site);
      const seite = await motor.seite(eigener.adresse);
      try {
        await Bereit(seite);
        await Warten(seite, 'the service worker', () => navigator.serviceWorker.ready.then(() => true));
        await seite.laden();
        await Bereit(seite);
        assert.equal(await seite.js(() => navigator.serviceWorker.controller !== null), true);
        await eigener.schliessen();
        await seite.laden();
        await Bereit(seite);
        await Warten(seite, 'the start picture', () => document.getElementById('Image1').naturalWidth > 0);
        await seite.klicken(Id.BtStart);
        const z = await Zustand(seite);
        assert.deepEqual([z.sichtbar.replace(' Panel1', ''), z.fehler], [AUFGABE, null]);
        await Warten(seite, 'the problem picture', () => document.getElementById('Image1').naturalWidth === 270);
        assert.deepEqual(seite.fehler() ?? [], []);
        // Whatever the page, its manifest and its styles ask for comes from
        // the kept copy; a file the site does not keep is answered too.
        const antworten = await seite.js(Alles_holen, Id.Bilder);
        assert.deepEqual(Object.entries(antworten).filter(([, status]) => status !== 200), [['LICENSE.txt', 503]]);
        assert.ok(Object.keys(antworten).length > Id.Bilder.length + 10, Object.keys(antworten).join(' '));
      } finally {
        await seite.schliessen();
      }
    });

    if (name === 'webkit') {
      test('at a phone\'s size the touch layout, and a whole answer by its pad', async () => {
        const seite = await motor.seite(server.adresse, { breite: 390, hoehe: 844 });
        try {
          await Bereit(seite);
          await seite.klicken(Id.BtStart);
          assert.equal(await seite.js(() => getComputedStyle(document.getElementById('Ziffernblock')).display), 'grid');
          assert.equal(await seite.js(() => document.getElementById('Edit1').inputMode), 'none');
          const z = await Zustand(seite);
          for (const ziffer of String(z.lb3 - z.lb5)) await seite.js((t) => document.querySelector(`[data-taste="${t}"]`).click(), ziffer);
          assert.equal((await Zustand(seite)).edit1, String(z.lb3 - z.lb5));
          await seite.js(() => document.querySelector('[data-taste="OK"]').click());
          assert.equal((await Zustand(seite)).edit2, '1');
        } finally {
          await seite.schliessen();
        }
      });
    }
  });
}
