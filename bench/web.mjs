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
//   picture (the largest contentful paint), against a static page of the
//   same start screen (the site's markup with the picture in it and no
//   script), over the school line and on loopback, both from a host name
//   that is not a secure origin (as a school's own server over plain http),
//   and a trace of one cold start over the school line: what the start
//   screen was painted after, and what came after it;
// - the answer step: Enter to the next problem painted, against a plain
//   script that makes the same changes to the same markup; and its 90th
//   percentile with the CPU throttled fourfold;
// - the site's size without its pictures.
// Usage: node bench/web.mjs [site]   (default: build/site)
import { readFile, readdir, stat } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Chromium } from '../tests/web/Motoren.mjs';
import { Server, Haengender_Server, Site, Id } from '../tests/web/Pruefstand.mjs';

const site = path.resolve(process.argv[2] || Site);
const RUNDEN = 15;
const SCHULRUNDEN = 11;
const SCHRITTE = 200;
// A school's own server by its name, over plain http: not a secure origin.
const HOST = 'schule.example';

const median = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length / 2)];
const p90 = (w) => [...w].sort((a, b) => a - b)[Math.floor(w.length * 0.9)];
function Zeile(name, wert, grund, ziel, einheit) {
  const v = wert / grund;
  console.log(`  ${name.padEnd(26)} ${wert.toFixed(2).padStart(9)} ${einheit} vs ${grund.toFixed(2).padStart(9)} ${einheit}` +
    `  ratio ${v.toFixed(2)}  goal <= ${ziel.toFixed(2)}  ${v <= ziel ? 'meets' : 'MISSES'}`);
}

const server = await Server(site);
const browser = await Chromium({ schalter: [`--host-resolver-rules=MAP ${HOST} 127.0.0.1`] });
const Am_Host = (s) => s.adresse.replace('127.0.0.1', HOST);

// The plain pages: the site's markup, which holds the start screen, as a
// static page, with the start picture in its <img>, shown, and no script,
// the panel placed and scaled as the page's first script places it in the
// browser's window (1280 x 720); and with a script of plain DOM calls
// instead of the module. The markup is this build's (build/site), also
// where an earlier version's site is measured.
async function Startmarkup() {
  const html = await readFile(path.join(Site, 'index.html'), 'utf8');
  const { fenster } = JSON.parse(html.match(/<script type="application\/json" id="Seitendaten">(.*?)<\/script>/)[1]);
  const massstab = Math.min(1280 / fenster.breite, 720 / fenster.hoehe);
  const lage = `--massstab: ${massstab}; --fenster-links: ${(1280 - fenster.breite * massstab) / 2}px; ` +
    `--fenster-oben: ${(720 - fenster.hoehe * massstab) / 2}px`;
  const ohne = html.replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, '').replace(' data-laedt', '')
    .replace('<html lang="de">', `<html lang="de" style="${lage}">`)
    .replace('<img class="Bild" id="Image1"', `<img class="Bild" id="Image1" src="${Id.Bilder[0]}"`);
  if (ohne === html || !ohne.includes(`src="${Id.Bilder[0]}"`) || /<script/.test(ohne)) throw new Error('the site\'s markup is not as expected');
  return ohne;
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
// From the school's host name unless `sicher`: then from 127.0.0.1, a
// secure origin, where the service worker keeps the site.
async function Erster_Besuch(adresse, tippen, sicher = false) {
  const zaehler = await Server(site, grundseiten);
  const kontext = await browser.newContext();
  const p = await kontext.newPage();
  await Schulleitung(kontext, p);
  await p.goto(`${sicher ? zaehler.adresse : Am_Host(zaehler)}${adresse}`, { waitUntil: 'commit' });
  let start_erledigt = null;
  if (tippen) {
    await p.waitForFunction(() => document.getElementById('Image1')?.naturalWidth > 0, null, { polling: 'raf' });
    start_erledigt = await p.evaluate(() => new Promise((fertig) => {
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
  if (sicher) await p.evaluate(() => navigator.serviceWorker.ready);
  const bytes = zaehler.gesendet();
  await kontext.close();
  await zaehler.schliessen();
  return { ...zeiten, start_erledigt, bytes };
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

const besuch = [];
const statisch_besuch = [];
const getippt = [];
for (let i = 0; i < SCHULRUNDEN; i++) {
  statisch_besuch.push(await Erster_Besuch('statisch.html', false));
  besuch.push(await Erster_Besuch('', false));
  getippt.push(await Erster_Besuch('', true));
}
const m = (reihe, feld) => median(reihe.map((r) => r[feld]));
console.log(`a first visit at 2 Mbit/s and 40 ms from http://${HOST}/, the server compressing nothing (median of ${SCHULRUNDEN} alternating rounds):`);
// The bytes where the service worker keeps the site too, as over https.
const draht = (await Erster_Besuch('', false, true)).bytes / 1000;
console.log(`  bytes on the wire, with the service worker's copy (from 127.0.0.1) ${draht.toFixed(1)} KB   goal <= 300 KB  ${draht <= 300 ? 'meets' : 'MISSES'}`);
Zeile('start screen with picture', m(besuch, 'start'), m(statisch_besuch, 'start'), 1.3, 'ms');
const Ziel = (name, wert, ziel) => console.log(`  ${name.padEnd(28)} ${(Number.isFinite(wert) ? `${wert.toFixed(0)} ms` : 'not in 35 s').padStart(12)}   goal <= ${ziel} ms  ${wert <= ziel ? 'meets' : 'MISSES'}`);
Ziel('start screen with picture', m(besuch, 'start'), 1500);
Ziel('ready, every picture fetched', m(besuch, 'bereit'), 2500);
Ziel('Start at first sight answered', m(getippt, 'start_erledigt'), 1000);
const haengend = [];
for (let i = 0; i < 3; i++) haengend.push(await Haengend());
Ziel('start, the server hanging', median(haengend), 3000);

// First content on loopback, and the start screen whole: its picture and
// the text of Start painted (Start marked for the browser's element timing
// on both pages). A static page's first frame may hold its picture before
// its text, whose font is still on its way and meanwhile not drawn.
const mit_start = (html) => html.replace(' id="BtStart"', ' id="BtStart" elementtiming="BtStart"');
const Ganz_gezeichnet = () => new Promise((fertig) => {
  let bild = null;
  let text = null;
  const fertig_wenn = () => { if (bild !== null && text !== null) fertig({ bild, ganz: Math.max(bild, text) }); };
  new PerformanceObserver((liste) => {
    const e = liste.getEntries().find((x) => x.element?.id === 'Image1');
    if (e) { bild = e.renderTime || e.startTime; fertig_wenn(); }
  }).observe({ type: 'largest-contentful-paint', buffered: true });
  new PerformanceObserver((liste) => {
    const e = liste.getEntries().find((x) => x.identifier === 'BtStart');
    if (e) { text = e.renderTime; fertig_wenn(); }
  }).observe({ type: 'element', buffered: true });
});
async function Erster_Inhalt(adresse) {
  const kontext = await browser.newContext({ serviceWorkers: 'block' });
  const p = await kontext.newPage();
  await p.goto(adresse);
  const zeit = await p.evaluate(Ganz_gezeichnet);
  await kontext.close();
  return zeit;
}

const index = mit_start(await readFile(path.join(site, 'index.html'), 'utf8'));
Object.assign(server.ersetzt, {
  '/index.html': Buffer.from(index), '/ganz.html': Buffer.from(mit_start(ohne_skript)),
});
const programm = [];
const grund = [];
for (let i = 0; i < RUNDEN; i++) {
  grund.push(await Erster_Inhalt(`${Am_Host(server)}ganz.html`));
  programm.push(await Erster_Inhalt(Am_Host(server)));
}
console.log(`first content on loopback from http://${HOST}/, navigation to the start screen painted with its picture (median of ${RUNDEN} alternating rounds):`);
Zeile('largest contentful paint', median(programm.map((z) => z.bild)), median(grund.map((z) => z.bild)), 1.3, 'ms');
Zeile('picture and Start\'s text', median(programm.map((z) => z.ganz)), median(grund.map((z) => z.ganz)), 1.3, 'ms');

// One cold start over the school line, traced: from navigation start, when
// each of the page's files arrived, when its scripts ran, and when the
// start screen was painted with its picture. The trace is kept.
async function Kaltstart(spur) {
  const zaehler = await Server(site);
  const kontext = await browser.newContext();
  const p = await kontext.newPage();
  await Schulleitung(kontext, p);
  await browser.startTracing(p, { path: spur, categories: ['devtools.timeline', 'loading', 'blink.user_timing', 'v8.execute'] });
  await p.goto(Am_Host(zaehler), { waitUntil: 'commit' });
  await p.waitForSelector('#Form1[data-bereit]', { state: 'attached', timeout: 60000 });
  const sicher = await p.evaluate(() => [window.isSecureContext, typeof crypto.subtle]);
  await p.evaluate(() => new Promise((fertig) => requestAnimationFrame(() => setTimeout(fertig))));
  await browser.stopTracing();
  await kontext.close();
  await zaehler.schliessen();
  const ereignisse = JSON.parse(await readFile(spur, 'utf8')).traceEvents;
  const null_punkt = ereignisse.find((e) => e.name === 'navigationStart' && e.args?.data?.isLoadingMainFrame)?.ts ??
    Math.min(...ereignisse.filter((e) => e.name === 'ResourceSendRequest').map((e) => e.ts));
  const ms = (ts) => (ts - null_punkt) / 1000;
  const anfragen = new Map();
  for (const e of ereignisse.filter((x) => x.name === 'ResourceSendRequest')) anfragen.set(e.args.data.requestId, e.args.data.url);
  const zeilen = [];
  for (const e of ereignisse.filter((x) => x.name === 'ResourceFinish')) {
    const url = anfragen.get(e.args.data.requestId);
    if (url) zeilen.push([ms(e.ts), `${new URL(url).pathname.split('/').pop() || 'index.html'} arrived`]);
  }
  for (const e of ereignisse.filter((x) => x.name === 'EvaluateScript' && x.args?.data?.url)) {
    zeilen.push([ms(e.ts), `${new URL(e.args.data.url).pathname.split('/').pop()} run`]);
  }
  for (const e of ereignisse.filter((x) => x.cat?.includes('blink.user_timing') && x.name.startsWith('morvelin-'))) zeilen.push([ms(e.ts), `mark ${e.name}`]);
  for (const e of ereignisse.filter((x) => x.name === 'largestContentfulPaint::Candidate')) zeilen.push([ms(e.ts), `largest contentful paint (${e.args?.data?.type ?? ''} ${e.args?.data?.size ?? ''})`]);
  zeilen.sort((a, b) => a[0] - b[0]);
  return { zeilen, sicher };
}
const spur = process.env.MORVELIN_SPUR || path.join(tmpdir(), 'morvelin-kaltstart.json');
const kalt = await Kaltstart(spur);
console.log(`a cold start at 2 Mbit/s and 40 ms from http://${HOST}/ (secure context: ${kalt.sicher[0]}, crypto.subtle: ${kalt.sicher[1]}), traced in ${spur}:`);
for (const [zeit, was] of kalt.zeilen) console.log(`  ${zeit.toFixed(0).padStart(6)} ms  ${was}`);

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

// The child's site: without its pictures, and without the teacher's
// Auswertung, a page of its own that no child's visit loads.
const AUSWERTUNG = 'morvelin-auswertung.html';
async function Groesse(ordner) {
  let summe = 0;
  for (const eintrag of await readdir(ordner, { withFileTypes: true })) {
    const voll = path.join(ordner, eintrag.name);
    if (eintrag.isDirectory()) { if (eintrag.name !== 'bilder') summe += await Groesse(voll); } else if (eintrag.name !== AUSWERTUNG) summe += (await stat(voll)).size;
  }
  return summe;
}
const kb = (await Groesse(site)) / 1000;
console.log(`site without its pictures and the Auswertung: ${kb.toFixed(1)} KB on disk  goal <= 300 KB  ${kb <= 300 ? 'meets' : 'MISSES'}`);
const auswertung = await stat(path.join(site, AUSWERTUNG)).then((s) => `${(s.size / 1000).toFixed(1)} KB`, () => 'not built');
console.log(`the teacher's Auswertung, one file: ${auswertung}`);

await browser.close();
await server.schliessen();
