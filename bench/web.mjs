// The browser edition against plain pages in the same run of Debian's
// chromium, as ratios:
// - a first visit on one tablet's share of a school line (2 Mbit/s, 40 ms
//   round trip, the server compressing nothing): the bytes on the wire, the
//   start screen with its picture against the same start screen as a plain
//   static page, the page ready (every picture fetched), a Start tapped as
//   soon as the start screen shows answered with its problem's picture; and
//   after one visit, the start when the server takes the connection and
//   never answers;
// - first content: navigation start to the start screen painted with its
//   picture (the largest contentful paint), against the same markup with
//   the picture in it and no script or WebAssembly;
// - the answer step: Enter to the next problem painted, against a plain
//   script that makes the same changes to the same markup; and its 90th
//   percentile with the CPU throttled fourfold;
// - the site's size without its pictures.
// Usage: node bench/web.mjs [site]   (default: build/site)
import { readFile, readdir, stat } from 'node:fs/promises';
import path from 'node:path';
import { Server, Haengender_Server, Browser, Site , Id} from '../tests/web/Pruefstand.mjs';

const site = path.resolve(process.argv[2] || Site);
const RUNDEN = 15;
const SCHRITTE = 200;

const median = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length / 2)];
const p90 = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length * 0.9)];
function Zeile(name, wert, grund, ziel, einheit) {
  const v = wert / grund;
  console.log(`  ${name.padEnd(26)} ${wert.toFixed(2).padStart(9)} ${einheit} vs ${grund.toFixed(2).padStart(9)} ${einheit}` +
    `  ratio ${v.toFixed(2)}  goal <= ${ziel.toFixed(2)}  ${v <= ziel ? 'meets' : 'MISSES'}`);
}

const server = await Server(site);
const browser = await Browser({ vorlesen: false });

// The plain pages: the start screen's markup as the page has built it, with
// the start picture in it and no script, and with a script of plain DOM
// calls instead of the module.
async function Startmarkup() {
  const kontext = await browser.newContext({ serviceWorkers: 'block' });
  const p = await kontext.newPage();
  await p.goto(server.adresse);
  await p.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
  const markup = await p.evaluate((startbild) => {
    const html = document.documentElement.cloneNode(true);
    for (const s of html.querySelectorAll('script')) s.remove();
    // Without the script the panel stands unscaled, as its markup has it.
    html.removeAttribute('style');
    const form1 = html.querySelector('#Form1');
    form1.removeAttribute('style');
    delete form1.dataset.bereit;
    html.querySelector('#Image1').setAttribute('src', startbild);
    return `<!DOCTYPE html>\n${html.outerHTML}`;
  }, Id.Bilder[0]);
  await kontext.close();
  return markup;
}
const ohne_skript = await Startmarkup();
const grundseiten = {
  '/statisch.html': Buffer.from(ohne_skript),
  '/schlicht.html': Buffer.from(ohne_skript.replace('</head>', '<script type="module" src="schlicht.js"></script>\n</head>')),
  '/schlicht.js': await readFile(new URL('web_schlicht.js', import.meta.url)),
};
Object.assign(server.ersetzt, grundseiten);

async function Neue_Seite(adresse, optionen = {}) {
  const kontext = await browser.newContext({ serviceWorkers: 'block', ...optionen });
  const p = await kontext.newPage();
  await p.goto(adresse);
  await p.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
  return { kontext, p };
}

// The school line: one tablet's share of it, for every request of the page.
async function Schulleitung(kontext, p) {
  const cdp = await kontext.newCDPSession(p);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', {
    offline: false, latency: 40, downloadThroughput: 2e6 / 8, uploadThroughput: 2e6 / 8,
  });
}

// In the page, from navigation start: the start screen painted with its
// picture (the largest contentful paint that is the picture box's; the text
// around it is painted earlier) and the page ready (every picture fetched:
// data-bereit, seen at the next frame).
const Bild_gezeichnet = () => new Promise((fertig) => {
  new PerformanceObserver((liste) => {
    const bild = liste.getEntries().find((e) => e.element?.id === 'Image1');
    if (bild) fertig(bild.renderTime || bild.startTime);
  }).observe({ type: 'largest-contentful-paint', buffered: true });
});
const Zeiten_der_Seite = () => new Promise((fertig) => {
  const gezeichnet = new Promise((bild_da) => {
    new PerformanceObserver((liste) => {
      const bild = liste.getEntries().find((e) => e.element?.id === 'Image1');
      if (bild) bild_da(bild.renderTime || bild.startTime);
    }).observe({ type: 'largest-contentful-paint', buffered: true });
  });
  const schauen = (jetzt) => {
    if ('bereit' in document.getElementById('Form1').dataset) gezeichnet.then((start) => fertig({ start, bereit: jetzt }));
    else requestAnimationFrame(schauen);
  };
  requestAnimationFrame(schauen);
});

// A first visit on the line; with `tippen`, Start is pressed as soon as the
// start screen shows, and the time to its problem with the picture is taken.
async function Erster_Besuch(adresse, tippen) {
  const zaehler = await Server(site, grundseiten);
  const kontext = await browser.newContext();
  const p = await kontext.newPage();
  await Schulleitung(kontext, p);
  await p.goto(`${zaehler.adresse}${adresse}`, { waitUntil: 'commit' });
  let antwort = null;
  if (tippen) {
    await p.waitForFunction(() => document.getElementById('Image1')?.naturalWidth > 0, null, { polling: 'raf' });
    antwort = await p.evaluate(() => new Promise((fertig) => {
      const t0 = performance.now();
      document.getElementById('BtStart').click();
      const schauen = () => {
        const bild = document.getElementById('Image1');
        if (!document.getElementById('Lb3').hidden && bild.naturalWidth > 0 && bild.getAttribute('aria-busy') !== 'true') fertig(performance.now() - t0);
        else requestAnimationFrame(schauen);
      };
      schauen();
    }));
  }
  const zeiten = adresse ? { start: await p.evaluate(Bild_gezeichnet), bereit: NaN }
    : await p.evaluate(Zeiten_der_Seite);
  // The service worker, once active, has its copy, checked with the server.
  if (!adresse) await p.evaluate(() => navigator.serviceWorker.ready);
  const bytes = zaehler.gesendet();
  await kontext.close();
  await zaehler.schliessen();
  return { ...zeiten, antwort, bytes };
}

// After one visit: the server takes the connection and never answers.
async function Haengend() {
  const erster = await Server(site);
  const kontext = await browser.newContext();
  const p = await kontext.newPage();
  await p.goto(erster.adresse);
  await p.waitForSelector('#Form1[data-bereit]', { state: 'attached', timeout: 60000 });
  await p.evaluate(() => navigator.serviceWorker.ready);
  await p.reload();
  await p.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
  await erster.schliessen();
  const haengt = await Haengender_Server(erster.port);
  const t0 = Date.now();
  let dauer = Infinity;
  try {
    await p.reload({ timeout: 35000 });
    await p.waitForFunction(() => document.getElementById('Image1').naturalWidth > 0, null, { timeout: 35000 });
    dauer = Date.now() - t0;
  } catch {
    // Not within 35 s.
  }
  await haengt.schliessen();
  await kontext.close();
  return dauer;
}

const SCHULRUNDEN = 5;
const besuch = [];
const statisch_besuch = [];
const getippt = [];
for (let i = 0; i < SCHULRUNDEN; i++) {
  statisch_besuch.push(await Erster_Besuch('statisch.html', false));
  besuch.push(await Erster_Besuch('', false));
  getippt.push(await Erster_Besuch('', true));
}
const m = (reihe, feld) => median(reihe.map((r) => r[feld]));
console.log(`a first visit at 2 Mbit/s and 40 ms, the server compressing nothing (median of ${SCHULRUNDEN} rounds):`);
const draht = m(besuch, "bytes") / 1000;
console.log(`  bytes on the wire            ${draht.toFixed(1).padStart(9)} KB   goal <= 300 KB  ${draht <= 300 ? 'meets' : 'MISSES'}`);
Zeile('start screen with picture', m(besuch, 'start'), m(statisch_besuch, 'start'), 1.3, 'ms');
const Ziel = (name, wert, ziel) => console.log(`  ${name.padEnd(28)} ${(Number.isFinite(wert) ? `${wert.toFixed(0)} ms` : 'not in 35 s').padStart(12)}   goal <= ${ziel} ms  ${wert <= ziel ? 'meets' : 'MISSES'}`);
Ziel('start screen with picture', m(besuch, 'start'), 1500);
Ziel('ready, every picture fetched', m(besuch, 'bereit'), 2500);
Ziel('Start at first sight answered', m(getippt, 'antwort'), 1000);
const haengend = [];
for (let i = 0; i < 3; i++) haengend.push(await Haengend());
Ziel('start, the server hanging', median(haengend), 3000);

async function Erster_Inhalt(adresse) {
  const kontext = await browser.newContext({ serviceWorkers: 'block' });
  const p = await kontext.newPage();
  await p.goto(adresse);
  const zeit = await p.evaluate(Bild_gezeichnet);
  await kontext.close();
  return zeit;
}

const programm = [];
const grund = [];
for (let i = 0; i < RUNDEN; i++) {
  grund.push(await Erster_Inhalt(`${server.adresse}statisch.html`));
  programm.push(await Erster_Inhalt(server.adresse));
}
console.log(`first content, navigation to the start screen painted with its picture (median of ${RUNDEN} alternating rounds):`);
Zeile('largest contentful paint', median(programm), median(grund), 1.3, 'ms');

// Enter to the frame after the change: a capturing listener notes the key's
// time, and a message posted from the next animation frame arrives after it
// was painted.
async function Schritte(adresse, drosseln) {
  const { kontext, p } = await Neue_Seite(adresse);
  if (drosseln) {
    const cdp = await kontext.newCDPSession(p);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  }
  await p.evaluate(() => {
    window.Zeiten = [];
    window.Handler = [];
    // Bubbling up after the answer box's own handler: the DOM is changed.
    document.addEventListener('keydown', (taste) => window.Handler.push(performance.now() - taste.timeStamp));
    document.addEventListener('keydown', (taste) => {
      const t0 = taste.timeStamp;
      requestAnimationFrame(() => {
        const kanal = new MessageChannel();
        kanal.port1.onmessage = () => window.Zeiten.push(performance.now() - t0);
        kanal.port2.postMessage(0);
      });
    }, true);
  });
  await p.click(`#${Id.BtStart}`);
  await p.evaluate(() => { window.Zeiten = []; });
  const zeiten = [];
  while (zeiten.length < SCHRITTE) {
    const loesung = await p.evaluate(() => Number(document.getElementById('Lb3').textContent) -
      Number(document.getElementById('Lb5').textContent));
    await p.fill(`#${Id.Edit1}`, String(loesung));
    await p.keyboard.press('Enter');
    await p.waitForFunction(() => window.Zeiten.length > 0);
    const [t] = await p.evaluate(() => window.Zeiten.splice(0));
    if (await p.isVisible(`#${Id.BtStart}`)) { // a reward: go on, and leave this step out
      await p.keyboard.press('Enter');
      await p.waitForFunction(() => window.Zeiten.length > 0);
      await p.evaluate(() => window.Zeiten.splice(0));
      if (await p.isVisible(`#${Id.BtStart}`)) await p.click(`#${Id.BtStart}`);
      continue;
    }
    zeiten.push(t);
  }
  const handler = await p.evaluate(() => window.Handler);
  await kontext.close();
  zeiten.handler = handler;
  return zeiten;
}

const schritt_g = [];
const schritt_p = [];
for (let i = 0; i < 2; i++) {
  schritt_g.push(...await Schritte(`${server.adresse}schlicht.html`, false));
  schritt_p.push(...await Schritte(server.adresse, false));
}
console.log(`answer step, Enter to the next problem painted (${schritt_p.length} answers each, alternating pages):`);
Zeile('median', median(schritt_p), median(schritt_g), 1.3, 'ms');
Zeile('90th percentile', p90(schritt_p), p90(schritt_g), 1.3, 'ms');
const gedrosselt_g = await Schritte(`${server.adresse}schlicht.html`, true);
const gedrosselt = await Schritte(server.adresse, true);
console.log('  with the CPU throttled fourfold:');
Zeile('90th percentile', p90(gedrosselt), p90(gedrosselt_g), 1.3, 'ms');
console.log(`  90th percentile ${p90(gedrosselt).toFixed(2)} ms  goal < 16 ms  ${p90(gedrosselt) < 16 ? 'meets' : 'MISSES'}`);
console.log(`  Enter to the changed page, before style, layout and paint: 90th percentile ${p90(gedrosselt.handler).toFixed(2)} ms` +
  ` vs ${p90(gedrosselt_g.handler).toFixed(2)} ms`);

async function Groesse(ordner) {
  let summe = 0;
  for (const eintrag of await readdir(ordner, { withFileTypes: true })) {
    const voll = path.join(ordner, eintrag.name);
    if (eintrag.isDirectory()) { if (eintrag.name !== 'bilder') summe += await Groesse(voll); } else summe += (await stat(voll)).size;
  }
  return summe;
}
const kb = (await Groesse(site)) / 1000;
console.log(`site without its pictures: ${kb.toFixed(1)} KB on disk  goal <= 300 KB  ${kb <= 300 ? 'meets' : 'MISSES'}`);

await browser.close();
await server.schliessen();
