// The learning package in a real Moodle, in the ways a school's network or
// Moodle fails a child, and what Moodle stored of it, read back from its
// database:
//   node tools/moodle_faelle/faelle.mjs <case> [--paket <zip>] [--ergebnisse <folder>]
//        [--moodle 50|45] [--adresse <url>] [--zustand <folder>] [--pgport <port>]
//        [--fenster neu] [--einzeln] [--nacheinander] (D: the second visits one after the other)
//   node tools/moodle_faelle/faelle.mjs wieder --von <results folder>/<case>-<package>-<time>.json
// Cases: A (Wi-Fi gone for ten answers, A2 the next session), B (the line
// cut beyond the browser), C (the browser killed), D (four children at new
// indices at once), E (Moodle's session ended), F (a slow platform),
// befunde (what Moodle does that matters for keeping answers), wieder (an
// earlier run's children once more on their devices). Each case but
// wieder makes an activity of its own. The package is this checkout's
// build/morvelin-scorm.zip unless --paket names another. Prints each case's
// figures (--einzeln: each answer as well); everything seen goes to
// <case>-<package>-<time>.json in build/moodle_faelle/ of this checkout
// (--ergebnisse for another folder).
import { access, mkdir, readFile, writeFile } from 'node:fs/promises';
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { Warten, Zustand } from '../../tests/web/Gang.mjs';
import { Moodle } from './Moodle.mjs';
import { Geraet } from './Geraet.mjs';
import { Zwischenstelle_starten, Indizes } from './Zwischenstelle.mjs';
import { Betreten, Weiter, Antwort, Ueben, Lage, Verlassen, Notizen_lesen, Sicht, Bis, Still, Geraet_stand } from './Kind.mjs';
import { Zeilen_versuch, Zeilen_commits, Zeilen_einzeln, Lage_text, Geraet_text, Drucken, Bereiche } from './Bericht.mjs';

// The checkout this file lies in: its build's package, its results folder.
const Wurzel = fileURLToPath(new URL('../../', import.meta.url));
// The devices' profiles, outside the checkout: `wieder` starts them again.
const PROFILE = '/var/tmp/morvelin-faelle';
const Pause = (ms) => new Promise((weiter) => setTimeout(weiter, ms));

// The command line.
function Angaben(argumente) {
  const angaben = { paket: path.join(Wurzel, 'build', 'morvelin-scorm.zip'), ergebnisse: path.join(Wurzel, 'build', 'moodle_faelle'),
    moodle: '50', adresse: 'http://127.0.0.1:8765', zustand: '/var/tmp/morvelin-moodle', pgport: '5437', fenster: 'aktuell',
    fall: null };
  for (let i = 0; i < argumente.length; i++) {
    const a = argumente[i];
    if (a === '--einzeln' || a === '--nacheinander') angaben[a.slice(2)] = true;
    else if (a.startsWith('--')) angaben[a.slice(2)] = argumente[++i];
    else angaben.fall = a;
  }
  return angaben;
}

// A run of a case: its Moodle, its line, its activity, its devices.
async function Lauf_beginnen(angaben, fall) {
  const moodle = Moodle({ version: angaben.moodle, adresse: angaben.adresse, zustand: angaben.zustand,
    pgport: Number(angaben.pgport) });
  const zeit = new Date().toISOString().replace(/[:.]/g, '-');
  const ordner = `${PROFILE}/${fall}-${zeit}`;
  const paket = path.resolve(angaben.paket);
  // A missing package would only show as anlegen.php's usage line; wieder
  // plays the activity of the run it repeats.
  if (fall !== 'wieder' && !(await access(paket).then(() => true, () => false))) {
    throw new Error(`no learning package at ${paket}: build it (cmake --build --preset default) or name one with --paket`);
  }
  await mkdir(ordner, { recursive: true });
  const zw = await Zwischenstelle_starten({ nur: moodle.adresse });
  moodle.release = await moodle.Release();
  const lauf = { fall, moodle, zw, ordner, zeit, paket, ergebnisse: path.resolve(angaben.ergebnisse),
    neu: angaben.fenster === 'neu', einzeln: 'einzeln' in angaben, nacheinander: 'nacheinander' in angaben,
    von: angaben.von && path.resolve(angaben.von), geraete: [], tabellen: [], daten: {} };
  lauf.Aktivitaet = async (name = `Fall ${fall} ${zeit}`) => moodle.Aktivitaet_anlegen(paket, name, lauf.neu);
  lauf.Geraet = async (name, optionen = {}) => {
    const g = Geraet(`${ordner}/${name}`, { zwischenstelle: zw, ...optionen });
    await g.Starten();
    lauf.geraete.push(g);
    return g;
  };
  lauf.Tabelle = (titel, zeilen) => {
    lauf.tabellen.push([titel, zeilen]);
    Drucken(titel, zeilen);
  };
  return lauf;
}

async function Lauf_beenden(lauf) {
  for (const g of lauf.geraete) if (g.kontext) await g.Schliessen().catch(() => {});
  await lauf.zw.Schliessen();
  await mkdir(lauf.ergebnisse, { recursive: true });
  const datei = path.join(lauf.ergebnisse, `${lauf.fall}-${path.basename(lauf.paket, '.zip')}-${lauf.zeit}.json`);
  // Moodle's answers cut short: its pages and scripts are large.
  const anfragen = lauf.zw.anfragen.map((a) => ({ ...a, koerper: undefined, antwort: a.antwort.slice(0, 400) }));
  await writeFile(datei, JSON.stringify({ fall: lauf.fall, paket: lauf.paket, moodle: lauf.moodle.adresse,
    version: lauf.moodle.version, tabellen: lauf.tabellen, daten: lauf.daten, anfragen }, null, 1));
  console.log(`\neverything seen: ${datei}`);
}

const Kopf = (lauf, akt, text, sitzung) => `case ${lauf.fall}: ${text}\n  package ${path.basename(lauf.paket)}, ` +
  `Moodle ${lauf.moodle.release} at ${lauf.moodle.adresse}, activity ${akt.cmid} ` +
  `("${lauf.neu ? 'In neuem Fenster' : 'Aktuelles Fenster'}")${sitzung ? `\n  ${sitzung.ort}` : ''}`;

// What Moodle holds of a child's attempt, as a table, with the answers of
// all its visits held against it.
async function Gespeichert(lauf, akt, kind, sitzungen, titel, frueher) {
  const versuche = await lauf.moodle.Gespeichert_lesen(akt.scorm, kind);
  const schritte = sitzungen.flatMap((s) => s.schritte);
  const { zeilen, vergleich } = Zeilen_versuch(versuche[1], schritte, await lauf.moodle.Bewertung(akt.scorm, kind),
    frueher?.vergleich.gespeichert);
  if (Object.keys(versuche).length > 1) zeilen.push(['attempts', Object.keys(versuche).join(', ')]);
  lauf.Tabelle(titel, zeilen);
  if (lauf.einzeln) Drucken(`${titel}: answer by answer`, Zeilen_einzeln(vergleich));
  return { versuche, vergleich };
}

// A visit on another device (a new profile) that only looks where the
// package starts, then the device is gone without a goodbye.
async function Anderswo_nachsehen(lauf, akt, kind, nr) {
  const g = await lauf.Geraet(`${kind}-anderes-geraet-${nr}`);
  const s = await Betreten(g, lauf.moodle, akt, kind, nr);
  const lage = await Lage(s);
  lage.geschrieben = Nachgetragen(s, []);
  await g.Toeten();
  return lage;
}

// The interactions a visit set on opening, before any answer of its own
// (a package that writes what the device kept, at the answers' indices),
// each held against the answer given at that index before, and what
// LMSCommit answered meanwhile.
function Nachgetragen(sitzung, frueher) {
  const erste = sitzung.schritte[0]?.zeit ?? Infinity;
  const vorher = sitzung.notizen.filter((n) => n.art === 'api' && n.zeit < erste);
  const gesetzt = vorher.filter((n) => n.name === 'LMSSetValue' && /^cmi\.interactions\.\d+\.id$/.test(n.argumente[0]))
    .map((n) => ({ i: Number(n.argumente[0].split('.')[2]), id: n.argumente[1], angenommen: n.fehler === '0' }));
  const gegeben = new Map(frueher.filter((x) => x.index !== undefined).map((x) => [x.index, x.kennung]));
  const anders = gesetzt.filter((x) => gegeben.get(x.i) !== x.id);
  return {
    indizes: gesetzt.map((x) => x.i),
    anders: anders.map((x) => `${x.i}: ${x.id} (given there: ${gegeben.get(x.i) ?? 'nothing'})`),
    abgelehnt: gesetzt.filter((x) => !x.angenommen).map((x) => x.i),
    commits: vorher.filter((n) => n.name === 'LMSCommit').map((n) => `"${n.ergebnis}"/${n.fehler}`),
  };
}
const Nachgetragen_text = (n) => (n.indizes.length
  ? `${n.indizes.length} at ${Bereiche(n.indizes)}; ${n.anders.length ? `not the answer given there: ${n.anders.join('; ')}` : 'each the answer given there'}` +
    `${n.abgelehnt.length ? `; refused by the run-time: ${Bereiche(n.abgelehnt)}` : ''}`
  : 'none') + `; LMSCommit answered ${n.commits.join(', ') || '—'}`;

// What the device keeps of the visit's attempt as it ends (read before the
// page is closed, after the package's last write).
async function Geraet_zeile(sitzung) {
  return [`kept on the device (IndexedDB) at the end of visit ${sitzung.nr}`, Geraet_text(await Geraet_stand(sitzung))];
}

// The browser online again: its online event in the package's frame (since
// `seit`, when it went offline: the event may come before setOffline's
// promise does), and any commit the package makes on it done.
async function Wieder_online(sitzung, seit) {
  await Bis('the online event in the package\'s frame', async () => (await Notizen_lesen(sitzung)).find((n) =>
    n.wo === 'paket' && n.art === 'online' && n.zeit >= seit));
  await Still(sitzung);
}

// The notes of a visit that tell of its commits: each commit's XHR (or the
// beacon it fell back to) and what LMSCommit or LMSFinish answered.
function Zeilen_aufrufe(sitzung, seit) {
  const Text = (n) => {
    if (n.art === 'probe') {
      return `probe (the package's symbol.svg?erreichbar=) ${n.fehler ? `threw ${n.fehler}` : `${n.status} ${n.typ} ${n.inhalt ?? ''}`}` +
        ` after ${Math.round(n.zeit - n.beginn)} ms`;
    }
    if (n.art === 'online' || n.art === 'offline') return `the browser's ${n.art} event`;
    if (n.art === 'api') return `${n.name} answered "${n.ergebnis}", error ${n.fehler}`;
    if (n.art === 'beacon') return `sendBeacon said ${n.ergebnis} (navigator.onLine ${n.online})`;
    if (n.fehler) return `XHR threw ${n.fehler} after ${Math.round(n.dauer)} ms (navigator.onLine ${n.online})`;
    return `XHR ${n.status} ${JSON.stringify(n.antwort.slice(0, 12))} after ${Math.round(n.dauer)} ms`;
  };
  return [...sitzung.notizen].sort((a, b) => a.zeit - b.zeit).filter((n) => n.zeit >= seit && (['xhr', 'beacon', 'probe'].includes(n.art) ||
    (['online', 'offline'].includes(n.art) && n.wo === 'paket') ||
    (n.art === 'api' && ['LMSCommit', 'LMSFinish'].includes(n.name))))
    .map((n) => [`+${((n.zeit - seit) / 1000).toFixed(1)} s`, Text(n)]);
}

const Faelle = {
  // 12 answers, the Wi-Fi gone for 10 (the reward's commit at 20 among
  // them), back for 5, the page closed; the next visit on another device and
  // on the same one, which gives 10 more (A2).
  async A(lauf) {
    const kind = 'kind1';
    const akt = await lauf.Aktivitaet();
    const g = await lauf.Geraet(`${kind}-tablet`);
    const s1 = await Betreten(g, lauf.moodle, akt, kind, 1);
    const seit = s1.betreten;
    await Weiter(s1);
    await Ueben(s1, 12, { falsch: [3], phase: 'online' });
    await g.kontext.setOffline(true);
    const weg = Date.now();
    await Ueben(s1, 10, { phase: 'offline' });
    await g.kontext.setOffline(false);
    const zurueck = Date.now();
    await Wieder_online(s1, weg);
    await Ueben(s1, 5, { falsch: [25], phase: 'online again' });
    const gestoppt = await Lage(s1);
    const behalten = await Geraet_zeile(s1);
    await Verlassen(s1, lauf.zw);
    console.log(Kopf(lauf, akt, 'the Wi-Fi gone for answers 13–22 (context.setOffline), back for 23–27, the page closed', s1));
    lauf.Tabelle('what the visit\'s commits did (the player\'s window, the package\'s probes)', Zeilen_aufrufe(s1, seit));
    lauf.Tabelle('commits that reached the line (proxy)', Zeilen_commits(lauf.zw.anfragen, seit));
    const a = await Gespeichert(lauf, akt, kind, [s1], `stored after visit 1 (offline from +${((weg - seit) / 1000).toFixed(1)} s to +${((zurueck - seit) / 1000).toFixed(1)} s)`);
    const anderswo = await Anderswo_nachsehen(lauf, akt, kind, 2);
    const s3 = await Betreten(g, lauf.moodle, akt, kind, 3);
    const hier = await Lage(s3);
    lauf.Tabelle('the child\'s next visit', [['where the child stopped in visit 1', Lage_text({ ...gestoppt, geraet: null })],
      ['another device (new profile)', Lage_text(anderswo)],
      ['  interactions it set on opening', Nachgetragen_text(anderswo.geschrieben)],
      ['the same device (same profile)', Lage_text(hier)],
      ['  interactions it set on opening', Nachgetragen_text(Nachgetragen(s3, s1.schritte))], behalten]);
    // A2: that next session on the same device, 10 more answers.
    const zaehler = (await Notizen_lesen(s3)).find((n) => n.art === 'api' && n.name === 'LMSGetValue' &&
      n.argumente[0] === 'cmi.interactions._count');
    const seit3 = Date.now();
    await Ueben(s3, 10, { falsch: [5], phase: 'A2' });
    await Verlassen(s3, lauf.zw);
    lauf.Tabelle('A2: commits that reached the line', Zeilen_commits(lauf.zw.anfragen, seit3));
    const a2 = await Gespeichert(lauf, akt, kind, [s1, s3], `A2: stored after visit 3, 10 more answers (cmi.interactions._count read: ${zaehler?.ergebnis ?? '?'}; put at ${Bereiche(s3.schritte.map((s) => s.index).filter((n) => n !== undefined))})`, a);
    lauf.daten = { akt, sitzungen: [s1, s3].map(Sitzungsdaten), anderswo, hier, a, a2 };
  },

  // 12 answers, the line cut beyond the browser (navigator.onLine stays
  // true), 10 more, the page closed while cut.
  async B(lauf) {
    const kind = 'kind2';
    const akt = await lauf.Aktivitaet();
    const g = await lauf.Geraet(`${kind}-tablet`);
    const s1 = await Betreten(g, lauf.moodle, akt, kind, 1);
    const seit = s1.betreten;
    await Weiter(s1);
    await Ueben(s1, 12, { falsch: [3], phase: 'online' });
    lauf.zw.Trennen();
    const weg = Date.now();
    await Ueben(s1, 10, { phase: 'cut' });
    const online = await s1.paket.js(() => navigator.onLine);
    const gestoppt = await Lage(s1);
    const behalten = await Geraet_zeile(s1);
    await Verlassen(s1, lauf.zw);
    lauf.zw.Verbinden();
    console.log(Kopf(lauf, akt, 'the line cut at the proxy for answers 13–22 and the goodbye', s1));
    lauf.Tabelle('what the visit\'s commits did (the player\'s window, the package\'s probes)', Zeilen_aufrufe(s1, seit));
    lauf.Tabelle(`commits that reached the line (cut from +${((weg - seit) / 1000).toFixed(1)} s; navigator.onLine ${online} while cut)`,
      Zeilen_commits(lauf.zw.anfragen, seit));
    const b = await Gespeichert(lauf, akt, kind, [s1], 'stored after visit 1, the line restored');
    const anderswo = await Anderswo_nachsehen(lauf, akt, kind, 2);
    const seit3 = Date.now();
    const s3 = await Betreten(g, lauf.moodle, akt, kind, 3);
    const hier = await Lage(s3);
    await Verlassen(s3, lauf.zw);
    lauf.Tabelle('the child\'s next visit', [['where the child stopped in visit 1', Lage_text({ ...gestoppt, geraet: null })],
      ['another device (new profile)', Lage_text(anderswo)],
      ['  interactions it set on opening', Nachgetragen_text(anderswo.geschrieben)],
      ['the same device (same profile)', Lage_text(hier)],
      ['  interactions it set on opening', Nachgetragen_text(Nachgetragen(s3, s1.schritte))], behalten]);
    lauf.Tabelle('the next visit on the same device: commits that reached the line', Zeilen_commits(lauf.zw.anfragen, seit3));
    // What that visit on the same device (opened, looked at, closed) left.
    const b2 = await Gespeichert(lauf, akt, kind, [s1, s3], 'stored after the next visit on the same device', b);
    lauf.daten = { akt, sitzungen: [s1, s3].map(Sitzungsdaten), anderswo, hier, b, b2 };
  },

  // 15 answers, then the browser killed: no hide, no goodbye.
  async C(lauf) {
    const kind = 'kind3';
    const akt = await lauf.Aktivitaet();
    const g = await lauf.Geraet(`${kind}-tablet`);
    const s1 = await Betreten(g, lauf.moodle, akt, kind, 1);
    const seit = s1.betreten;
    await Weiter(s1);
    await Ueben(s1, 15, { falsch: [3], phase: 'before the kill' });
    // Read, too, so that the kill comes after the package's last write.
    const gestoppt = await Lage(s1);
    const behalten = await Geraet_zeile(s1);
    const pid = await g.Toeten();
    console.log(Kopf(lauf, akt, `15 answers, then the browser (pid ${pid}) killed by SIGKILL`, s1));
    lauf.Tabelle('what the visit\'s commits did (the player\'s window, the package\'s probes)', Zeilen_aufrufe(s1, seit));
    lauf.Tabelle('commits that reached the line (proxy)', Zeilen_commits(lauf.zw.anfragen, seit));
    const c = await Gespeichert(lauf, akt, kind, [s1], 'stored after the kill');
    const anderswo = await Anderswo_nachsehen(lauf, akt, kind, 2);
    await g.Starten();
    const seit3 = Date.now();
    const s3 = await Betreten(g, lauf.moodle, akt, kind, 3);
    const hier = await Lage(s3);
    await Verlassen(s3, lauf.zw);
    lauf.Tabelle('the child\'s next visit', [['where the child stopped in visit 1', Lage_text({ ...gestoppt, geraet: null })],
      ['another device (new profile)', Lage_text(anderswo)],
      ['  interactions it set on opening', Nachgetragen_text(anderswo.geschrieben)],
      ['the same device, browser started again (same profile)', Lage_text(hier)],
      ['  interactions it set on opening', Nachgetragen_text(Nachgetragen(s3, s1.schritte))],
      [behalten[0].replace('at the end of', 'just before the kill in'), behalten[1]]]);
    lauf.Tabelle('the next visit on the same device: commits that reached the line', Zeilen_commits(lauf.zw.anfragen, seit3));
    // What that visit on the same device (opened, looked at, closed) left.
    const c2 = await Gespeichert(lauf, akt, kind, [s1, s3], 'stored after the next visit on the same device', c);
    lauf.daten = { akt, sitzungen: [s1, s3].map(Sitzungsdaten), anderswo, hier, c, c2 };
  },

  // Four children at once, a whole series each, at interaction indices no
  // attempt on the site has used: Moodle makes each element's name once,
  // site-wide, and the first commits to reach a new index race to make it.
  // Then each child once more on the same device: the completed attempt
  // opens in review mode (Moodle's defaults), where a package writes what
  // its device kept.
  async D(lauf) {
    const kinder = ['kind4', 'kind5', 'kind6', 'kind7'];
    const akt = await lauf.Aktivitaet();
    const ab = (await lauf.moodle.Hoechster_Index()) + 1;
    if (ab > 0) for (const kind of kinder) await lauf.moodle.Vorbelegen(akt.scorm, kind, ab);
    const sitzungen = await Promise.all(kinder.map(async (kind) => {
      const g = await lauf.Geraet(`${kind}-tablet`);
      return Betreten(g, lauf.moodle, akt, kind, 1);
    }));
    const seit = Date.now();
    // All start together, as a class told to begin.
    await Promise.all(sitzungen.map(async (s) => {
      await Weiter(s);
      while (s.schritte.at(-1)?.richtige_danach !== 50) {
        await Antwort(s, { richtig: ![7, 33].includes(s.schritte.length + 1) });
      }
      await Still(s);
      s.behalten = await Geraet_zeile(s);
      await Verlassen(s, lauf.zw);
    }));
    console.log(Kopf(lauf, akt, `four children at once, 50 right answers each, from interaction index ${ab}` +
      `${ab > 0 ? ` (indices 0–${ab - 1} stored beforehand as "vorbelegt_N": the highest any attempt had used was ${ab - 1})` : ' (a fresh site)'}`));
    const Abgelehnt = (s, von) => lauf.zw.anfragen.filter((a) => a.beginn >= von && a.adresse.includes('/mod/scorm/datamodel.php') &&
      a.felder?.sesskey === s.sesskey && !(a.status === 200 && a.antwort.startsWith('true')));
    const Commits_text = (s, von) => s.notizen.filter((n) => n.zeit >= von && n.art === 'api' && n.name === 'LMSCommit')
      .map((n) => `"${n.ergebnis}"/${n.fehler}`).join(', ') || 'none';
    const ergebnisse = {};
    for (const s of sitzungen) {
      ergebnisse[s.kind] = await Gespeichert(lauf, akt, s.kind, [s], `${s.kind}: stored after visit 1 (LMSCommit answered ${Commits_text(s, 0)})`);
      const fehler = Abgelehnt(s, seit);
      if (fehler.length) lauf.Tabelle(`${s.kind}: commits Moodle did not answer "true"`, Zeilen_commits(fehler, seit));
    }
    lauf.Tabelle('the packages\' probes in visit 1 (all four children), by Moodle\'s answer', Proben_zaehlen(lauf.zw.anfragen, seit));
    const doppelt = await lauf.moodle.Doppelt_angelegt(seit, { bis: Date.now() });
    lauf.Tabelle('the site\'s database meanwhile (PostgreSQL\'s log)', [['unique violations of mdl_scorm_element (mdl_scorelem_ele_uix)',
      doppelt === null ? 'log not readable' : `${doppelt.length}${doppelt.length ? `: ${doppelt.slice(0, 6).join(', ')}${doppelt.length > 6 ? ' …' : ''}` : ''}`]]);
    lauf.Tabelle('kept on the devices at the end of visit 1', sitzungen.map((s) => [s.kind, s.behalten[1]]));
    const zwischen1 = await Zwischenspeicher(lauf, doppelt);

    // Each child once more, on the same device: all at once again, or
    // (--nacheinander) one after the other, each visit closed before the next.
    const seit2 = Date.now();
    const Zweiter_besuch = async (s) => {
      const s2 = await Betreten(s.geraet, lauf.moodle, akt, s.kind, 2);
      s2.lage = await Lage(s2);
      s2.abschied = await Verlassen(s2, lauf.zw);
      return s2;
    };
    const zweite = [];
    if (lauf.nacheinander) for (const s of sitzungen) zweite.push(await Zweiter_besuch(s));
    else zweite.push(...await Promise.all(sitzungen.map(Zweiter_besuch)));
    const zeilen = [];
    for (const [k, s2] of zweite.entries()) {
      const lage = s2.lage;
      const modus = s2.notizen.find((n) => n.art === 'api' && n.name === 'LMSGetValue' && n.argumente[0] === 'cmi.core.lesson_mode');
      zeilen.push([`${s2.kind}`, `mode "${modus?.ergebnis ?? '?'}"; ${Lage_text(lage)}`]);
      zeilen.push(['  interactions it set on opening', Nachgetragen_text(Nachgetragen(s2, sitzungen[k].schritte))]);
      zeilen.push(['  its LMSCommit calls', Commits_text(s2, 0)]);
      zeilen.push(['  its goodbye (LMSFinish)', Abschied_text(s2.abschied)]);
    }
    lauf.Tabelle(`visit 2 of each child on the same device (${lauf.nacheinander ? 'one after the other' : 'all at once'})`, zeilen);
    const ergebnisse2 = {};
    for (const [k, s2] of zweite.entries()) {
      const s = sitzungen[k];
      ergebnisse2[s.kind] = await Gespeichert(lauf, akt, s.kind, [s, s2], `${s.kind}: stored after visit 2`, ergebnisse[s.kind]);
      const fehler = Abgelehnt(s2, seit2);
      if (fehler.length) lauf.Tabelle(`${s.kind}: visit 2's commits Moodle did not answer "true"`, Zeilen_commits(fehler, seit2));
    }
    // Visit 1's commits were all answered before seit2: no lead here.
    const doppelt2 = await lauf.moodle.Doppelt_angelegt(seit2, { vorlauf: 0 });
    lauf.Tabelle('the packages\' probes in visit 2, by Moodle\'s answer', Proben_zaehlen(lauf.zw.anfragen, seit2));
    lauf.Tabelle('the site\'s database in visit 2 (PostgreSQL\'s log)', [['unique violations of mdl_scorm_element (mdl_scorelem_ele_uix)',
      doppelt2 === null ? 'log not readable' : `${doppelt2.length}${doppelt2.length ? `: ${doppelt2.slice(0, 6).join(', ')}${doppelt2.length > 6 ? ' …' : ''}` : ''}`]]);
    const zwischen2 = await Zwischenspeicher(lauf, doppelt2);
    lauf.daten = { akt, ab, sitzungen: [...sitzungen, ...zweite].map(Sitzungsdaten), ergebnisse, ergebnisse2, doppelt, doppelt2,
      zwischen1, zwischen2 };
  },

  // Moodle's session ended on the server while the package is open (its
  // row in mdl_sessions deleted, as when it times out), then 15 answers.
  async E(lauf) {
    const kind = 'kind8';
    const akt = await lauf.Aktivitaet();
    const g = await lauf.Geraet(`${kind}-tablet`);
    const s1 = await Betreten(g, lauf.moodle, akt, kind, 1);
    const seit = s1.betreten;
    await Weiter(s1);
    const vorher = await Dateien_pruefen(lauf, s1);
    const beendet = await lauf.moodle.Sitzungen_beenden(kind);
    const ende = Date.now();
    await Ueben(s1, 15, { falsch: [3], phase: 'session ended' });
    const danach = await Dateien_pruefen(lauf, s1);
    const gestoppt = await Lage(s1);
    const behalten = await Geraet_zeile(s1);
    await Verlassen(s1, lauf.zw);
    console.log(Kopf(lauf, akt, `the child's session ended on the server (${beendet} row(s) of mdl_sessions deleted at +${((ende - seit) / 1000).toFixed(1)} s), then 15 answers, the page closed`, s1));
    lauf.Tabelle('what the visit\'s commits did (the player\'s window, the package\'s probes)', Zeilen_aufrufe(s1, seit));
    lauf.Tabelle('commits that reached the line (proxy)', Zeilen_commits(lauf.zw.anfragen, seit));
    lauf.Tabelle('package files fetched from the package\'s page while logged in', vorher);
    lauf.Tabelle('the same after the session ended', danach);
    const e = await Gespeichert(lauf, akt, kind, [s1], 'stored');
    const seit3 = Date.now();
    const s3 = await Betreten(g, lauf.moodle, akt, kind, 3);
    const hier = await Lage(s3);
    await Verlassen(s3, lauf.zw);
    lauf.Tabelle('the child\'s next visit (logged in again)', [['where the child stopped in visit 1', Lage_text({ ...gestoppt, geraet: null })],
      ['the same device', Lage_text(hier)],
      ['  interactions it set on opening', Nachgetragen_text(Nachgetragen(s3, s1.schritte))], behalten]);
    lauf.Tabelle('the next visit on the same device: commits that reached the line', Zeilen_commits(lauf.zw.anfragen, seit3));
    const e2 = await Gespeichert(lauf, akt, kind, [s1, s3], 'stored after the next visit on the same device', e);
    lauf.daten = { akt, sitzungen: [s1, s3].map(Sitzungsdaten), e, hier, e2 };
  },

  // A slow platform: every request to datamodel.php held 3 s (a route of
  // the browser's), against the same without it.
  async F(lauf) {
    const akt = await lauf.Aktivitaet();
    const zeilen = [];
    for (const [kind, halten] of [['kind1', true], ['kind2', false]]) {
      const m = await Langsam_messen(lauf, akt, kind, halten);
      lauf.daten[kind] = m;
      zeilen.push([`${halten ? 'held 3 s' : 'not held'}`, '']);
      for (const z of m.zeilen) zeilen.push([`  ${z[0]}`, z[1]]);
    }
    console.log(Kopf(lauf, akt, 'every request to mod/scorm/datamodel.php held 3 s by a route (kind1), none held (kind2)'));
    lauf.Tabelle('times from Moodle\'s "Start" (the activity opened) and from Enter', zeilen);
    for (const kind of ['kind1', 'kind2']) await Gespeichert(lauf, akt, kind, [lauf.daten[kind].sitzung], `${kind}: stored`);
    for (const kind of ['kind1', 'kind2']) lauf.daten[kind].sitzung = Sitzungsdaten(lauf.daten[kind].sitzung);
    lauf.daten.akt = akt;
  },

  befunde: (lauf) => Befunde(lauf),

  // The children of an earlier run once more, each on its device (the
  // profile that run kept) at that run's activity, one after the other:
  // whether what a device still kept reaches Moodle now
  // (--von <results folder>/<case>-<package>-<time>.json).
  async wieder(lauf) {
    const von = JSON.parse(await readFile(lauf.von, 'utf8'));
    const zeit = /-(\d{4}-\d\d-\d\dT[\d-]+Z)\.json$/.exec(lauf.von)?.[1];
    const ordner = `${PROFILE}/${von.fall}-${zeit}`;
    const { akt } = von.daten;
    lauf.paket = von.paket;
    const kinder = [...new Set(von.daten.sitzungen.map((x) => x.kind))];
    console.log(Kopf(lauf, akt, `the children of case ${von.fall} (${path.basename(lauf.von)}) once more, each on its device (${ordner})`));
    const zeilen = [];
    const sitzungen = [];
    for (const kind of kinder) {
      const frueher = von.daten.sitzungen.filter((x) => x.kind === kind);
      const g = Geraet(`${ordner}/${kind}-tablet`, { zwischenstelle: lauf.zw });
      await g.Starten();
      lauf.geraete.push(g);
      const nr = Math.max(...frueher.map((x) => x.nr)) + 1;
      const s = await Betreten(g, lauf.moodle, akt, kind, nr);
      const lage = await Lage(s);
      const abschied = await Verlassen(s, lauf.zw);
      const modus = s.notizen.find((n) => n.art === 'api' && n.name === 'LMSGetValue' && n.argumente[0] === 'cmi.core.lesson_mode');
      zeilen.push([`${kind}, visit ${nr}`, `mode "${modus?.ergebnis ?? '?'}"; ${Lage_text(lage)}`]);
      zeilen.push(['  interactions it set on opening', Nachgetragen_text(Nachgetragen(s, frueher.flatMap((x) => x.schritte)))]);
      zeilen.push(['  its goodbye (LMSFinish)', Abschied_text(abschied)]);
      sitzungen.push({ kind, frueher, s });
    }
    lauf.Tabelle('the visits', zeilen);
    for (const { kind, frueher, s } of sitzungen) {
      await Gespeichert(lauf, akt, kind, [...frueher, s], `${kind}: stored after visit ${s.nr}`);
    }
    lauf.daten = { akt, von: lauf.von, sitzungen: sitzungen.map((x) => Sitzungsdaten(x.s)) };
  },
};

// For the names whose making failed: what Moodle's cache of element names
// holds for each, against the table. A name held as missing while the table
// has it fails again at every first write of it to any attempt.
async function Zwischenspeicher(lauf, namen) {
  const je = await lauf.moodle.Elemente_pruefen([...new Set(namen ?? [])]);
  const falsch = Object.entries(je).filter(([, e]) => e.tabelle !== null && e.zwischenspeicher === null).map(([name]) => name);
  const zeilen = Object.entries(je).map(([name, e]) => [name, `mdl_scorm_element ${e.tabelle ?? 'none'}; cache ` +
    `${e.zwischenspeicher === 'none' ? 'holds nothing' : e.zwischenspeicher === null ? 'holds it as missing' : `holds ${e.zwischenspeicher}`}`]);
  if (zeilen.length) lauf.Tabelle(`those names in Moodle's cache of element names (mod_scorm/elements): ${falsch.length} held as missing though made`, zeilen);
  return je;
}

// The package's probes at the line since `seit`, counted by what they got.
function Proben_zaehlen(anfragen, seit) {
  const je = new Map();
  for (const a of anfragen.filter((x) => x.beginn >= seit && x.adresse.includes('?erreichbar='))) {
    const wie = a.gekappt ? 'cut' : a.status === null ? `no answer (${a.fehler ?? '?'})` : `${a.status} ${a.kopf['content-type'] ?? ''}`;
    je.set(wie, (je.get(wie) ?? 0) + 1);
  }
  return je.size ? [...je].map(([wie, n]) => [wie, String(n)]) : [['none', '']];
}

// What became of a visit's goodbye (Verlassen): Moodle's answer, or that
// the browser did not send it.
const Abschied_text = (a) => (a.verweigert ? 'not sent: the browser refused its beacon (sendBeacon said false)'
  : `${a.adresse?.includes('api=beacon') ? 'beacon' : 'XHR'}, ` +
    `${a.gekappt ? 'cut at the line' : `${a.status}${a.kopf?.location ? ` → ${a.kopf.location.replace(/^https?:\/\/[^/]+/, '')}` : ''}`}`);

// What a visit leaves for the results file.
const Sitzungsdaten = (s) => ({ nr: s.nr, kind: s.kind, betreten: s.betreten, schritte: s.schritte, notizen: s.notizen });

// Package files fetched from the package's page as a script of it would
// (fetch, the browser's cache as it is): what came back, and whether Moodle
// was asked (the line saw it) and with which cache headers it answered.
async function Dateien_pruefen(lauf, sitzung) {
  const namen = [['index.html'], ['bilder/01_re.bmp'], ['bilder/01_re.bmp', 'no-store'], [`bilder/01_re.bmp?t=${Date.now()}`],
    ['LICENSE.txt']];
  const antworten = [];
  for (const [name, cache = 'default'] of namen) {
    const seit = Date.now();
    const a = await sitzung.paket.js(async (name, cache) => {
      try {
        const r = await fetch(name, { cache });
        return { status: r.status, umgeleitet: r.redirected, adresse: r.url, art: r.headers.get('content-type') };
      } catch (fehler) {
        return { fehler: String(fehler) };
      }
    }, name, cache);
    const gefragt = lauf.zw.anfragen.filter((x) => x.beginn >= seit && x.adresse.includes('/mod_scorm/content/') &&
      x.adresse.endsWith(`/${name}`));
    antworten.push({ ...a, name: cache === 'default' ? name : `${name} (cache: ${cache})`, gefragt });
  }
  return antworten.map((a) => {
    const { gefragt } = a;
    const k = gefragt[0]?.kopf ?? {};
    return [a.name, a.fehler ? `threw ${a.fehler}` : `${a.status} ${a.art ?? ''}${a.umgeleitet ? `, redirected to ${a.adresse.replace(/^https?:\/\/[^/]+/, '')}` : ''}; ` +
      (gefragt.length ? `from Moodle (${gefragt.map((x) => x.status).join(', ')}; cache-control "${k['cache-control'] ?? ''}", ` +
        `expires "${k.expires ?? ''}", etag ${k.etag ? 'yes' : 'no'}, last-modified ${k['last-modified'] ? 'yes' : 'no'})`
        : 'from the browser\'s cache, Moodle not asked')];
  });
}

// Case F for one child: the visit opened and measured, 40 right answers,
// the 10th's Enter, and a tap on Weiter 150 ms after the 20th's, the
// 30th's and the 40th's Enter. A tap the package drops while a commit holds
// the page (noted at the window, never past it) is made again once no
// commit is on its way, as a child taps again.
async function Langsam_messen(lauf, akt, kind, halten) {
  const g = await lauf.Geraet(`${kind}-${halten ? 'gehalten' : 'frei'}`, { messen: true });
  if (halten) {
    await g.kontext.route(/\/mod\/scorm\/datamodel\.php/, async (route) => {
      await Pause(3000); // the slow platform itself
      await route.continue();
    });
  }
  const s = await Betreten(g, lauf.moodle, akt, kind, 1, { bereit: false });
  const t0 = s.betreten;
  const cdp = await g.kontext.newCDPSession(s.paketseite);
  // The start screen as soon as it shows; Start tapped at once, as a child does.
  await Warten(s.paket, 'the start screen', () => { const b = document.getElementById('BtStart'); return b && !b.hidden && b.offsetWidth > 0; });
  // A tap on the button where it is now, its events sent at once, not one
  // after the other's answer: a page busy in a synchronous commit takes
  // them in, and handles (or drops) them once it is free.
  const Tippen_auf = async () => {
    const kasten = await s.paket.roh.locator('#BtStart').boundingBox();
    const [x, y] = [kasten.x + kasten.width / 2, kasten.y + kasten.height / 2];
    return () => Promise.all(['mouseMoved', 'mousePressed', 'mouseReleased'].map((type) =>
      cdp.send('Input.dispatchMouseEvent', { type, x, y, button: 'left', clickCount: type === 'mouseMoved' ? 0 : 1 })));
  };
  const im_paket = (art, sicht, ab = 0) => s.notizen.find((n) => n.wo === 'paket' && n.art === art && (!sicht || n.sicht === sicht) && n.zeit >= ab);
  // A tap's click as the window took it in, and whether it got past the
  // window: both are noted in the one dispatch, so once the first is there
  // the second is known.
  const Tipp_verfolgen = async (tippen, ab) => {
    await tippen();
    const klick = await Bis('the tap\'s click in the page', async () => (await Notizen_lesen(s)).find((n) =>
      n.wo === 'paket' && n.art === 'klick' && n.zeit >= ab));
    const durch = s.notizen.some((n) => n.wo === 'paket' && n.art === 'durch' && n.typ === 'klick' && n.eingegangen === klick.eingegangen);
    return { klick, durch };
  };
  const ms = (t) => (t === undefined ? '—' : `${Math.round(t - t0)} ms`);
  const ab = (t, taste) => (t === undefined ? '—' : `+${Math.round(t - taste.eingegangen)} ms`);
  // A commit after `von`: the package's probe and the XHR of LMSCommit
  // (which holds the page), as seen from `bezug`.
  const Commit_nach = (von, bezug) => {
    const probe = s.notizen.find((n) => n.art === 'probe' && n.beginn >= von);
    const xhr = s.notizen.find((n) => n.art === 'xhr' && n.zeit - n.dauer >= von);
    const text = (probe ? `probe sent ${bezug(probe.beginn)}, answered ${bezug(probe.zeit)} (${probe.fehler ?? probe.status}); ` : 'no probe; ') +
      (xhr ? `LMSCommit's XHR from ${bezug(xhr.zeit - xhr.dauer)} to ${bezug(xhr.zeit)}: the page held ${Math.round(xhr.dauer)} ms` : 'no XHR');
    return { probe, xhr, text };
  };

  const Start_tippen = await Tippen_auf();
  const gesendet = Date.now();
  const start = await Tipp_verfolgen(Start_tippen, gesendet);
  if (!start.durch) await Weiter(s);
  await Warten(s.paket, 'the problem screen', () => document.activeElement?.id === 'Edit1');
  await Warten(s.paket, 'the page ready', () => 'bereit' in document.getElementById('Form1').dataset);
  await Still(s);
  await Notizen_lesen(s);
  // The page's own marks (seite.js), on the clock of the harness.
  const marken = Object.fromEntries(await s.paket.js(() => performance.getEntriesByType('mark')
    .map((m) => [m.name, performance.timeOrigin + m.startTime])));
  const erster = Commit_nach(0, ms);
  const erster_beginn = erster.probe?.beginn ?? (erster.xhr ? erster.xhr.zeit - erster.xhr.dauer : undefined);
  const start_gemalt = im_paket('gemalt', 'start')?.zeit;
  const zeilen = [
    ['start screen painted', ms(start_gemalt)],
    ['Start tapped (sent)', ms(gesendet)],
    ['the tap taken in by the page / handled', `${ms(start.klick.eingegangen)} / ${ms(start.klick.zeit)}, ` +
      `${start.durch ? 'taken' : 'dropped (a commit held the page): Start tapped again once none was on its way'}`],
    ['the problem screen painted', ms(im_paket('gemalt', 'aufgabe')?.zeit)],
    ['the page\'s marks: module, start screen, ready', ['morvelin-modul', 'morvelin-startbildschirm', 'morvelin-bereit']
      .map((name) => ms(marken[name])).join(', ')],
    ['the first commit', erster.text],
    ['  begun after the page was ready (morvelin-bereit) / after the start screen was painted',
      erster_beginn === undefined ? '—' : `${marken['morvelin-bereit'] <= erster_beginn ? 'yes' : 'no'} / ${start_gemalt <= erster_beginn ? 'yes' : 'no'}`],
  ];

  // The first answer typed once the problem shows and no commit is on its
  // way: when it is checked is when the child can practise.
  await Antwort(s);
  await Bis('the first answer checked', async () => (await Notizen_lesen(s)).find((n) => n.wo === 'paket' &&
    n.art === 'dom' && n.richtige === '1'));
  zeilen.push(['the first answer, typed once the problem showed and no commit was on its way: checked',
    ms(s.notizen.find((n) => n.wo === 'paket' && n.art === 'dom' && n.richtige === '1')?.zeit)]);

  // Up to the 10th right answer, one wrong among them; the 10th by Enter.
  while (s.schritte.filter((x) => x.richtig).length < 9) await Antwort(s, { richtig: s.schritte.length + 1 !== 4 });
  let enter_10;
  await Antwort(s, { weiter: false, druecken: async (paket, text) => {
    await paket.tippen(text);
    await Warten(paket, `"${text}" typed`, (t) => document.getElementById('Edit1').value === t, text);
    enter_10 = Date.now();
    await paket.taste('Enter');
    await Bis('the reward', async () => Sicht(await Zustand(paket)) === 'belohnung');
  } });
  await Bis('the reward painted', async () => (await Notizen_lesen(s)).find((n) => n.wo === 'paket' && n.art === 'gemalt' && n.sicht === 'belohnung' && n.zeit >= enter_10));
  await Still(s);
  await Notizen_lesen(s);
  const taste10 = im_paket('taste', null, enter_10 - 50);
  const belohnung10 = im_paket('bild', 'belohnung', enter_10);
  const gemalt10 = im_paket('gemalt', 'belohnung', enter_10);
  const commit10 = Commit_nach(enter_10, (t) => ab(t, taste10));
  zeilen.push(['10th right answer: Enter taken in → the reward\'s frame / after its paint',
    `${Math.round(belohnung10.zeit - taste10.eingegangen)} ms / ${Math.round(gemalt10.zeit - taste10.eingegangen)} ms`]);
  zeilen.push(['  its commit', commit10.text]);
  // Weiter where the reward screen shows it.
  const Weiter_tippen = await Tippen_auf();
  await Weiter(s);

  // Up to the 20th, 30th and 40th; a tap on Weiter 150 ms after each one's
  // Enter.
  for (const ziel of [20, 30, 40]) {
    while (s.schritte.filter((x) => x.richtig).length < ziel - 1) await Antwort(s);
    let enter;
    let tipp;
    await Antwort(s, { weiter: false, druecken: async (paket, text) => {
      await paket.tippen(text);
      await Warten(paket, `"${text}" typed`, (t) => document.getElementById('Edit1').value === t, text);
      enter = Date.now();
      const gedrueckt = paket.taste('Enter');
      await Pause(150); // the child's tap, 150 ms after Enter
      const verfolgt = Tipp_verfolgen(Weiter_tippen, enter);
      await gedrueckt;
      tipp = await verfolgt;
      await Still(s);
    } });
    const danach = s.schritte.at(-1).belohnung ? 'belohnung' : 'aufgabe';
    // A tap dropped: the child taps Weiter again.
    if (!tipp.durch) await Weiter(s);
    await Warten(s.paket, 'the problem screen after Weiter', () => document.activeElement?.id === 'Edit1');
    await Bis('the problem screen drawn', async () => (await Notizen_lesen(s)).find((n) => n.wo === 'paket' &&
      n.art === 'bild' && n.sicht === 'aufgabe' && n.zeit >= enter && n.richtige === String(ziel)));
    const taste = im_paket('taste', null, enter - 50);
    const commit = Commit_nach(enter, (t) => ab(t, taste));
    const nach = (art) => s.notizen.filter((n) => n.wo === 'paket' && n.art === art && n.zeit >= enter && n.zeit < enter + 20000)
      .map((n) => `${n.sicht} ${n.richtige} ${ab(n.zeit, taste)}`).join(', ') || '—';
    zeilen.push([`${ziel}th right answer, a tap on Weiter 150 ms after Enter`, '']);
    zeilen.push(['  the tap taken in / handled, on the screen', `${ab(tipp.klick.eingegangen, taste)} / ${ab(tipp.klick.zeit, taste)}, ` +
      `${tipp.klick.sicht}: ${tipp.durch ? 'taken' : 'dropped'}`]);
    zeilen.push(['  its commit', commit.text]);
    zeilen.push(['  the screen once the commit had returned', `${danach}${tipp.durch ? '' : '; Weiter tapped again'}`]);
    zeilen.push(['  screens in the page after Enter', nach('dom')]);
    zeilen.push(['  frames drawn after Enter (rAF)', nach('bild')]);
  }
  if (halten) await g.kontext.unroute(/\/mod\/scorm\/datamodel\.php/);
  await Verlassen(s, lauf.zw);
  zeilen.push(['the page held by each LMSCommit (XHR), ms', s.notizen.filter((n) => n.art === 'xhr')
    .map((n) => Math.round(n.dauer)).join(', ')]);
  return { zeilen, sitzung: s };
}

// What Moodle does that matters for keeping a child's answers.
async function Befunde(lauf) {
  const akt = await lauf.Aktivitaet(`Befunde ${lauf.zeit}`);
  const kind = 'kind7';
  const zeilen = [];
  console.log(Kopf(lauf, akt, 'Moodle\'s answers that matter for keeping answers'));

  // 1. Package files: cache headers, a query string, after the session ended.
  const g = await lauf.Geraet(`${kind}-tablet`);
  const s = await Betreten(g, lauf.moodle, akt, kind, 1);
  lauf.Tabelle('package files fetched from the package\'s page, logged in', await Dateien_pruefen(lauf, s));

  // 2. sendBeacon while Chromium is offline, and whether it ever arrives.
  await g.kontext.setOffline(true);
  const beacon_seit = Date.now();
  const gesagt = await s.paket.js(() => navigator.sendBeacon(`probe.txt?beacon=${Date.now()}`, 'x'));
  await g.kontext.setOffline(false);
  // A beacon of the same page once online, to know the line is open.
  await s.paket.js(() => navigator.sendBeacon(`probe.txt?beacon=online${Date.now()}`, 'x'));
  await lauf.zw.Warten((a) => a.find((x) => x.beginn >= beacon_seit && x.adresse.includes('beacon=online') && x.ende), 'the online beacon');
  const offline_kam = lauf.zw.anfragen.some((x) => x.beginn >= beacon_seit && /beacon=\d/.test(x.adresse));
  zeilen.push(['sendBeacon while offline (context.setOffline)', `said ${gesagt}; reached Moodle: ${offline_kam ? 'yes' : 'no'} (a beacon sent once online did)`]);

  // 3. A key the package's page keeps in localStorage, and a value in an
  // IndexedDB database of its own (not the package's), when Moodle's
  // JavaScript revision changes (a cache purge, an upgrade).
  await s.paket.js(() => localStorage.setItem('morvelin-probe', 'gespeichert'));
  await s.paket.js(() => new Promise((fertig) => {
    const anfrage = indexedDB.open('morvelin-probe', 1);
    anfrage.onupgradeneeded = () => anfrage.result.createObjectStore('werte');
    anfrage.onsuccess = () => {
      const transaktion = anfrage.result.transaction('werte', 'readwrite');
      transaktion.objectStore('werte').put('gespeichert', 'probe');
      transaktion.oncomplete = () => {
        anfrage.result.close();
        fertig();
      };
    };
  }));
  const Moodle_seite_laden = async () => {
    const seite = await g.Seite();
    await seite.goto(`${lauf.moodle.adresse}/mod/scorm/view.php?id=${akt.cmid}`);
    await seite.waitForFunction(() => window.M?.util?.pending_js?.length === 0 && document.readyState === 'complete');
    const wert = await seite.evaluate(() => localStorage.getItem('morvelin-probe'));
    const idb = await seite.evaluate(async () => {
      if (!(await indexedDB.databases()).some((d) => d.name === 'morvelin-probe')) return null;
      return new Promise((fertig) => {
        const anfrage = indexedDB.open('morvelin-probe');
        anfrage.onsuccess = () => {
          const lesen = anfrage.result.transaction('werte').objectStore('werte').get('probe');
          lesen.onsuccess = () => {
            anfrage.result.close();
            fertig(lesen.result ?? null);
          };
        };
        anfrage.onerror = () => fertig(null);
      });
    });
    await seite.close();
    return `localStorage: ${wert === null ? 'gone' : `kept ("${wert}")`}; IndexedDB: ${idb === null ? 'gone' : `kept ("${idb}")`}`;
  };
  zeilen.push(['a localStorage key and an IndexedDB value the package\'s page set, after one more Moodle page', await Moodle_seite_laden()]);
  await promisify(execFile)('php', ['admin/cli/purge_caches.php'], { cwd: lauf.moodle.baum });
  zeilen.push(['the same after "purge all caches" (php admin/cli/purge_caches.php) and one Moodle page', await Moodle_seite_laden()]);

  // 4. The goodbye when the child closes the browser's last window.
  await Weiter(s);
  await Ueben(s, 3);
  const letzte = g.kontext.pages().filter((p) => p !== s.paketseite);
  for (const p of letzte) await p.close();
  const abschied = await Verlassen(s, lauf.zw);
  zeilen.push(['the goodbye when the last window is closed', abschied.verweigert ? 'not sent: sendBeacon said false' : `${abschied.status}${abschied.kopf.location ? ` → ${abschied.kopf.location.replace(/^https?:\/\/[^/]+/, '')}` : ''}; ` +
    `MoodleSession cookie sent: ${/MoodleSession=/.test(abschied.anfragekopf.cookie ?? '') ? 'yes' : 'no'}; indices ${Bereiche(Indizes(abschied.felder))}`]);
  lauf.Tabelle('findings', zeilen);
  lauf.daten = { akt, sitzung: Sitzungsdaten(s) };
}

const angaben = Angaben(process.argv.slice(2));
const fall = angaben.fall;
if (!Faelle[fall]) {
  console.error(`faelle.mjs <${Object.keys(Faelle).join('|')}> [--paket zip] [--ergebnisse folder] [--moodle 50|45] ` +
    '[--adresse url] [--zustand folder] [--pgport port] [--fenster neu] [--einzeln] [--nacheinander] [--von results.json]');
  process.exit(2);
}
const lauf = await Lauf_beginnen(angaben, fall);
try {
  await Faelle[fall](lauf);
} finally {
  await Lauf_beenden(lauf);
}
