// What a learner, a school and a teacher do with the page, as one table of
// scenarios that every engine's driver plays (Motoren.mjs): the built site
// in Chromium, Firefox and WebKit (motoren_test.mjs), and the site as Apache
// serves it once installed (installiert_test.mjs). Each action is one helper
// of the walk (Gang.mjs) that waits for what the page says it has done.
//
// A scenario gets { motor, stand }: the engine to open pages in, and where
// the site is served, which offers adresse, bilder() (the site's pictures in
// the flow's order), lesen(file), ersetzen(file, bytes or null) to replace
// or take away a file, zuruecksetzen(), stoppen() and starten() the server;
// the test stand (Pruefstand.mjs) also offers halten(function of the path)
// to hold answers back until freigeben(), haengen() for a server that takes
// the connection and never answers, and plattform(), a learning platform
// that plays the learning package. Scenarios marked `pruefstand` need those.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { Bmp_lesen } from './Bmp.mjs';
import { Bildschirm, Warten, Zustand, Bereit, Loesung, Starten, LEER, Antworten, Richtig, Enter_auf_Knopf, Aufgabe_pruefen,
  Mit_Seite, Nichts_behalten } from './Gang.mjs';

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
  const status = {};
  for (const adresse of adressen) {
    const name = adresse.slice(new URL('./', document.baseURI).href.length) || './';
    try {
      status[name] = (await fetch(adresse)).status;
    } catch (f) {
      status[name] = String(f);
    }
  }
  return status;
}

// After one visit: the kept copy in charge of the page.
async function Gemerkt(seite) {
  await Bereit(seite);
  await Warten(seite, 'the service worker', () => navigator.serviceWorker.ready.then(() => true));
  await seite.laden();
  await Bereit(seite);
  await Warten(seite, 'the kept copy in charge', () => navigator.serviceWorker.controller !== null);
}

export const Szenarien = [
  {
    name: 'a whole series by keys: wrong answers, the rewards with Weiter, the end at fifty',
    async ablauf({ motor, stand }) {
      await Mit_Seite(motor, stand.adresse, async (seite) => {
        await Bereit(seite);
        let z = await Zustand(seite);
        assert.deepEqual([z.titel, z.sichtbar], ['Morvelin', Bildschirm.Start]);
        await Starten(seite);
        await Aufgabe_pruefen(seite, 0);
        for (let richtig = 1; richtig <= 50; richtig++) {
          if (richtig % 4 === 1) {
            for (const falsch of [String((await Loesung(seite)) + 1), 'elf', '-1', LEER]) {
              await Antworten(seite, falsch);
              z = await Zustand(seite);
              assert.deepEqual([z.edit1, z.markiert, z.edit2], ['??', '??', String(richtig - 1)], String(falsch));
            }
          }
          const klein = await Zustand(seite);
          await Richtig(seite);
          if (richtig % 10 !== 0) {
            z = await Aufgabe_pruefen(seite, richtig);
            // The big partner follows its small problem: ten more, the same subtrahend.
            if (richtig % 2 === 1) assert.deepEqual([z.lb3, z.lb5], [klein.lb3 + 10, klein.lb5]);
            continue;
          }
          z = await Zustand(seite);
          assert.deepEqual([z.bildfeld, z.gezeichnet, z.fokus], [[400, 220], [400, 220], 'BtStart']);
          if (richtig < 50) {
            assert.deepEqual([z.sichtbar, z.start, z.edit2, z.bild_name], [Bildschirm.Belohnung, 'Weiter', String(richtig), `${richtig} richtig!`]);
            await Enter_auf_Knopf(seite);
            await Aufgabe_pruefen(seite, richtig);
          } else {
            assert.deepEqual([z.sichtbar, z.start, z.bild_name], [Bildschirm.Start, 'Start', '50 richtig!']);
            await Enter_auf_Knopf(seite);
            await Aufgabe_pruefen(seite, 0);
          }
        }
        assert.deepEqual(seite.fehler() ?? [], []);
      });
    },
  },
  {
    name: 'Stop, from a problem and from a reward, then Enter begins a new series',
    async ablauf({ motor, stand }) {
      await Mit_Seite(motor, stand.adresse, async (seite) => {
        await Bereit(seite);
        for (const richtige of [3, 10]) {
          await Starten(seite);
          for (let i = 0; i < richtige; i++) await Richtig(seite);
          await seite.klicken('BtStop');
          const z = await Zustand(seite);
          assert.deepEqual([z.sichtbar, z.start, z.fokus], [Bildschirm.Start, 'Start', 'BtStart']);
          await Enter_auf_Knopf(seite);
          await Aufgabe_pruefen(seite, 0);
          await seite.klicken('BtStop');
        }
      });
    },
  },
  {
    name: 'the terms window, by mouse and by keyboard',
    async ablauf({ motor, stand }) {
      await Mit_Seite(motor, stand.adresse, async (seite) => {
        await Bereit(seite);
        await Starten(seite);
        await seite.tippen('12');
        const verweis = await seite.js(() => [document.getElementById('Label3').title, getComputedStyle(document.getElementById('Label3')).cursor]);
        assert.deepEqual(verweis, ['Klicken zum Anzeigen der Lizenzbedingungen', 'pointer']);
        await seite.klicken('Label3');
        const lizenz = await seite.js(() => [document.getElementById('FormLizenz').matches(':modal'), document.getElementById('Memo1').value.split('\n')]);
        assert.equal(lizenz[0], true);
        assert.equal(lizenz[1].length, 17);
        assert.equal(lizenz[1][0], 'Lizenz');
        assert.equal(lizenz[1][8], 'Dieses Programm ist entstanden, um als Hilfe zum Rechnenlernen zu dienen. ');
        // What is typed into the terms stays for the next opening.
        await seite.js(() => { const m = document.getElementById('Memo1'); m.focus(); m.setSelectionRange(m.value.length, m.value.length); });
        await seite.tippen(' Notiz');
        await seite.klicken('BtClose');
        let z = await Zustand(seite);
        assert.deepEqual([z.lizenz, z.edit1, z.edit2], [false, '12', '0']);
        // Tab goes round the problem screen as on the desktop and reaches the credits line last.
        await seite.js(() => document.getElementById('Edit1').focus());
        const reihe = [];
        for (let i = 0; i < 3; i++) {
          await seite.taste('Tab');
          reihe.push((await Zustand(seite)).fokus);
        }
        assert.deepEqual(reihe, ['BtStop', 'Edit2', 'Label3']);
        await seite.taste('Enter');
        await Warten(seite, 'the terms open', () => document.getElementById('FormLizenz').open);
        assert.match(await seite.js(() => document.getElementById('Memo1').value), /info@morvelin\.example Notiz$/);
        await seite.taste('Escape');
        await Warten(seite, 'the terms closed', () => !document.getElementById('FormLizenz').open);
        assert.equal((await Zustand(seite)).fokus, 'Label3');
        await seite.taste(' ');
        await Warten(seite, 'the terms open', () => document.getElementById('FormLizenz').open);
        await seite.taste('Escape');
        z = await Zustand(seite);
        assert.deepEqual([z.lizenz, z.edit1], [false, '12']);
      });
    },
  },
  {
    name: 'a missing start picture and broken problem pictures: the message, and practice goes on',
    async ablauf({ motor, stand }) {
      const bilder = await stand.bilder();
      await stand.ersetzen(bilder[0], null);
      for (const bild of bilder.slice(1, 12)) await stand.ersetzen(bild, Buffer.from('BM kein Bild'));
      try {
        await Mit_Seite(motor, stand.adresse, async (seite) => {
          await Bereit(seite);
          let z = await Zustand(seite);
          assert.equal(z.fehler, `Datei ${stand.adresse}${bilder[0]} kann nicht geöffnet werden. Datei oder Verzeichnis nicht gefunden`);
          assert.equal(await seite.js(() => document.getElementById('Fehlerbox').matches(':modal')), true);
          assert.equal(z.titel, 'Morvelin');
          await seite.taste('Enter'); // OK has the focus
          await Warten(seite, 'the box closed', () => !document.getElementById('Fehlerbox').open);
          await seite.klicken('BtStart');
          await Warten(seite, 'the message', () => document.getElementById('Fehlerbox').open);
          assert.equal((await Zustand(seite)).fehler, 'Bitmap ist ungültig');
          // On a busy tablet the box's close event comes after the first key.
          await seite.js(() => addEventListener('close', (e) => e.stopImmediatePropagation(), true));
          await seite.klicken('BtOK');
          z = await Zustand(seite);
          // The screen shows the problem that is checked, and no picture.
          assert.deepEqual([z.fehler, z.sichtbar, z.bild, z.bild_name, z.fokus],
            [null, Bildschirm.Aufgabe(z.lb3 >= 10), 0, 'kein Bild', 'Edit1']);
          await Richtig(seite);
          z = await Zustand(seite);
          assert.deepEqual([z.edit2, z.fehler], ['1', 'Bitmap ist ungültig']);
        });
      } finally {
        await stand.zuruecksetzen();
      }
    },
  },
  {
    name: 'after one visit the page starts with the server stopped, every file it asks for answered, no error',
    async ablauf({ motor, stand }) {
      await Mit_Seite(motor, stand.adresse, async (seite) => {
        await Gemerkt(seite);
        await stand.stoppen();
        try {
          await seite.laden();
          await Bereit(seite);
          await Warten(seite, 'the start picture', () => document.getElementById('Image1').naturalWidth > 0);
          await Starten(seite);
          await Aufgabe_pruefen(seite, 0);
          await Richtig(seite);
          await Aufgabe_pruefen(seite, 1);
          assert.deepEqual(seite.fehler() ?? [], []);
          // It writes nothing but the service worker's copy of the site.
          await Nichts_behalten(seite);
          // Whatever the page, its manifest and its styles ask for comes from
          // the kept copy; a file the site does not keep is answered too.
          const status = await seite.js(Alles_holen, await stand.bilder());
          assert.deepEqual(Object.entries(status).filter(([, s]) => s !== 200), [['LICENSE.txt', 503]]);
          assert.ok(Object.keys(status).length > 27, Object.keys(status).join(' '));
        } finally {
          await stand.starten();
        }
      });
    },
  },
  {
    name: 'a picture a school replaced is seen at the next visit',
    async ablauf({ motor, stand }) {
      const bilder = await stand.bilder();
      await Mit_Seite(motor, stand.adresse, async (seite) => {
        await Gemerkt(seite);
        await stand.ersetzen(bilder[0], await stand.lesen(bilder[6]));
        try {
          await seite.laden();
          await Bereit(seite);
          await Warten(seite, 'the replaced start picture', () => document.getElementById('Image1').naturalWidth === 270);
          assert.equal((await Zustand(seite)).fehler, null);
        } finally {
          await stand.zuruecksetzen();
        }
      });
    },
  },
  {
    name: 'every picture as drawn: each pixel as its file says',
    async ablauf({ motor, stand }) {
      await Mit_Seite(motor, stand.adresse, async (seite) => {
        await Bereit(seite);
        for (const datei of await stand.bilder()) {
          const erwartet = Bmp_lesen(await stand.lesen(datei));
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
      });
    },
  },
  {
    name: 'at a phone\'s size the touch layout, and a whole answer by its pad',
    async ablauf({ motor, stand }) {
      await Mit_Seite(motor, stand.adresse, async (seite) => {
        await Bereit(seite);
        await Starten(seite);
        assert.deepEqual(await seite.js(() => [getComputedStyle(document.getElementById('Ziffernblock')).display,
          document.getElementById('Edit1').inputMode]), ['grid', 'none']);
        const loesung = String(await Loesung(seite));
        for (const ziffer of loesung) await seite.js((t) => document.querySelector(`[data-taste="${t}"]`).click(), ziffer);
        assert.equal((await Zustand(seite)).edit1, loesung);
        await seite.js(() => document.querySelector('[data-taste="OK"]').click());
        await Warten(seite, 'the answer checked', () => document.getElementById('Edit1').value === '?');
        assert.equal((await Zustand(seite)).edit2, '1');
      }, { breite: 390, hoehe: 844 });
    },
  },
  {
    name: 'the start screen before the exercise\'s module has arrived, and a Start pressed then answered once it has',
    pruefstand: true,
    async ablauf({ motor, stand }) {
      stand.halten((pfad) => pfad.endsWith('.wasm'));
      try {
        await Mit_Seite(motor, stand.adresse, async (seite) => {
          await Warten(seite, 'the start screen', () => !('laedt' in document.getElementById('Form1').dataset));
          let z = await Zustand(seite);
          assert.deepEqual([z.sichtbar, z.start, z.bild_name, z.bildfeld, z.fehler], [Bildschirm.Start, 'Start', 'Morvelin', [400, 220], null]);
          await Warten(seite, 'the start picture', () => document.getElementById('Image1').naturalWidth > 0);
          // Every shipped picture is known by its digest, as the build checked it.
          const bekannt = await seite.js(async (bilder) => Promise.all(bilder.map(async (b) => (await window.Morvelin_vorab.Abrufen(b)).geprueft)), await stand.bilder());
          assert.deepEqual(bekannt, (await stand.bilder()).map(() => true));
          await seite.klicken('BtStart');
          z = await Zustand(seite);
          assert.deepEqual([z.sichtbar, z.fehler], [Bildschirm.Start, null]);
          stand.freigeben();
          await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
          await Aufgabe_pruefen(seite, 0);
          await Richtig(seite);
          await Aufgabe_pruefen(seite, 1);
          assert.deepEqual(seite.fehler() ?? [], []);
        });
      } finally {
        stand.freigeben();
      }
    },
  },
  {
    name: 'a start picture a school replaced by one that fails the check: never shown, its message once the module has checked it',
    pruefstand: true,
    async ablauf({ motor, stand }) {
      const bilder = await stand.bilder();
      const kaputt = Buffer.from(await stand.lesen(bilder[0]));
      kaputt.writeInt32LE(-5000, 18); // a width no bitmap has
      await stand.ersetzen(bilder[0], kaputt);
      stand.halten((pfad) => pfad.endsWith('.wasm'));
      try {
        await Mit_Seite(motor, stand.adresse, async (seite) => {
          await Warten(seite, 'the start picture fetched', () => window.Morvelin_vorab.Startbild.then((b) => b.status === 200));
          assert.deepEqual(await seite.js(() => ['laedt' in document.getElementById('Form1').dataset, document.getElementById('Image1').getAttribute('src')]), [true, null]);
          stand.freigeben();
          await Warten(seite, 'the message', () => document.getElementById('Fehlerbox').open);
          const z = await Zustand(seite);
          assert.deepEqual([z.fehler, z.bild, z.sichtbar], ['Bitmap ist ungültig', 0, Bildschirm.Start]);
          assert.equal(await seite.js(() => document.getElementById('Image1').getAttribute('src')), null);
        });
      } finally {
        stand.freigeben();
        await stand.zuruecksetzen();
      }
    },
  },
  {
    name: 'a Start before the other pictures have arrived: the problem at once, its picture as soon as it is there',
    pruefstand: true,
    async ablauf({ motor, stand }) {
      const bilder = await stand.bilder();
      stand.halten((pfad) => bilder.slice(1).includes(pfad.slice(1)));
      try {
        await Mit_Seite(motor, stand.adresse, async (seite) => {
          await Warten(seite, 'the start picture', () => document.getElementById('Image1')?.naturalWidth > 0);
          assert.equal(await seite.js(() => 'bereit' in document.getElementById('Form1').dataset), false);
          await Starten(seite);
          const z = await Zustand(seite);
          assert.deepEqual(z.sichtbar, Bildschirm.Aufgabe(z.lb3 >= 10));
          // While its picture is on its way, the box says so.
          assert.deepEqual(await seite.js(() => [document.getElementById('Image1').getAttribute('aria-busy'),
            document.getElementById('Image1').naturalWidth]), ['true', 0]);
          stand.freigeben();
          await Warten(seite, 'the problem picture', () => document.getElementById('Image1').naturalWidth === 270);
          assert.deepEqual(await seite.js(() => [document.getElementById('Image1').alt, document.getElementById('Image1').getAttribute('aria-busy')]),
            [`${z.lb3} Plättchen`, 'false']);
          await Richtig(seite);
          await Aufgabe_pruefen(seite, 1);
          assert.equal((await Zustand(seite)).fehler, null);
        });
      } finally {
        stand.freigeben();
      }
    },
  },
  {
    name: 'a server that takes the connection and never answers: the page starts from its kept copy',
    pruefstand: true,
    async ablauf({ motor, stand }) {
      await Mit_Seite(motor, stand.adresse, async (seite) => {
        await Gemerkt(seite);
        const haengt = await stand.haengen();
        try {
          await seite.laden();
          await Warten(seite, 'the start picture', () => document.getElementById('Image1')?.naturalWidth > 0);
          await Starten(seite);
          await Aufgabe_pruefen(seite, 0);
        } finally {
          await haengt.schliessen();
        }
        assert.deepEqual(seite.fehler() ?? [], []);
      });
    },
  },
  {
    name: 'the learning package in a learning platform\'s frame: each answer stored, a commit at the reward once the platform answers',
    pruefstand: true,
    async ablauf({ motor, stand }) {
      const plattform = await stand.plattform();
      // Until no commit is on its way, which holds the page.
      const Still = (sco) => Warten(sco, 'the commit done', () => !('sendet' in document.documentElement.dataset));
      try {
        await Mit_Seite(motor, plattform.spieler('modus=rahmen'), async (spieler) => {
          const sco = await spieler.rahmen('sco');
          await Bereit(sco);
          await Still(sco);
          await Starten(sco);
          let falsch = 0;
          for (let richtig = 1; richtig <= 10; richtig++) {
            if (richtig % 5 === 0) {
              await Antworten(sco, String((await Loesung(sco)) + 1));
              falsch++;
            }
            await Richtig(sco);
          }
          assert.equal((await Zustand(sco)).start, 'Weiter');
          await Still(sco);
          const aufrufe = await spieler.js(() => window.Aufrufe);
          assert.deepEqual(aufrufe.filter((a) => a.name !== 'LMSGetLastError' && a.fehler !== '0'), []);
          // Once the page was ready, and at the reward; what the platform stored.
          assert.equal(aufrufe.filter((a) => a.name === 'LMSCommit').length, 2);
          const g = plattform.gespeichert;
          assert.deepEqual([g['cmi.core.lesson_status'], g['cmi.core.score.raw']], ['incomplete', '20']);
          const interaktionen = plattform.interaktionen();
          assert.equal(interaktionen.length, 10 + falsch);
          assert.equal(interaktionen.filter((i) => i.result === 'wrong').length, falsch);
          assert.deepEqual(spieler.fehler() ?? [], []);
        });
      } finally {
        await plattform.schliessen();
      }
    },
  },
];
