// A child's device: Debian's chromium with a profile of its own (its own
// user-data-dir, so that what a page keeps in localStorage is there at the
// next visit on the same device), reaching Moodle through the harness's line
// (Zwischenstelle.mjs). In every window it notes, without changing them,
// Moodle's run-time calls (window.API), its synchronous commits and its
// beacons, the browser's online and offline events, and the package's
// requests that ask whether the platform answers; with `messen`, in the
// package's frame, the keys, the clicks (and whether they got past the
// window) and each screen as it is painted.
import { readdir, readFile } from 'node:fs/promises';
import { chromium } from 'playwright-core';

// Where a page tells the harness's line that LMSFinish has run (Beobachten).
export const ABSCHIED = 'http://abschied.invalid/morvelin-faelle';

const Schalter = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])];

// Runs first in every document of the device (addInitScript). Each note goes
// into window.Morvelin_beobachtet and, for a page about to be closed, to the
// console as well.
function Beobachten({ messen, abschied }) {
  const Jetzt = () => performance.timeOrigin + performance.now();
  const wo = location.pathname.includes('/mod_scorm/content/') ? 'paket' : location.pathname.split('/').pop();
  let im_abschied = null; // the notes made while LMSFinish runs
  const Melden = (eintrag) => {
    const e = { zeit: Jetzt(), wo, ...eintrag };
    (window.Morvelin_beobachtet ??= []).push(e);
    im_abschied?.push(e);
    try {
      console.debug('morvelin-beobachtet', JSON.stringify(e));
    } catch {
      // A value that is no JSON: noted in the page only.
    }
  };

  // Moodle's run-time is made where the player runs (window.API of the
  // player's window); each of its calls noted with what it answered.
  let api;
  Object.defineProperty(window, 'API', {
    configurable: true,
    get: () => api,
    set(wert) {
      api = wert;
      if (!wert || typeof wert !== 'object') return;
      const Letzter_Fehler = wert.LMSGetLastError?.bind(wert);
      for (const name of ['LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit']) {
        const echt = wert[name];
        if (typeof echt !== 'function') continue;
        wert[name] = function (...argumente) {
          const beginn = performance.now();
          if (name === 'LMSFinish') im_abschied = [];
          const ergebnis = echt.apply(this, argumente);
          Melden({ art: 'api', name, argumente: argumente.map(String), ergebnis: String(ergebnis),
            fehler: String(Letzter_Fehler?.()), dauer: performance.now() - beginn });
          if (name === 'LMSFinish') {
            // Told to the line too, by a small beacon of the harness's own
            // to a host that is no one's (the line answers it itself): a
            // page being closed passes nothing on by its console, and a
            // goodbye the browser would not send (sendBeacon false: over its
            // limit for data in flight) leaves nothing else to wait for.
            // Sent after Moodle's own, so it takes none of that limit.
            Beacon?.(abschied, JSON.stringify({ sesskey: window.M?.cfg?.sesskey, notizen: im_abschied }));
            im_abschied = null;
          }
          return ergebnis;
        };
      }
    },
  });

  const Beacon = navigator.sendBeacon?.bind(navigator);
  if (Beacon) {
    navigator.sendBeacon = (adresse, daten) => {
      const ergebnis = Beacon(adresse, daten);
      Melden({ art: 'beacon', adresse: String(adresse), ergebnis, online: navigator.onLine });
      return ergebnis;
    };
  }

  // Moodle's commits are synchronous XHRs to datamodel.php.
  const Oeffnen = XMLHttpRequest.prototype.open;
  const Senden = XMLHttpRequest.prototype.send;
  XMLHttpRequest.prototype.open = function (methode, adresse, ...rest) {
    this.Morvelin = { adresse: String(adresse), synchron: rest.length > 0 && !rest[0] };
    return Oeffnen.call(this, methode, adresse, ...rest);
  };
  XMLHttpRequest.prototype.send = function (...argumente) {
    const x = this.Morvelin;
    if (!x?.synchron || !x.adresse.includes('datamodel.php')) return Senden.apply(this, argumente);
    const beginn = performance.now();
    try {
      const r = Senden.apply(this, argumente);
      Melden({ art: 'xhr', adresse: x.adresse, status: this.status, antwort: String(this.responseText).slice(0, 60),
        endadresse: this.responseURL, dauer: performance.now() - beginn, online: navigator.onLine });
      return r;
    } catch (fehler) {
      Melden({ art: 'xhr', adresse: x.adresse, fehler: fehler.name, dauer: performance.now() - beginn, online: navigator.onLine });
      throw fehler;
    }
  };

  // The browser's word that it is online again, which a package may wait
  // for (noted first, before any of the page's own listeners).
  addEventListener('online', () => Melden({ art: 'online' }));
  addEventListener('offline', () => Melden({ art: 'offline' }));
  // A package that asks whether the platform answers before it commits
  // fetches a file of its own with "?erreichbar=": each such request noted
  // with how it ended, the promise handed on as it is.
  const Holen = window.fetch;
  if (wo === 'paket' && Holen) {
    window.fetch = function (adresse, ...rest) {
      const versprechen = Holen.call(this, adresse, ...rest);
      const text = String(adresse?.url ?? adresse);
      if (text.includes('erreichbar=')) {
        const beginn = Jetzt();
        versprechen.then((r) => Melden({ art: 'probe', beginn, status: r.status, typ: r.type, inhalt: r.headers.get('content-type') }),
          (fehler) => Melden({ art: 'probe', beginn, fehler: fehler.name }));
      }
      return versprechen;
    };
  }

  if (!messen || wo !== 'paket') return;
  // What the package's frame shows: the problem, the reward (Weiter), the
  // start screen. Each new screen noted at the frame that draws it, and once
  // more after that frame's paint (a message posted from the frame's
  // callback runs after it).
  const Sicht = () => {
    const knopf = document.getElementById('BtStart');
    const box = document.getElementById('Edit1');
    if (!knopf || !box) return 'leer';
    if (!box.hidden) return 'aufgabe';
    if (!knopf.hidden) return knopf.textContent.trim() === 'Weiter' ? 'belohnung' : 'start';
    return 'anders';
  };
  const Richtige = () => document.getElementById('Edit2')?.value ?? '';
  // A screen is the same screen while it shows the same problem and count.
  const Schluessel = () => `${Sicht()} ${Richtige()} ${document.getElementById('Lb3')?.textContent} ${document.getElementById('Lb5')?.textContent}`;
  let gemalt = null;
  const Bild = () => {
    const sicht = Sicht();
    if (Schluessel() !== gemalt) {
      gemalt = Schluessel();
      Melden({ art: 'bild', sicht, richtige: Richtige() });
      const kanal = new MessageChannel();
      kanal.port1.onmessage = () => Melden({ art: 'gemalt', sicht, richtige: Richtige() });
      kanal.port2.postMessage(0);
    }
    requestAnimationFrame(Bild);
  };
  requestAnimationFrame(Bild);
  let im_dom = null;
  new MutationObserver(() => {
    const sicht = Sicht();
    if (Schluessel() !== im_dom) {
      im_dom = Schluessel();
      Melden({ art: 'dom', sicht, richtige: Richtige() });
    }
  }).observe(document, { subtree: true, childList: true, attributes: true, attributeFilter: ['hidden'] });
  // Events by when the browser took them in (timeStamp) and when handled.
  addEventListener('keydown', (e) => {
    if (e.key === 'Enter') Melden({ art: 'taste', eingegangen: performance.timeOrigin + e.timeStamp, sicht: Sicht() });
  }, true);
  addEventListener('click', (e) => Melden({ art: 'klick', ziel: e.target.id, eingegangen: performance.timeOrigin + e.timeStamp,
    sicht: Sicht() }), true);
  // The same events once past the window: a package that drops input
  // while a commit holds the page stops them there, so an event noted above
  // and not here was dropped.
  document.addEventListener('keydown', (e) => {
    if (e.key === 'Enter') Melden({ art: 'durch', typ: 'taste', eingegangen: performance.timeOrigin + e.timeStamp });
  }, true);
  document.addEventListener('click', (e) => Melden({ art: 'durch', typ: 'klick', eingegangen: performance.timeOrigin + e.timeStamp }), true);
}

// A device: started with its profile, stopped or killed, started again.
export function Geraet(ordner, { zwischenstelle, messen = false, breite = 1366, hoehe = 768 } = {}) {
  let kontext = null;
  const notiert = [];
  const geraet = {
    ordner,
    notiert, // every note of every page, from the console
    get kontext() { return kontext; },
    async Starten() {
      kontext = await chromium.launchPersistentContext(ordner, {
        executablePath: '/usr/bin/chromium', headless: true, args: Schalter, viewport: { width: breite, height: hoehe },
        locale: 'de-DE', ...(zwischenstelle ? { proxy: { server: zwischenstelle.adresse } } : {}),
      });
      await kontext.addInitScript(Beobachten, { messen, abschied: ABSCHIED });
      kontext.on('console', (m) => {
        if (m.type() === 'debug' && m.text().startsWith('morvelin-beobachtet ')) {
          try {
            notiert.push(JSON.parse(m.text().slice('morvelin-beobachtet '.length)));
          } catch {
            // Not one of ours.
          }
        }
      });
      return kontext;
    },
    // A new tab for a visit. The profile's first tab stays open beside it,
    // as a browser stays open when a child closes one tab: Chromium forgets
    // its session cookies (Moodle's login) when its last window closes, and
    // a goodbye sent then goes without them.
    async Seite() {
      return kontext.newPage();
    },
    async Schliessen() {
      await kontext?.close();
      kontext = null;
    },
    // The browser killed as a tablet's system kills it: no page hidden, no
    // goodbye. The browser is this process's child with this profile.
    async Toeten() {
      const pid = await Browser_prozess(ordner);
      const zu = new Promise((fertig) => kontext.once('close', fertig));
      process.kill(pid, 'SIGKILL');
      await zu;
      kontext = null;
      return pid;
    },
  };
  return geraet;
}

// The browser process this harness started with that profile.
async function Browser_prozess(ordner) {
  for (const eintrag of await readdir('/proc')) {
    if (!/^\d+$/.test(eintrag)) continue;
    try {
      const stat = await readFile(`/proc/${eintrag}/stat`, 'utf8');
      const eltern = Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
      if (eltern !== process.pid) continue;
      const befehl = (await readFile(`/proc/${eintrag}/cmdline`, 'utf8')).split('\0');
      if (befehl.includes(`--user-data-dir=${ordner}`)) return Number(eintrag);
    } catch {
      // A process that has ended meanwhile.
    }
  }
  throw new Error(`no browser of this harness with the profile ${ordner}`);
}
