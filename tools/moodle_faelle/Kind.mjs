// What a child does with the learning package in Moodle, on a device
// (Geraet.mjs): logs in, opens the activity ("Start" on its page), answers
// (reading the problem from the page, Lb3 minus Lb5, and typing it, or a
// wrong number now and then), Weiter on a reward, and leaves by closing the
// page. Each answer is noted with what was typed and where the package put
// it (the interaction index of its LMSSetValue), so that what Moodle stored
// can be compared element by element. A package that holds the page while
// it commits, and drops what is typed or tapped meanwhile, says so on its
// document (data-sendet): the child's next key or tap waits for it.
import { createHash } from 'node:crypto';
import { Chromium_seite } from '../../tests/web/Motoren.mjs';
import { Bereit, Zustand, Antworten, Warten } from '../../tests/web/Gang.mjs';
import { ABSCHIED } from './Geraet.mjs';

// What the package's page shows.
export const Sicht = (z) => (z.sichtbar.includes('Edit1') ? 'aufgabe'
  : z.sichtbar.includes('BtStart') ? (z.start === 'Weiter' ? 'belohnung' : 'start') : 'anders');

// Until no commit of the package's is on its way (its <html> without
// data-sendet); at once for a package that never sets it.
export const Still = (sitzung) => Warten(sitzung.paket, 'no commit on its way',
  () => !('sendet' in document.documentElement.dataset));

// Waits, looking every 50 ms, until f() gives something; fails after
// `sekunden` with what was awaited.
export async function Bis(was, f, sekunden = 30) {
  const ende = Date.now() + sekunden * 1000;
  for (;;) {
    const wert = await f();
    if (wert) return wert;
    if (Date.now() > ende) throw new Error(`waited ${sekunden} s for: ${was}`);
    await new Promise((weiter) => setTimeout(weiter, 50));
  }
}

// The frame (or window) the package runs in, in any page of the device.
function Paketrahmen(kontext) {
  for (const seite of kontext.pages()) {
    for (const rahmen of seite.frames()) if (rahmen.url().includes('/mod_scorm/content/')) return { seite, rahmen };
  }
  return null;
}

// A visit: the activity opened from its page by its "Start" button, the
// package ready. `nr` counts the child's visits, for the notes;
// `bereit: false` gives it as soon as its frame is there, else once it is
// ready and its first commit is done.
export async function Betreten(geraet, moodle, aktivitaet, kind, nr, { bereit = true } = {}) {
  const kontext = geraet.kontext;
  const seite = await geraet.Seite();
  await moodle.Anmelden(seite, kind);
  await seite.goto(`${moodle.adresse}/mod/scorm/view.php?id=${aktivitaet.cmid}`);
  const betreten = Date.now();
  await seite.click('#n');
  const { seite: paketseite, rahmen } = await Bis('the package\'s page', () => Paketrahmen(kontext));
  const paket = rahmen === paketseite.mainFrame() ? Chromium_seite(paketseite)
    : await Chromium_seite(paketseite).rahmen('scorm_object');
  if (bereit) {
    await Bereit(paket);
    await Still({ paket });
  }
  // The player's window holds Moodle's run-time.
  const spieler = await Bis('the player\'s window', async () => {
    for (const p of kontext.pages()) if (await p.evaluate(() => !!window.API).catch(() => false)) return p;
    return null;
  });
  // Moodle's sesskey names the visit's commits at the line.
  const sesskey = await spieler.evaluate(() => window.M?.cfg?.sesskey);
  const Pfad = (adresse) => new URL(adresse).pathname;
  const ort = `the package in ${rahmen === paketseite.mainFrame() ? 'a window of its own' : 'a frame'} of ` +
    `${Pfad(paketseite.url())}${paketseite === seite ? '' : ' (a window the course page opened)'}, ` +
    `Moodle's run-time in ${spieler === paketseite ? 'that page' : `another window, ${Pfad(spieler.url())}`}`;
  return { nr, kind, geraet, spieler, paketseite, paket, betreten, sesskey, ort, schritte: [], notizen: [], gelesen: new Map() };
}

// The notes of the player's window and of the package's page taken over
// since last time.
export async function Notizen_lesen(sitzung) {
  for (const [name, ziel] of [['spieler', sitzung.spieler], ['paket', sitzung.paket.roh]]) {
    const schon = sitzung.gelesen.get(name) ?? 0;
    const neu = await ziel.evaluate((ab) => (window.Morvelin_beobachtet ?? []).slice(ab), schon).catch(() => []);
    sitzung.gelesen.set(name, schon + neu.length);
    sitzung.notizen.push(...neu);
  }
  return sitzung.notizen;
}

// After the page is gone: what its console passed on and was not read yet,
// and `weitere` (what the player's window told the line).
export function Notizen_ergaenzen(sitzung, seit, weitere = []) {
  const bekannt = new Set(sitzung.notizen.map((n) => JSON.stringify(n)));
  for (const n of [...sitzung.geraet.notiert, ...weitere]) {
    const text = JSON.stringify(n);
    if (n.zeit >= seit && !bekannt.has(text)) sitzung.notizen.push(n);
    bekannt.add(text);
  }
  sitzung.notizen.sort((a, b) => a.zeit - b.zeit);
}

// Start on the start screen, or Weiter on a reward: the problem screen.
export async function Weiter(sitzung) {
  await Still(sitzung);
  await sitzung.paket.klicken('BtStart');
  await Warten(sitzung.paket, 'the problem screen', () => document.activeElement?.id === 'Edit1');
}

// One answer: right (the problem read from the page) or wrong (one more).
// Noted with where the package put it. `weiter`: Weiter on a reward;
// `druecken(paket, text)` types and sends it another way than Gang's.
export async function Antwort(sitzung, { richtig = true, phase = '', weiter = true, druecken = Antworten } = {}) {
  await Still(sitzung);
  const z = await Zustand(sitzung.paket);
  const loesung = z.lb3 - z.lb5;
  const text = String(richtig ? loesung : loesung + 1);
  const schritt = { sitzung: sitzung.nr, schritt: sitzung.schritte.length + 1, minuend: z.lb3, subtrahend: z.lb5,
    text, richtig, phase, richtige_vorher: Number(z.edit2), zeit: Date.now() };
  sitzung.schritte.push(schritt);
  const vorher = (await Notizen_lesen(sitzung)).length;
  await druecken(sitzung.paket, text);
  Gesetzt_zuordnen(schritt, (await Notizen_lesen(sitzung)).slice(vorher));
  const danach = await Zustand(sitzung.paket);
  schritt.richtige_danach = Number(danach.edit2);
  schritt.belohnung = Sicht(danach) === 'belohnung';
  if (schritt.belohnung && weiter) await Weiter(sitzung);
  return schritt;
}

// Where the package put an answer: the index of the interaction whose id it
// set while the answer was checked, and what it set there.
function Gesetzt_zuordnen(schritt, notizen) {
  for (const n of notizen) {
    if (n.art !== 'api' || n.name !== 'LMSSetValue') continue;
    const [element, wert] = n.argumente;
    const treffer = /^cmi\.interactions\.(\d+)\.(id|student_response|result)$/.exec(element);
    if (!treffer) continue;
    if (treffer[2] === 'id') {
      schritt.index = Number(treffer[1]);
      schritt.kennung = wert;
      schritt.angenommen = n.fehler === '0';
    } else if (Number(treffer[1]) === schritt.index) {
      schritt[treffer[2] === 'result' ? 'ergebnis' : 'antwort'] = wert;
    }
  }
  schritt.commit = notizen.filter((n) => n.art === 'api' && n.name === 'LMSCommit').map((n) => n.ergebnis);
}

// `anzahl` answers; those whose number in this visit is in `falsch` wrong.
export async function Ueben(sitzung, anzahl, { falsch = [], phase = '' } = {}) {
  for (let i = 0; i < anzahl; i++) {
    await Antwort(sitzung, { richtig: !falsch.includes(sitzung.schritte.length + 1), phase });
  }
}

// What the package keeps on the device, read from its page: the browser's
// IndexedDB "morvelin", store "versuche", { name: { zeit, daten } }, or null
// where there is no such database (none is made for reading). A read after
// the package's writes waits for them (IndexedDB orders transactions on one
// store), so what it gives has reached the browser's storage.
export const Geraet_lesen = (sitzung) => sitzung.paket.js(async () => {
  if (!(await indexedDB.databases()).some((d) => d.name === 'morvelin')) return null;
  return new Promise((fertig) => {
    const anfrage = indexedDB.open('morvelin');
    anfrage.onerror = () => fertig({ fehler: String(anfrage.error) });
    anfrage.onsuccess = () => {
      const datenbank = anfrage.result;
      if (!datenbank.objectStoreNames.contains('versuche')) {
        datenbank.close();
        fertig({});
        return;
      }
      const alle = {};
      const transaktion = datenbank.transaction('versuche');
      transaktion.objectStore('versuche').openCursor().onsuccess = ({ target: { result: zeiger } }) => {
        if (!zeiger) return;
        alle[zeiger.key] = zeiger.value;
        zeiger.continue();
      };
      transaktion.oncomplete = () => {
        datenbank.close();
        fertig(alle);
      };
    };
  });
});

// The name under which the package keeps a learner's attempt on the device:
// SHA-256 of the login and the activity's folder, Moodle's revision left out.
export function Geraet_name(sitzung) {
  const login = sitzung.notizen.find((n) => n.art === 'api' && n.name === 'LMSGetValue' &&
    n.argumente[0] === 'cmi.core.student_id')?.ergebnis ?? sitzung.kind;
  const ort = new URL('.', sitzung.paket.roh.url());
  const aktivitaet = `${ort.origin}${ort.pathname.replace(/(\/mod_scorm\/content\/)\d+\/$/, '$1')}`;
  return createHash('sha256').update(`${login}\n${aktivitaet}`).digest('hex');
}

// What the device keeps of this child's attempt: the answers (their
// indices, those no commit was seen to deliver), the count, the series.
export async function Geraet_stand(sitzung) {
  await Notizen_lesen(sitzung);
  const alle = await Geraet_lesen(sitzung);
  if (!alle) return { gibt_es: false, andere: 0 };
  const eintrag = alle[Geraet_name(sitzung)];
  const andere = Object.keys(alle).length - (eintrag ? 1 : 0);
  if (!eintrag) return { gibt_es: false, andere };
  const d = eintrag.daten ?? {};
  const antworten = Array.isArray(d.antworten) ? d.antworten : [];
  return { gibt_es: true, andere, zeit: eintrag.zeit, gegeben: d.fortschritt?.gegeben, versuch: d.fortschritt?.versuch,
    reihe: d.fortschritt?.reihe ?? null, abgeschlossen: d.abgeschlossen, punkte: d.punkte,
    indizes: antworten.map((a) => a.i), offen: antworten.filter((a) => !a.geliefert).map((a) => a.i),
    kennungen: Object.fromEntries(antworten.map((a) => [a.i, a.werte?.[0]])) };
}

// Where the package stands: its screen, the count of right answers, the
// problem, and what it keeps in the browser's storage.
export async function Lage(sitzung) {
  const z = await Zustand(sitzung.paket);
  // The package's page is on Moodle's origin: Moodle's own keys (its
  // strings and templates under a hash of its address, loglevel) left out.
  const gespeichert = await sitzung.paket.js(() => {
    try {
      return Object.keys(localStorage).filter((k) => !/^-?\d+\//.test(k) && k !== 'loglevel')
        .map((k) => `${k} (${localStorage.getItem(k).length} chars)`);
    } catch {
      return ['(no storage)'];
    }
  });
  return { sicht: Sicht(z), richtige: z.edit2, aufgabe: Number.isNaN(z.lb3) ? '' : `${z.lb3} - ${z.lb5}`, lokal: gespeichert,
    geraet: await Geraet_stand(sitzung) };
}

// Leaves as a child does: the page closed (the tab, or the package's own
// window), its hide and its goodbye run. Done when the line (the proxy) has
// seen the goodbye, LMSFinish's commit with the total time, answered or cut,
// and everything begun since; or, where the browser would not send it
// (sendBeacon false), when the player's window has told the line so (its
// beacon to ABSCHIED after LMSFinish): then { verweigert: true }.
// A commit on its way is waited for first: the child closes the page after
// the screen she saw, not in the middle of one.
export async function Verlassen(sitzung, zwischenstelle) {
  await Still(sitzung);
  await Notizen_lesen(sitzung);
  const seit = Date.now();
  const seite = sitzung.paketseite;
  const zu = new Promise((fertig) => seite.once('close', fertig));
  await seite.close({ runBeforeUnload: true });
  await zu;
  let gemeldet = null;
  const abschied = await zwischenstelle.Warten((anfragen) => {
    const seither = anfragen.filter((a) => a.beginn >= seit);
    const meldung = seither.find((x) => x.adresse.startsWith(ABSCHIED) && x.ende !== null &&
      Meldung_lesen(x)?.sesskey === sitzung.sesskey);
    const a = seither.find((x) => x.adresse.includes('/mod/scorm/datamodel.php') && x.felder?.sesskey === sitzung.sesskey &&
      'cmi__core__total_time' in x.felder && x.ende !== null);
    if (meldung) gemeldet = Meldung_lesen(meldung).notizen ?? [];
    // The goodbye left the browser (its XHR, or a beacon it took), or not.
    const gesendet = gemeldet?.some((n) => (n.art === 'beacon' && n.ergebnis) || (n.art === 'xhr' && !n.fehler));
    if (!seither.every((x) => x.ende !== null)) return null;
    if (a) return a;
    return gemeldet && !gesendet ? { verweigert: true, status: null, kopf: {}, anfragekopf: {}, felder: {} } : null;
  }, 'the goodbye (LMSFinish\'s commit) answered or cut, or the word that the browser did not send it');
  Notizen_ergaenzen(sitzung, seit, gemeldet ?? []);
  return abschied;
}

// The player window's word at the end of LMSFinish (a JSON beacon).
function Meldung_lesen(anfrage) {
  try {
    return JSON.parse(Buffer.from(anfrage.koerper, 'latin1').toString('utf8'));
  } catch {
    return null;
  }
}
