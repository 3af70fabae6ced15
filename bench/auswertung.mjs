// The teacher's Auswertung with a large class: 30 children with ten series
// each, about 18,000 answers and 2,400 columns, as Moodle writes its text,
// ODS and Excel downloads (tests/web/Moodle_bericht.mjs). In Debian's
// chromium: the time from the file picked to the class, the map and each
// child shown, for each format, against the time the same page takes to
// read the text download's bytes and split them into rows and cells; the
// median of five rounds each, alternating.
// Usage: node bench/auswertung.mjs [morvelin-auswertung.html]   (default: build/)
import { mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Download } from '../tests/web/Moodle_bericht.mjs';
import { Chromium } from '../tests/web/Motoren.mjs';

const seite = path.resolve(process.argv[2] || 'build/morvelin-auswertung.html');
const RUNDEN = 5;
const median = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length / 2)];

// Ten series of fifty right answers, every fifth problem answered wrong once.
const klasse = Array.from({ length: 30 }, (_, k) => ({
  name: `Kind ${k + 1}`, email: `kind${k + 1}@example.invalid`,
  versuche: [Array.from({ length: 10 }, (_, r) => Array.from({ length: 25 }, (_, p) => {
    const a = (k + r + p) % 10 + 1;
    const b = (k + p) % a;
    const falsch = p % 3 === 0 ? [String(a - b + 1)] : [];
    return [[`${a}-${b}`, ...falsch, String(a - b)], [`${a + 10}-${b}`, String(a + 10 - b)]];
  }).flat())],
}));
const ordner = await mkdtemp(path.join(tmpdir(), 'morvelin-auswertung-bench-'));
const dateien = {};
for (const format of ['txt', 'ods', 'xlsx']) {
  dateien[format] = path.join(ordner, `klasse.${format}`);
  await writeFile(dateien[format], await Download(klasse, { format }));
}

const browser = await Chromium();
async function Messen(format, nur_lesen) {
  const kontext = await browser.newContext();
  const p = await kontext.newPage();
  await p.goto(pathToFileURL(seite).href);
  await p.evaluate((nur) => {
    const eingabe = document.getElementById('Dateien');
    window.Fertig = new Promise((fertig) => {
      eingabe.addEventListener('change', async (ereignis) => {
        const t0 = performance.now();
        if (nur) {
          // Only reading: the bytes, as text, split into rows and cells.
          ereignis.stopImmediatePropagation();
          const text = new TextDecoder().decode(await eingabe.files[0].arrayBuffer());
          window.Zellen = text.split('\n').map((z) => z.split('\t')).length;
          fertig(performance.now() - t0);
          return;
        }
        new MutationObserver((_, beobachter) => {
          if (document.getElementById('Ergebnis').hidden) return;
          beobachter.disconnect();
          requestAnimationFrame(() => fertig(performance.now() - t0));
        }).observe(document.getElementById('Ergebnis'), { attributes: true });
      }, { capture: true, once: true });
    });
  }, nur_lesen);
  await p.setInputFiles('#Dateien', dateien[nur_lesen ? 'txt' : format]);
  const zeit = await p.evaluate(() => window.Fertig);
  const gezeigt = nur_lesen ? null : await p.evaluate(() => document.getElementById('Ueberblick').textContent);
  await kontext.close();
  return { zeit, gezeigt };
}

console.log(`the Auswertung with ${klasse.length} children, ten series each (median of ${RUNDEN} alternating rounds):`);
for (const format of ['txt', 'ods', 'xlsx']) {
  const ganz = [];
  const lesen = [];
  let gezeigt = '';
  for (let i = 0; i < RUNDEN; i++) {
    lesen.push((await Messen(format, true)).zeit);
    const m = await Messen(format, false);
    ganz.push(m.zeit);
    gezeigt = m.gezeigt;
  }
  const [g, l] = [median(ganz), median(lesen)];
  console.log(`  ${format.padEnd(5)} shown in ${g.toFixed(0).padStart(5)} ms vs ${l.toFixed(0).padStart(4)} ms to read the text's bytes  ratio ${(g / l).toFixed(1)}` +
    `  goal < 1000 ms  ${g < 1000 ? 'meets' : 'MISSES'}  (${gezeigt})`);
}
await browser.close();
