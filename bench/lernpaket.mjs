// The learning package in the tests' platform (tests/web/Lernplattform.mjs,
// scorm-again's run-time, its commits made as Moodle makes them), in
// Debian's chromium, against baselines of the same run:
// - the commit at a reward: Enter on the tenth right answer to the end of
//   its LMSCommit, split into the wait for the reward's frames, the question
//   whether the platform answers (the package's fetch of symbol.svg) and the
//   LMSCommit itself; against the plain site's Enter to the same reward
//   drawn, and the LMSCommit's own time;
// - the answer step, Enter to the next problem painted, with what the
//   package reports and writes to the device after each answer (its copy of
//   the attempt made and stored), in a new attempt and in attempts of 300
//   and 1000 answers; against the plain site;
// - a session's start in the player's frame with an attempt kept on the
//   device (50 and 300 answers, 15 of them missing on the platform, which
//   the start writes back), with 300 all delivered, and with the 300 on
//   another device; against a new attempt with nothing kept;
// - a slow platform, which holds each commit at a reward 3 s: Enter to the
//   reward drawn, goal under a second.
// Usage: node bench/lernpaket.mjs   (from the source tree, after a build;
// MORVELIN_LERNPAKET names another package, MORVELIN_SITE another site;
// RUNDEN and SCHRITTE fewer rounds of starts and answers a session, for a
// quick look)
import { createHash } from 'node:crypto';
import { Chromium } from '../tests/web/Motoren.mjs';
import { Server, Site } from '../tests/web/Pruefstand.mjs';
import { Entpacken, Plattform, Paketordner } from '../tests/web/Lernplattform.mjs';
import { Mit_Versuch, Behalten_setzen, Commits_abwarten } from '../tests/web/Spielen.mjs';
import { ELEMENTE } from '../web/versuch.js';

const START_RUNDEN = Number(process.env.RUNDEN || 9);
const SCHRITT_SITZUNGEN = 2;
const SCHRITTE = Number(process.env.SCHRITTE || 150); // answers a session, rewards and ends of a series among them
const LANGSAM_RUNDEN = 3;
const HALTEN = 3000; // ms the slow platform holds a commit

const quantil = (w, q) => [...w].sort((a, b) => a - b)[Math.min(w.length - 1, Math.floor(w.length * q))];
const median = (w) => quantil(w, 0.5);
const ms = (x) => `${x.toFixed(1).padStart(7)} ms`;
const Spanne = (w) => `(${w.length}: ${quantil(w, 0).toFixed(1)} to ${quantil(w, 1).toFixed(1)})`;
function Zeile(name, wert, grund, grundname) {
  console.log(`  ${name.padEnd(40)} ${ms(median(wert))} ${Spanne(wert).padEnd(22)} vs ${ms(median(grund))}` +
    `  ratio ${(median(wert) / median(grund)).toFixed(2)}  (${grundname})`);
}
const Wert = (name, wert, zusatz = '') => console.log(`  ${name.padEnd(40)} ${ms(median(wert))} ${Spanne(wert)}${zusatz}`);

const browser = await Chromium();
const plattform = await Plattform(await Entpacken());
const site = await Server(Site);

// The name the device keeps the learner kind1's attempt under at this
// platform's activity.
const aktivitaet = `${plattform.adresse.slice(0, -1)}${Paketordner.replace(/\d+\/$/, '')}`;
const NAME = createHash('sha256').update(`kind1\n${aktivitaet}`).digest('hex');

// An attempt of n answers as the package records them: small problems and
// their big partners in turn, every sixth answer wrong. With `verloren`, the
// commits of ten answers in its middle and of its last five never arrived:
// the platform lacks them (a hole, then its count short of the attempt's),
// and its state is that of the last commit it stored. The device kept all
// of them, each with whether a commit delivered it.
const MARKE = 'b0e5c4a1d2f3';
function Antwort(i) {
  const gross = i % 2 === 1;
  const k = Math.floor(i / 2);
  const klein = 2 + (k % 9);
  const subtrahend = k % (klein + 1);
  const minuend = gross ? klein + 10 : klein;
  const richtig = i % 6 !== 5;
  const sekunden = 10 * 3600 + 4 * i;
  const zeit = [Math.floor(sekunden / 3600), Math.floor(sekunden / 60) % 60, sekunden % 60].map((z) => String(z).padStart(2, '0')).join(':');
  return [`aufgabe_${minuend}_minus_${subtrahend}_${gross ? 'gross' : 'klein'}_${(i % 60) + 1}`, 'numeric',
    String(minuend - subtrahend + (richtig ? 0 : 1)), String(minuend - subtrahend), richtig ? 'correct' : 'wrong', zeit, '00:00:04.00'];
}
function Versuch(n, verloren) {
  const loch = (i) => i >= Math.floor(n / 2) && i < Math.floor(n / 2) + 10;
  const fehlt = (i) => verloren && (loch(i) || i >= n - 5);
  const antworten = Array.from({ length: n }, (_, i) => ({ i, werte: Antwort(i), geliefert: !fehlt(i) }));
  const Zaehler = (rest) => {
    const glied = antworten.filter((a) => a.i % 2 === rest);
    return [glied.length, glied.filter((a) => a.werte[4] === 'correct').length];
  };
  const Fortschritt = (gegeben) => ({ versuch: MARKE, gegeben, reihe: null, nummer: 0, klein: Zaehler(0), gross: Zaehler(1) });
  const geraet = { fortschritt: Fortschritt(n), punkte: 20, abgeschlossen: false, antworten };
  const gespeichert = {
    'cmi.core.lesson_status': 'incomplete', 'cmi.core.exit': 'suspend', 'cmi.core.score.raw': '20', 'cmi.core.score.min': '0',
    'cmi.core.score.max': '100', 'cmi.suspend_data': JSON.stringify(Fortschritt(verloren ? n - 5 : n)),
  };
  for (const a of antworten.filter((x) => x.geliefert)) {
    for (const [k, element] of ELEMENTE.entries()) gespeichert[`cmi.interactions.${a.i}.${element}`] = a.werte[k];
  }
  return { geraet, gespeichert };
}

// What a session begins with: what the platform stored of the attempt (none:
// a new one) and what the device kept (none: nothing).
const VARIANTEN = {
  neu: { name: 'a new attempt, nothing kept' },
  kept_50: { name: '50 kept, 15 of them undelivered', ...Versuch(50, true) },
  kept_300: { name: '300 kept, 15 of them undelivered', ...Versuch(300, true) },
  geliefert_300: { name: '300 kept, all delivered', ...Versuch(300, false) },
  anderswo_300: { name: 'the 300 on another device, none kept', gespeichert: Versuch(300, true).gespeichert },
};
const LANG = { geliefert_300: VARIANTEN.geliefert_300, geliefert_1000: { name: '1000 kept, all delivered', ...Versuch(1000, false) } };

// The player in a new context (a device), the device's copy written from a
// page of the platform's origin, the package opened: in the player's frame
// (`rahmen`, as Moodle shows it in the page), else in a window of its own,
// whose size is the plain site's. With `vorher`, a script for every
// document of the context, from its start (a window opened from the player
// keeps the Window of its first, empty document, and gets none).
async function Oeffnen(variante, { rahmen = false, vorher = null } = {}) {
  plattform.zuruecksetzen();
  Object.assign(plattform.gespeichert, variante.gespeichert ?? {});
  const abfrage = Mit_Versuch(plattform, plattform.naechster_versuch(), rahmen ? 'modus=rahmen' : 'modus=fenster');
  const kontext = await browser.newContext();
  if (vorher) await kontext.addInitScript(vorher);
  const spieler = await kontext.newPage();
  await spieler.goto(`${plattform.adresse}login/index.php`);
  if (variante.geraet) {
    await Behalten_setzen(spieler, NAME, { zeit: Date.now(), daten: variante.geraet });
  }
  await spieler.goto(plattform.spieler(abfrage));
  if (rahmen) return { kontext, spieler, p: await (await spieler.waitForSelector('#sco')).contentFrame() };
  const [p] = await Promise.all([kontext.waitForEvent('page'), spieler.click('#oeffnen')]);
  return { kontext, spieler, p };
}
const Aufrufe = (spieler) => spieler.evaluate(() => window.Aufrufe);
const Letzter_commit = async (spieler) => (await Aufrufe(spieler)).filter((a) => a.name === 'LMSCommit').at(-1);
const Commits = async (spieler) => (await Aufrufe(spieler)).filter((a) => a.name === 'LMSCommit').length;
const Still = (p) => p.waitForFunction(() => !('sendet' in document.documentElement.dataset), null, { timeout: 20000 });

// In the package's page, from its start: Start pressed as soon as the start
// screen shows, and when its problem was shown with its picture.
const Erster_blick = () => {
  if (!location.pathname.includes('/mod_scorm/content/')) return;
  const schauen = () => {
    const $ = (id) => document.getElementById(id);
    if ($('Form1') && !('laedt' in $('Form1').dataset) && $('Image1')?.naturalWidth > 0 && $('BtStart') && !$('BtStart').hidden) {
      const gesehen = performance.now();
      $('BtStart').click();
      const warten = () => {
        if (!$('Lb3').hidden && $('Image1').naturalWidth > 0 && $('Image1').getAttribute('aria-busy') !== 'true') {
          window.Getippt = { gesehen, erledigt: performance.now() };
        } else requestAnimationFrame(warten);
      };
      warten();
    } else requestAnimationFrame(schauen);
  };
  requestAnimationFrame(schauen);
};

// A session's start: from the package's navigation, the start screen shown
// (vorab.js marks it when it shows it before the module, seite.js when it
// does), the module there, the page ready, the first commit done; what the
// package did with the platform before the page was ready (LMSInitialize to
// its last call then: the device's copy read, planned, its answers written);
// the first commit's LMSCommit. Or, with `tippen`, Start pressed at first
// sight to its problem shown.
async function Start(variante, tippen) {
  const { kontext, spieler, p } = await Oeffnen(variante, { rahmen: true, vorher: tippen ? Erster_blick : null });
  try {
    if (tippen) {
      await p.waitForFunction(() => window.Getippt, null, { timeout: 30000 });
      const { gesehen, erledigt } = await p.evaluate(() => window.Getippt);
      return { getippt: erledigt - gesehen, erledigt };
    }
    await p.waitForSelector('#Form1[data-bereit]', { state: 'attached', timeout: 30000 });
    await Commits_abwarten(spieler, 1);
    const seite = await p.evaluate(() => ({
      null_punkt: performance.timeOrigin,
      marken: Object.fromEntries(performance.getEntriesByType('mark').map((m) => [m.name, m.startTime])),
    }));
    const aufrufe = await Aufrufe(spieler);
    const zeit = (epoche) => epoche - seite.null_punkt;
    const bereit = seite.marken['morvelin-bereit'];
    const vorher = aufrufe.filter((a) => zeit(a.bis) <= bereit);
    const commit = aufrufe.find((a) => a.name === 'LMSCommit');
    return {
      startbildschirm: seite.marken['morvelin-startbildschirm'], modul: seite.marken['morvelin-modul'], bereit,
      berichten: zeit(vorher.at(-1).bis) - zeit(aufrufe[0].von),
      commit_ende: zeit(commit.bis), commit: commit.bis - commit.von,
      gesetzt: vorher.filter((a) => a.name === 'LMSSetValue').length,
    };
  } finally {
    await kontext.close();
  }
}

// In a page (the package's or the plain site's): for every Enter, its time,
// the page's own work on it (up to the document's bubbling listener, after
// the answer box's), the first frame after it (posted from its animation
// frame, the message comes after the frame was painted); and where a reward
// is awaited, the first frame that shows it whole, its picture decoded.
const Notieren = () => {
  window.Notizen = [];
  window.Belohnung_erwartet = false;
  // The device's copy as it is written: its put into IndexedDB, which
  // copies the value there and then, with its time and its size as JSON.
  window.Kopien = [];
  const ablegen = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (wert, ...rest) {
    const von = performance.now();
    const anfrage = ablegen.call(this, wert, ...rest);
    const dauer = performance.now() - von;
    if (this.name === 'versuche') window.Kopien.push({ von, dauer, laenge: JSON.stringify(wert).length });
    return anfrage;
  };
  const Nach_dem_bild = (fertig) => {
    const kanal = new MessageChannel();
    kanal.port1.onmessage = () => fertig(performance.now());
    kanal.port2.postMessage(0);
  };
  document.addEventListener('keydown', (taste) => {
    if (taste.key !== 'Enter') return;
    const notiz = { enter: taste.timeStamp, eigen: null, naechstes: null, belohnung: null };
    window.Notizen.push(notiz);
    requestAnimationFrame(() => Nach_dem_bild((t) => { notiz.naechstes = t; }));
    if (!window.Belohnung_erwartet) return;
    window.Belohnung_erwartet = false;
    const schauen = () => {
      const knopf = document.getElementById('BtStart');
      const bild = document.getElementById('Image1');
      if (!knopf.hidden && knopf.textContent === 'Weiter' && bild.complete && bild.naturalWidth > 0 && bild.getAttribute('aria-busy') !== 'true') {
        Nach_dem_bild((t) => { notiz.belohnung = t; });
      } else requestAnimationFrame(schauen);
    };
    requestAnimationFrame(schauen);
  }, true);
  document.addEventListener('keydown', (taste) => {
    if (taste.key === 'Enter' && window.Notizen.length) window.Notizen.at(-1).eigen = performance.now() - taste.timeStamp;
  });
};

// Right answers (SCHRITTE unless told), each by Enter; Start or Weiter clicked
// wherever the screen shows it, once the package is done with the
// platform. With `spieler` the page is the package's. What each step took
// (not those to a reward or a series' end), and each reward: Enter to its
// frame, and in the package to its question's start and end and to its
// LMSCommit's start and end.
async function Ueben(p, spieler, { bei_zehn = null, schritte: anzahl = SCHRITTE } = {}) {
  const schritte = [];
  const belohnungen = [];
  await p.evaluate(Notieren);
  await p.click('#BtStart');
  await p.waitForFunction(() => document.activeElement?.id === 'Edit1');
  for (let n = 0; n < anzahl; n++) {
    const { loesung, richtige } = await p.evaluate(() => ({
      loesung: Number(document.getElementById('Lb3').textContent) - Number(document.getElementById('Lb5').textContent),
      richtige: Number(document.getElementById('Edit2').value),
    }));
    const belohnung = richtige % 10 === 9 && richtige < 49;
    if (belohnung) await p.evaluate(() => { window.Belohnung_erwartet = true; });
    const commits = spieler ? await Commits(spieler) : 0;
    if (belohnung && bei_zehn) await bei_zehn.vorher();
    await p.fill('#Edit1', String(loesung));
    await p.keyboard.press('Enter');
    if (belohnung && bei_zehn) await bei_zehn.nachher();
    await p.waitForFunction(() => window.Notizen.at(-1)?.naechstes !== null && window.Notizen.at(-1)?.eigen !== null);
    if (belohnung) await p.waitForFunction(() => window.Notizen.at(-1).belohnung !== null, null, { timeout: 20000 });
    if (spieler && (belohnung || richtige === 49)) {
      await Commits_abwarten(spieler, commits + 1);
      await Still(p);
    }
    const notiz = await p.evaluate(() => window.Notizen.at(-1));
    if (belohnung) {
      const eintrag = { bild: notiz.belohnung - notiz.enter };
      if (spieler) {
        const commit = await Letzter_commit(spieler);
        const { null_punkt, frage } = await p.evaluate((enter) => ({
          null_punkt: performance.timeOrigin,
          frage: performance.getEntriesByType('resource').filter((r) => r.name.includes('?erreichbar=') && r.startTime > enter)
            .map((r) => [r.startTime, r.responseEnd])[0],
        }), notiz.enter);
        const [von, bis] = [commit.von - null_punkt, commit.bis - null_punkt];
        Object.assign(eintrag, { frage_von: frage[0] - notiz.enter, frage_bis: frage[1] - notiz.enter, von: von - notiz.enter, bis: bis - notiz.enter });
      }
      belohnungen.push(eintrag);
    } else if (richtige !== 49) {
      const kopien = await p.evaluate(({ enter, naechstes }) => window.Kopien.splice(0).filter((k) => k.von >= enter && k.von <= naechstes), notiz);
      schritte.push({ schritt: notiz.naechstes - notiz.enter, eigen: notiz.eigen, kopien: kopien.length,
        speichern: kopien.reduce((z, k) => z + k.dauer, 0), laenge: Math.max(0, ...kopien.map((k) => k.laenge)) });
    }
    if (await p.evaluate(() => !document.getElementById('BtStart').hidden)) {
      await p.click('#BtStart');
      await p.waitForFunction(() => document.activeElement?.id === 'Edit1');
    }
  }
  return { schritte, belohnungen };
}

// A session of the package: the variant's attempt, the page ready, its
// first commit done; practice.
async function Im_Paket(variante, optionen) {
  const { kontext, spieler, p } = await Oeffnen(variante);
  try {
    await p.waitForSelector('#Form1[data-bereit]', { state: 'attached', timeout: 30000 });
    await Commits_abwarten(spieler, 1);
    await Still(p);
    return await Ueben(p, spieler, optionen);
  } finally {
    await kontext.close();
  }
}
async function In_der_Site() {
  const kontext = await browser.newContext({ serviceWorkers: 'block' });
  try {
    const p = await kontext.newPage();
    await p.goto(site.adresse);
    await p.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
    return await Ueben(p, null);
  } finally {
    await kontext.close();
  }
}

// 1 and 2: practice in the plain site, in the package with a new attempt and
// with attempts of 300 and 1000 answers, sessions alternating, after one
// that warms the browser and the servers up.
await Start(VARIANTEN.neu, false);
const uebung = { site: [], neu: [], geliefert_300: [], geliefert_1000: [] };
for (let i = 0; i < SCHRITT_SITZUNGEN; i++) {
  uebung.site.push(await In_der_Site());
  uebung.neu.push(await Im_Paket(VARIANTEN.neu));
  for (const name of Object.keys(LANG)) uebung[name].push(await Im_Paket(LANG[name]));
}
const Alle = (reihe, art, feld) => reihe.flatMap((u) => u[art].map((e) => e[feld]));
const IM_PAKET = [['a new attempt', uebung.neu], ['an attempt of 300 answers', uebung.geliefert_300],
  ['an attempt of 1000 answers', uebung.geliefert_1000]];

console.log(`the commit at a reward, from Enter on the tenth right answer (median of ${Alle(uebung.neu, 'belohnungen', 'bild').length} rewards, ` +
  `${SCHRITT_SITZUNGEN} sessions each, alternating; in brackets the count, least and most):`);
const site_bild = Alle(uebung.site, 'belohnungen', 'bild');
for (const [name, reihe] of IM_PAKET) {
  const b = reihe.flatMap((u) => u.belohnungen);
  console.log(`  ${name}:`);
  Zeile('Enter to the reward drawn', b.map((e) => e.bild), site_bild, 'the plain site\'s reward drawn');
  Zeile('Enter to the LMSCommit\'s end', b.map((e) => e.bis), site_bild, 'the plain site\'s reward drawn');
  Wert('  Enter to the question asked', b.map((e) => e.frage_von), ' (the reward\'s frames drawn)');
  Wert('  the question, its answer read', b.map((e) => e.von - e.frage_von));
  Wert('    of which the fetch', b.map((e) => e.frage_bis - e.frage_von));
  Wert('  the LMSCommit', b.map((e) => e.bis - e.von));
  Zeile('what the package adds before it', b.map((e) => e.von), b.map((e) => e.bis - e.von), 'the LMSCommit');
}

console.log(`answer step, Enter to the next problem painted (${Alle(uebung.site, 'schritte', 'schritt').length} answers each, ` +
  'rewards and ends of a series left out):');
const site_schritt = Alle(uebung.site, 'schritte', 'schritt');
const site_eigen = Alle(uebung.site, 'schritte', 'eigen');
for (const [name, reihe] of IM_PAKET) {
  const s = Alle(reihe, 'schritte', 'schritt');
  const e = Alle(reihe, 'schritte', 'eigen');
  console.log(`  ${name}:`);
  Zeile('median', s, site_schritt, 'the plain site');
  console.log(`  ${'90th percentile'.padEnd(40)} ${ms(quantil(s, 0.9))} vs ${ms(quantil(site_schritt, 0.9))}  ratio ${(quantil(s, 0.9) / quantil(site_schritt, 0.9)).toFixed(2)}`);
  Zeile('Enter to the changed page (the script\'s)', e, site_eigen, 'the plain site');
  const laengen = Alle(reihe, 'schritte', 'laenge');
  Wert(`  the device's copy stored, ${median(Alle(reihe, 'schritte', 'kopien'))} a step`, Alle(reihe, 'schritte', 'speichern'),
    `  (${(quantil(laengen, 0) / 1000).toFixed(1)} to ${(quantil(laengen, 1) / 1000).toFixed(1)} KB as JSON)`);
}

// 3: a session's start, the variants in turn, each round beginning with
// another.
const namen = Object.keys(VARIANTEN);
const starts = Object.fromEntries(namen.map((n) => [n, []]));
const getippt = Object.fromEntries(namen.map((n) => [n, []]));
for (let runde = 0; runde < START_RUNDEN; runde++) {
  for (let k = 0; k < namen.length; k++) {
    const name = namen[(runde + k) % namen.length];
    starts[name].push(await Start(VARIANTEN[name], false));
    getippt[name].push(await Start(VARIANTEN[name], true));
  }
}
console.log(`a session's start, from the package's navigation (median of ${START_RUNDEN} rounds, the variants in turn):`);
const grund = starts.neu;
for (const name of namen) {
  const s = starts[name];
  const t = getippt[name];
  console.log(`  ${VARIANTEN[name].name} (${median(s.map((x) => x.gesetzt))} values written before the page was ready):`);
  const felder = [
    ['start screen shown', 'startbildschirm'], ['module there', 'modul'],
    ['package with the platform before ready', 'berichten'], ['page ready', 'bereit'],
    ['first commit done', 'commit_ende'], ['  its LMSCommit', 'commit'],
  ];
  for (const [text, feld] of felder) Zeile(text, s.map((x) => x[feld]), grund.map((x) => x[feld]), 'a new attempt');
  Zeile('Start at first sight to its problem', t.map((x) => x.getippt), getippt.neu.map((x) => x.getippt), 'a new attempt');
  Zeile('  navigation to that problem', t.map((x) => x.erledigt), getippt.neu.map((x) => x.erledigt), 'a new attempt');
}

// 4: a slow platform, which holds the reward's commit 3 s from its arrival.
const langsam = [];
for (let i = 0; i < LANGSAM_RUNDEN; i++) {
  let angekommen = null;
  const u = await Im_Paket(VARIANTEN.neu, {
    schritte: 20,
    bei_zehn: {
      vorher: async () => { plattform.halten(); angekommen = plattform.angekommen(); },
      nachher: async () => { angekommen.then(() => setTimeout(() => plattform.freigeben(), HALTEN)); },
    },
  });
  langsam.push(...u.belohnungen);
}
console.log(`a slow platform, each commit at a reward held ${HALTEN / 1000} s from its arrival (${langsam.length} rewards):`);
const langsamste = quantil(langsam.map((e) => e.bild), 1);
Wert('Enter to the reward drawn', langsam.map((e) => e.bild), `   goal < 1000 ms each  ${langsamste < 1000 ? 'meets' : 'MISSES'}`);
Wert('the LMSCommit, the page held', langsam.map((e) => e.bis - e.von));

await browser.close();
await plattform.schliessen();
await site.schliessen();
