// The teacher's Auswertung (morvelin-auswertung.html) with downloads of
// Moodle's interactions report as Moodle writes them (Moodle_bericht.mjs):
// in Chromium, Firefox ESR and WebKit, opened from the disk and from a
// server, a class whose children make each kind of mistake, its numbers
// checked against a count of the fixture itself; downloads merged and
// downloads that are none; in Chromium what only its tools show: its foot
// with the release, a drop, the print, a tablet, axe-core, that nothing
// leaves the page, and real downloads of Moodle 4.5 and 5.0.
import { describe, test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtemp, readFile, writeFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { Motoren, Motor, Chromium, Chromium_seite } from './Motoren.mjs';
import { Download } from './Moodle_bericht.mjs';
import { Server } from './Pruefstand.mjs';
import { Warten, Nichts_behalten } from './Gang.mjs';

const Seite = process.env.MORVELIN_AUSWERTUNG || path.resolve('build/morvelin-auswertung.html');
const ARTEN = ['keine Zahl', 'Zehner vergessen', 'Zehner zu viel', 'um eins daneben', 'Ziffern vertauscht', 'anders'];

// A whole series of fifty right answers at the first try.
const Ganze_Reihe = Array.from({ length: 25 }, (_, i) => [[`${(i % 9) + 1}-1`, String(i % 9)], [`${(i % 9) + 11}-1`, String((i % 9) + 10)]]).flat();

// The class: each kind of mistake, its precedence (a big partner answered
// with its small one's 0 is "Zehner vergessen", not one off; 01 for 10 is
// "Ziffern vertauscht"), typed text that is no number, markup and a formula
// in a name and in answers, the ids of 1.4.0 with their 10 - 0 that is the
// big partner of 0 - 0 and the 10 - 0 that is a small problem, a whole
// series and a second attempt, a child without an attempt.
export const KLASSE = [
  { name: 'Ben Yilmaz', email: 'ben@example.invalid', versuche: [[[
    ['7-3', '4'], ['17-3', ['4', 'Zehner vergessen'], '14'],
    ['5-2', ['13', 'Zehner zu viel'], '3'], ['15-2', ['14', 'um eins daneben'], '13'],
    ['9-0', '9'], ['19-0', ['91', 'Ziffern vertauscht'], '19'],
    ['6-6', ['', 'keine Zahl'], ['??', 'keine Zahl'], '0'], ['16-6', ['elf', 'keine Zahl'], '10'],
    ['1-1', '0'], ['11-1', ['0', 'Zehner vergessen'], '10'],
    ['10-0', ['01', 'Ziffern vertauscht'], '10'], ['20-0', '20'],
    ['4-2', ['-2', 'anders'], '2'], ['14-2', ['+12', 'keine Zahl'], ['8', 'anders'], '12'],
  ]]] },
  { name: 'Mia Kind', email: 'mia@example.invalid', versuche: [[Ganze_Reihe], [[['8-5', '3'], ['18-5', ['3', 'Zehner vergessen'], '13'], ['3-2', ['2', 'um eins daneben'], '1']]]] },
  { name: 'Ole Probe', email: 'ole@example.invalid', alt: true, versuche: [[[
    ['0-0', '0'], ['10-0+', ['0', 'Zehner vergessen'], '10'], ['10-0', ['20', 'Zehner zu viel'], '10'], ['20-0', '20'],
    ['2-1', ['0', 'um eins daneben'], '1'], ['12-1', '11'],
  ]]] },
  { name: '<img src=x onerror=alert(1)>', email: 'x@example.invalid', versuche: [[[
    ['3-0', ['=1+1', 'keine Zahl'], ['<b>3</b>', 'keine Zahl'], ['@3', 'keine Zahl'], '3'], ['13-0', '13'],
  ]]] },
  { name: 'Lia Handy', email: 'lia@example.invalid', versuche: [] },
];

// What the page must show, counted from the fixture by hand's rules: every
// typed answer, a problem right at the first try where its first answer is,
// a series complete with fifty right answers, 2 points a right answer of the
// best series, each wrong answer with the kind the fixture gives it.
export function Gezaehlt(klasse) {
  const kinder = {};
  const fehler = {};
  const paare = {};
  for (const kind of klasse) {
    const z = { antworten: 0, aufgaben: 0, erste: 0, reihen: 0, beste: 0, falsch: 0, arten: Object.fromEntries(ARTEN.map((a) => [a, 0])) };
    fehler[kind.name] = [];
    for (const versuch of kind.versuche) {
      for (const reihe of versuch) {
        let richtige = 0;
        for (const [aufgabe, ...getippt] of reihe) {
          const [, a, b, plus] = /^(\d+)-(\d+)(\+?)$/.exec(aufgabe).map((t, i) => (i && i < 3 ? Number(t) : t));
          const gross = a > 10 || !!plus;
          const paar = `${gross ? a - 10 : a}-${b}`;
          paare[paar] ??= { klein: [0, 0], gross: [0, 0] };
          z.aufgaben++;
          getippt.forEach((eintrag, i) => {
            const [text, art] = Array.isArray(eintrag) ? eintrag : [eintrag];
            z.antworten++;
            paare[paar][gross ? 'gross' : 'klein'][0]++;
            if (text === String(a - b)) {
              if (i === 0) z.erste++;
              richtige++;
              return;
            }
            assert.ok(art, `${aufgabe} "${text}" needs its kind in the fixture`);
            z.falsch++;
            z.arten[art]++;
            paare[paar][gross ? 'gross' : 'klein'][1]++;
            fehler[kind.name].push([`${a} − ${b} (${gross ? 'große' : 'kleine'} Aufgabe)`, text === '' ? '(leer)' : text, String(a - b), art]);
          });
        }
        if (richtige >= 50) z.reihen++;
        z.beste = Math.max(z.beste, Math.min(100, 2 * richtige));
      }
    }
    const anteil = z.aufgaben ? `${Math.round((100 * z.erste) / z.aufgaben)} %` : '–';
    kinder[kind.name] = [String(z.antworten), anteil, String(z.reihen), kind.versuche.length ? String(z.beste) : '–', String(z.falsch), ...ARTEN.map((a) => String(z.arten[a]))];
  }
  return { kinder, fehler, paare };
}

// What the page shows, read off it: the class table, the pairs' table as
// numbers, each child's wrong answers; and whether anything of the
// downloads became markup.
const Gelesen = () => {
  const zellen = (zeile) => [...zeile.cells].map((c) => c.textContent);
  const klasse = Object.fromEntries([...document.querySelectorAll('#Klasse tbody tr')].map((z) => [z.cells[0].textContent, zellen(z).slice(1)]));
  const paare = Object.fromEntries([...document.querySelectorAll('#Aufgaben tbody tr')].map((z) => {
    const [paar, ka, kf, , ga, gf] = zellen(z);
    return [paar.split(' / ')[0].replace(' − ', '-'), { klein: [Number(ka), Number(kf)], gross: [Number(ga), Number(gf)] }];
  }));
  const fehler = Object.fromEntries([...document.querySelectorAll('#Kinder .Kind')].map((k) => [k.querySelector('h3').textContent,
    [...k.querySelectorAll('tbody tr')].map(zellen)]));
  return { klasse, paare, fehler, ueberblick: document.getElementById('Ueberblick').textContent,
    meldungen: [...document.querySelectorAll('#Meldungen p')].map((p) => p.textContent),
    markup: document.querySelectorAll('#Ergebnis img, #Ergebnis b, #Meldungen *:not(p)').length };
};

function Vergleichen(gelesen, erwartet) {
  assert.deepEqual(gelesen.klasse, erwartet.kinder);
  assert.deepEqual(gelesen.paare, Object.fromEntries(Object.entries(erwartet.paare)));
  assert.deepEqual(gelesen.fehler, Object.fromEntries(Object.entries(erwartet.fehler).filter(([name]) => erwartet.kinder[name][3] !== '–')
    .map(([name, f]) => [name, f])));
  assert.equal(gelesen.markup, 0);
}

let ordner;
const Datei = async (name, inhalt) => {
  const pfad = path.join(ordner, name);
  await writeFile(pfad, inhalt);
  return pfad;
};
before(async () => { ordner = await mkdtemp(path.join(tmpdir(), 'morvelin-auswertung-')); });

// Picks the files and waits until the page has read them all.
async function Laden(seite, pfade) {
  const vorher = await seite.js(() => document.getElementById('Ueberblick').textContent + document.getElementById('Meldungen').textContent);
  await seite.dateien('Dateien', pfade);
  await Warten(seite, 'the files read',
    (v) => document.getElementById('Ueberblick').textContent + document.getElementById('Meldungen').textContent !== v, vorher);
  return seite.js(Gelesen);
}

const Adresse = pathToFileURL(Seite).href;
const erwartet = Gezaehlt(KLASSE);

for (const name of Motoren) {
  describe(name, () => {
    let motor;
    let server;
    before(async () => {
      motor = await Motor(name);
      server = await Server(path.dirname(Seite));
    });
    after(async () => {
      await motor?.ende();
      await server?.schliessen();
    });

    for (const [format, moodle5, sprache] of [['txt', false, 'de'], ['ods', false, 'de'], ['xlsx', false, 'en'], ['txt', true, 'en'], ['ods', true, 'de'], ['xlsx', true, 'de']]) {
      test(`${format} of Moodle ${moodle5 ? '5.0' : '4.5'}, ${sprache === 'de' ? 'German' : 'English'}, from the disk: each kind of mistake, the numbers as counted`, async () => {
        const pfad = await Datei(`klasse_${moodle5 ? 50 : 45}_${sprache}.${format}`, await Download(KLASSE, { format, moodle5, sprache }));
        const seite = await motor.seite(Adresse);
        try {
          const gelesen = await Laden(seite, [pfad]);
          assert.deepEqual(gelesen.meldungen, []);
          Vergleichen(gelesen, erwartet);
          const antworten = Object.values(erwartet.kinder).reduce((summe, k) => summe + Number(k[0]), 0);
          assert.equal(gelesen.ueberblick, `5 Kinder, 5 Versuche, ${antworten} Antworten.`);
        } finally {
          await seite.schliessen();
        }
      });
    }

    test('from a server: the same file twice, its text and its ODS, and a later download with more answers count each attempt once', async () => {
      const kurz = KLASSE.map((k) => (k.name === 'Ben Yilmaz' ? { ...k, versuche: [[k.versuche[0][0].slice(0, 4)]] } : k));
      const pfade = [
        await Datei('frueher.txt', await Download(kurz, { format: 'txt' })),
        await Datei('spaeter.txt', await Download(KLASSE, { format: 'txt' })),
        await Datei('spaeter.ods', await Download(KLASSE, { format: 'ods' })),
        await Datei('noch_einmal.txt', await Download(KLASSE, { format: 'txt' })),
      ];
      const seite = await motor.seite(`${server.adresse}${path.basename(Seite)}`);
      try {
        const gelesen = await Laden(seite, pfade);
        assert.deepEqual(gelesen.meldungen, []);
        Vergleichen(gelesen, erwartet);
        // A second class, dropped later, is merged.
        const andere = [{ name: 'Tom Tablet', email: 'tom@example.invalid', versuche: [[[['2-1', '1'], ['12-1', ['1', 'Zehner vergessen'], '11']]]] }];
        const mehr = await Laden(seite, [await Datei('andere.xlsx', await Download(andere, { format: 'xlsx' }))]);
        Vergleichen(mehr, Gezaehlt([...KLASSE, ...andere]));
      } finally {
        await seite.schliessen();
      }
    });

    test('what is no download to read: a clear message for each, the page goes on', async () => {
      const gross = Buffer.alloc(21 * 1024 * 1024, 'a');
      const pfade = [
        await Datei('nur_antworten.txt', await Download(KLASSE, { boxen: ['antwort'] })),
        await Datei('leer.ods', Buffer.alloc(0)),
        await Datei('kaputt.xlsx', Buffer.from('PK\u0003\u0004 nichts weiter')),
        await Datei('brief.txt', Buffer.from('Liebe Eltern,\ndie Klasse übt fleißig.\n')),
        await Datei('riesig.txt', gross),
      ];
      const seite = await motor.seite(Adresse);
      try {
        let gelesen = await Laden(seite, pfade);
        assert.deepEqual(gelesen.meldungen, [
          '„nur_antworten.txt“: In diesem Download fehlen die Aufgaben. In Moodle im „Interaktionsbericht“ „Zusammenfassung der Fragen“, „Zusammenfassung der Antworten“, „Zusammenfassung der richtigen Antworten“ und „Ergebniszusammenfassung“ ankreuzen, „Einstellungen speichern“ und den Bericht noch einmal herunterladen.',
          '„leer.ods“ ist leer.',
          '„kaputt.xlsx“ lässt sich nicht lesen: Die Datei ist beschädigt oder keine Tabelle.',
          '„brief.txt“ ist kein Interaktionsbericht eines Morvelin-Lernpakets. Bitte in Moodle im Lernpaket den „Interaktionsbericht“ herunterladen.',
          '„riesig.txt“ ist mit 21 MB zu groß: höchstens 20 MB.',
        ]);
        assert.equal(await seite.js(() => document.getElementById('Ergebnis').hidden), true);
        // A good one afterwards is read, and nothing of the others shows.
        gelesen = await Laden(seite, [await Datei('gut.ods', await Download(KLASSE, { format: 'ods' }))]);
        assert.deepEqual(gelesen.meldungen, []);
        Vergleichen(gelesen, erwartet);
      } finally {
        await seite.schliessen();
      }
    });
  });
}

// Real downloads of the report, each in its three formats, from a Moodle
// 4.5.0 and a 5.0.6 in German where made-up children played the package
// (tests/web/moodle): the class table as checked by hand against what each
// child did, the Vorschau of the teacher in 4.5 and a child who only
// looked among them; in 5.0 a "-2" and a "=1+1" that Moodle wrote with an
// apostrophe before them.
const ECHT = {
  45: {
    'Ben Probe': ['30', '50 %', '0', '40', '10', '0', '10', '0', '0', '0', '0'],
    'Ida Nurgeschaut': ['0', '–', '0', '–', '0', '0', '0', '0', '0', '0', '0'],
    'Kim Kind': ['0', '–', '0', '0', '0', '0', '0', '0', '0', '0', '0'],
    'Lena Lehrerin': ['0', '–', '0', '0', '0', '0', '0', '0', '0', '0', '0'],
    'Lia Handy': ['7', '83 %', '0', '12', '1', '0', '1', '0', '0', '0', '0'],
    'Max Probe': ['40', '67 %', '0', '60', '10', '0', '0', '0', '10', '0', '0'],
    'Mia Kind': ['24', '80 %', '0', '40', '4', '0', '0', '0', '4', '0', '0'],
    'Ole Kind': ['64', '72 %', '1', '100', '14', '1', '4', '4', '5', '0', '0'],
    'Tom Tablet': ['15', '50 %', '0', '20', '5', '2', '0', '2', '0', '0', '1'],
  },
  50: {
    'Ben Probe': ['34', '52 %', '0', '46', '11', '0', '11', '0', '0', '0', '0'],
    'Ida Nurgeschaut': ['0', '–', '0', '–', '0', '0', '0', '0', '0', '0', '0'],
    'Kim Kind': ['0', '–', '0', '0', '0', '0', '0', '0', '0', '0', '0'],
    'Lena Lehrerin': ['0', '–', '0', '–', '0', '0', '0', '0', '0', '0', '0'],
    'Lia Handy': ['0', '–', '0', '0', '0', '0', '0', '0', '0', '0', '0'],
    'Max Probe': ['40', '67 %', '0', '60', '10', '0', '0', '0', '10', '0', '0'],
    'Mia Kind': ['22', '90 %', '0', '40', '2', '0', '0', '0', '2', '0', '0'],
    'Ole Kind': ['0', '–', '0', '0', '0', '0', '0', '0', '0', '0', '0'],
    'Tom Tablet': ['18', '50 %', '0', '24', '6', '2', '0', '3', '0', '0', '1'],
  },
};
const Echt = (version, format) => fileURLToPath(new URL(`moodle/interaktionen_${version}.${format}`, import.meta.url));

// Moodle's own score of each child's attempt, the report's "Bewertung",
// from its text download.
async function Bewertungen(version) {
  const [kopf, ...zeilen] = (await readFile(Echt(version, 'txt'), 'utf8')).trimEnd().split('\n')
    .map((z) => z.split('\t').map((f) => f.replace(/^"(.*)"$/, '$1')));
  const [name, versuch, bewertung] = ['Name', 'Versuch', 'Bewertung'].map((k) => kopf.indexOf(k));
  return Object.fromEntries(zeilen.filter((z) => z[versuch] !== '-').map((z) => [z[name], z[bewertung]]));
}

describe('chromium alone', () => {
  let browser;
  before(async () => { browser = await Chromium(); });
  after(async () => { await browser?.close(); });

  for (const version of ['45', '50']) {
    test(`real downloads of Moodle ${version[0]}.${version[1]}, each format: the class as it played, the best points as Moodle's score`, async () => {
      const kontext = await browser.newContext();
      const seite = await kontext.newPage();
      const bewertungen = await Bewertungen(version);
      try {
        for (const format of ['txt', 'ods', 'xlsx']) {
          await seite.goto(Adresse);
          await seite.setInputFiles('#Dateien', Echt(version, format));
          await seite.waitForSelector('#Ergebnis:not([hidden])');
          const gelesen = await seite.evaluate(Gelesen);
          assert.deepEqual(gelesen.meldungen, [], format);
          assert.deepEqual(gelesen.klasse, ECHT[version], format);
          for (const [name, punkte] of Object.entries(bewertungen)) assert.equal(gelesen.klasse[name][3], punkte, `${format}: ${name}`);
          const getippt = gelesen.fehler['Tom Tablet'].map((f) => f[1]);
          assert.ok(getippt.includes('=1+1') && getippt.includes('-2') && getippt.includes('(leer)'), `${format}: ${getippt}`);
        }
      } finally {
        await kontext.close();
      }
    });
  }

  test('its foot says which release it is, in German, also saved on its own', async () => {
    const { MORVELIN_VERSION: version, MORVELIN_DATUM: datum } = process.env;
    assert.ok(version && datum, 'MORVELIN_VERSION, MORVELIN_DATUM: the release, as ctest gives it');
    const tag = new Intl.DateTimeFormat('de-DE', { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' })
      .format(new Date(`${datum}T00:00:00Z`));
    const kontext = await browser.newContext();
    const seite = await kontext.newPage();
    try {
      await seite.goto(Adresse);
      assert.equal(await seite.locator('footer #Ausgabe').textContent(), `Morvelin – Auswertung, Version ${version} vom ${tag}`);
      assert.ok(await seite.locator('#Ausgabe').isVisible());
    } finally {
      await kontext.close();
    }
  });

  test('dropped on the page; nothing asked for, sent or kept', async () => {
    const kontext = await browser.newContext();
    const seite = await kontext.newPage();
    const anfragen = [];
    kontext.on('request', (r) => anfragen.push(r.url()));
    try {
      await seite.goto(Adresse);
      const inhalt = (await Download(KLASSE, { format: 'ods' })).toString('base64');
      await seite.evaluate((b64) => {
        const bytes = Uint8Array.from(atob(b64), (z) => z.charCodeAt(0));
        const daten = new DataTransfer();
        daten.items.add(new File([bytes], 'klasse.ods'));
        document.body.dispatchEvent(new DragEvent('dragover', { dataTransfer: daten, bubbles: true, cancelable: true }));
        document.body.dispatchEvent(new DragEvent('drop', { dataTransfer: daten, bubbles: true, cancelable: true }));
      }, inhalt);
      await seite.waitForSelector('#Ergebnis:not([hidden])');
      Vergleichen(await seite.evaluate(Gelesen), erwartet);
      assert.deepEqual(anfragen, [Adresse]);
      assert.equal(await seite.evaluate(() => performance.getEntriesByType('resource').length), 0);
      await Nichts_behalten(Chromium_seite(seite));
    } finally {
      await kontext.close();
    }
  });

  test('printed: the class and the map on A4 landscape, without the loading part', async () => {
    const kontext = await browser.newContext();
    const seite = await kontext.newPage();
    try {
      await seite.goto(Adresse);
      await seite.setInputFiles('#Dateien', await Datei('druck.txt', await Download(KLASSE, { format: 'txt' })));
      await seite.waitForSelector('#Ergebnis:not([hidden])');
      await seite.emulateMedia({ media: 'print' });
      assert.deepEqual(await seite.evaluate(() => ['Laden', 'Klasse', 'Karte'].map((id) => document.getElementById(id).getClientRects().length > 0)),
        [false, true, true]);
      const pdf = await seite.pdf({ preferCSSPageSize: true });
      const [, breite, hoehe] = /\/MediaBox \[0 0 ([\d.]+) ([\d.]+)\]/.exec(pdf.toString('latin1')).map(Number);
      assert.ok(Math.abs(breite - 841.9) < 1 && Math.abs(hoehe - 595.3) < 1, `page ${breite} x ${hoehe}`);
    } finally {
      await kontext.close();
    }
  });

  test('on a tablet: nothing wider than the screen but the tables, which scroll in their place', async () => {
    const kontext = await browser.newContext({ viewport: { width: 768, height: 1024 }, hasTouch: true, isMobile: true });
    const seite = await kontext.newPage();
    try {
      await seite.goto(Adresse);
      await seite.setInputFiles('#Dateien', await Datei('tablet.xlsx', await Download(KLASSE, { format: 'xlsx' })));
      await seite.waitForSelector('#Ergebnis:not([hidden])');
      assert.equal(await seite.evaluate(() => document.scrollingElement.scrollWidth <= innerWidth), true);
      const knopf = await seite.locator('#Drucken').boundingBox();
      assert.ok(knopf.height >= 44, `Drucken ${knopf.height} px high`);
    } finally {
      await kontext.close();
    }
  });

  test('axe-core finds nothing, before and after a download is read', async () => {
    const axe = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
    const kontext = await browser.newContext({ bypassCSP: true });
    const seite = await kontext.newPage();
    const pruefen = () => seite.evaluate(async (quelle) => {
      if (!window.axe) (0, eval)(quelle);
      return (await window.axe.run(document)).violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    }, axe);
    try {
      await seite.goto(Adresse);
      assert.deepEqual(await pruefen(), []);
      await seite.setInputFiles('#Dateien', await Datei('axe.txt', await Download(KLASSE, { format: 'txt' })));
      await seite.waitForSelector('#Ergebnis:not([hidden])');
      assert.deepEqual(await pruefen(), []);
    } finally {
      await kontext.close();
    }
  });
});
