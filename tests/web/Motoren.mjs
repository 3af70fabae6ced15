// The browser engines a school meets, each driven by the tool that speaks
// to it, behind one small interface for the walks (Szenarien.mjs): Debian's
// chromium by playwright-core, Debian's firefox-esr by puppeteer-core over
// WebDriver BiDi, WebKitGTK, Safari's engine, through WebKitWebDriver and
// its MiniBrowser on an X server of its own, and Debian's chromium through
// Debian's chromedriver where no npm package is there (the installed site's
// test). Each tool is loaded only by the engine that needs it.
//
// A page offers: js(function, ...arguments) run in the page, klicken(id),
// tippen(text) and taste('Enter'), 'Tab', 'Escape', 'Backspace' or ' ' to
// the focused element, dateien(id, paths) to pick files in a file input,
// laden() to reload, fehler() the errors the engine
// reported of the page so far (its console's errors and the page's uncaught
// ones; null where its driver cannot say), rahmen(id) the same for the page
// in the frame of that element, schliessen(). In Chromium, for what only its
// tools can do, roh is playwright's page (or frame) and kontext its context.
import { spawn } from 'node:child_process';
import { mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Sitzung, Tasten, Treiber } from './Webdriver.mjs';

const Als_Skript = (funktion) => `return (${funktion})(...arguments);`;
const Ohne_Sandkasten = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
const Chromium_Schalter = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', ...Ohne_Sandkasten];

// Debian's chromium by playwright-core, for the tests, tools and benchmarks
// that measure or look with its own means. With `vorlesen` it keeps the
// accessibility tree, as it does when a screen reader runs; `schalter` are
// further switches.
export async function Chromium({ vorlesen = false, schalter = [] } = {}) {
  const { chromium } = await import('playwright-core');
  return chromium.launch({ executablePath: '/usr/bin/chromium',
    args: [...Chromium_Schalter, ...(vorlesen ? ['--force-renderer-accessibility'] : []), ...schalter] });
}

// Playwright's and puppeteer's pages both tell of console messages and of
// uncaught errors.
function Fehler_sammeln(p) {
  const fehler = [];
  p.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  p.on('pageerror', (f) => fehler.push(String(f)));
  return fehler;
}

// A page of playwright or puppeteer (`auswerten` runs a function's text in
// it), or of one of its frames.
function Werkzeugseite(p, auswerten, schliessen, fehler, rahmen = p) {
  return {
    roh: rahmen,
    kontext: p.context?.(),
    js: (f, ...a) => auswerten(rahmen, String(f), a),
    klicken: (id) => rahmen.click(`#${id}`),
    tippen: (text) => p.keyboard.type(text),
    taste: (name) => p.keyboard.press(name),
    // Playwright's pages set a file input's files, puppeteer's element does.
    dateien: async (id, pfade) => (rahmen.setInputFiles ? rahmen.setInputFiles(`#${id}`, pfade)
      : (await rahmen.$(`#${id}`)).uploadFile(...pfade)),
    laden: () => p.reload(),
    fehler: () => [...fehler],
    rahmen: async (id) => Werkzeugseite(p, auswerten, schliessen, fehler, await (await rahmen.$(`#${id}`)).contentFrame()),
    schliessen,
  };
}
const Playwright_auswerten = (ziel, f, a) => ziel.evaluate(({ f, a }) => (0, eval)(`(${f})`)(...a), { f, a });

// A page of Chromium's that a test has opened itself (a window the page
// opened, a context of its own), as the walk drives it; its errors noted
// from now on.
export const Chromium_seite = (p, schliessen = () => p.close()) => Werkzeugseite(p, Playwright_auswerten, schliessen, Fehler_sammeln(p));

// Starts a program and waits until its output says it is ready; what it
// writes to its error stream (an X server's notes on displays it skipped)
// only names a failure.
function Starten(befehl, argumente, bereit) {
  const kind = spawn(befehl, argumente, { stdio: ['ignore', 'pipe', 'pipe'] });
  return new Promise((fertig, fehler) => {
    let ausgabe = '';
    let gesagt = '';
    const frist = setTimeout(() => { kind.kill(); fehler(new Error(`${befehl} not ready within 30 s: ${gesagt}${ausgabe}`)); }, 30000);
    kind.stdout.on('data', (daten) => {
      ausgabe += daten;
      const treffer = bereit(ausgabe);
      if (treffer !== null) {
        clearTimeout(frist);
        fertig({ kind, treffer });
      }
    });
    kind.stderr.on('data', (daten) => { gesagt += daten; });
    kind.on('exit', (code) => fehler(new Error(`${befehl} ended (${code}): ${gesagt}${ausgabe}`)));
  });
}

// A page of a WebDriver session, in its top document or in a frame: the
// session goes where each command is to run.
function Webdriverseite(sitzung, schliessen) {
  let im_rahmen = null;
  const dort = async (rahmen) => {
    if (im_rahmen === rahmen) return;
    await sitzung.oben();
    if (rahmen) await sitzung.rahmen(`#${rahmen}`);
    im_rahmen = rahmen;
  };
  const seite = (rahmen) => ({
    js: async (f, ...a) => { await dort(rahmen); return sitzung.js(Als_Skript(f), a); },
    klicken: async (id) => { await dort(rahmen); return sitzung.klicken(`#${id}`); },
    tippen: async (text) => { await dort(rahmen); return sitzung.tasten(text); },
    taste: async (name) => { await dort(rahmen); return sitzung.tasten(Tasten[name]); },
    dateien: async (id, pfade) => { await dort(rahmen); return sitzung.dateien(`#${id}`, pfade); },
    laden: async () => { im_rahmen = null; return sitzung.neu_laden(); },
    // Neither driver passes on the console or the page's errors.
    fehler: () => null,
    rahmen: async (id) => seite(id),
    schliessen,
  });
  return seite(null);
}

const motoren = {
  // Chromium alone also takes a context's options (`kontext`: a touch
  // screen, a phone, no service worker …) and how far to wait for the
  // address (`bis`: 'commit' as soon as the answer begins); `vorlesen` keeps
  // the accessibility tree.
  async chromium({ vorlesen = false } = {}) {
    const browser = await Chromium({ vorlesen });
    return {
      browser,
      async seite(adresse, { breite = 1366, hoehe = 768, kontext: optionen = {}, bis = 'load' } = {}) {
        const kontext = await browser.newContext({ viewport: { width: breite, height: hoehe }, locale: 'de-DE', ...optionen });
        const p = await kontext.newPage();
        const seite = Chromium_seite(p, () => kontext.close());
        await p.goto(adresse, { waitUntil: bis });
        return seite;
      },
      ende: () => browser.close(),
    };
  },

  async firefox() {
    const { default: puppeteer } = await import('puppeteer-core');
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
      userDataDir: await mkdtemp(path.join(tmpdir(), 'morvelin-firefox-')),
    });
    const auswerten = (ziel, f, a) => ziel.evaluate((f, a) => (0, eval)(`(${f})`)(...a), f, a);
    return {
      async seite(adresse, { breite = 1366, hoehe = 768 } = {}) {
        const kontext = await browser.createBrowserContext();
        const p = await kontext.newPage();
        const fehler = Fehler_sammeln(p);
        await p.setViewport({ width: breite, height: hoehe });
        await p.goto(adresse);
        return Werkzeugseite(p, auswerten, () => kontext.close(), fehler);
      },
      ende: () => browser.close(),
    };
  },

  async webkit() {
    // MiniBrowser needs an X server: Xvfb writes its display's number when it
    // is ready, on the first display free in this system and beside it. It
    // never regenerates (-noreset), as an X server otherwise does whenever
    // its last client leaves, here after every session. Once, in CI, the
    // display was gone between two sessions: should the server end, the
    // next session's failure says how.
    const { kind: x, treffer: anzeige } = await Starten('Xvfb',
      ['-displayfd', '1', '-screen', '0', '1366x900x24', '-nolisten', 'tcp', '-noreset'],
      (t) => (/^\d+\n/.test(t) ? `:${t.trim()}` : null));
    let x_gesagt = '';
    let x_ende = null;
    x.stderr.on('data', (daten) => { x_gesagt += daten; });
    x.on('exit', (code, signal) => { x_ende = `Xvfb on ${anzeige} ended (${signal || code}): ${x_gesagt.slice(-2000)}`; });
    let treiber;
    try {
      treiber = await Treiber('WebKitWebDriver', (port) => [`--port=${port}`, '--host=127.0.0.1'], { DISPLAY: anzeige });
    } catch (fehler) {
      // Nothing of it may outlive a failed start: the X server would keep the
      // test's process alive.
      x.kill();
      throw fehler;
    }
    return {
      async seite(adresse, { breite = 1366, hoehe = 768 } = {}) {
        const sitzung = await Sitzung(treiber.port, {
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'] },
        }, treiber.fehler).catch((fehler) => {
          throw x_ende ? new Error(`${fehler.message}\n${x_ende}`) : fehler;
        });
        await sitzung.groesse(breite, hoehe);
        await sitzung.gehe(adresse);
        return Webdriverseite(sitzung, () => sitzung.beenden());
      },
      ende: async () => { treiber.ende(); x.kill(); },
    };
  },

  async chromedriver() {
    const treiber = await Treiber('/usr/bin/chromedriver', (port) => [`--port=${port}`]);
    return {
      async seite(adresse, { breite = 1366, hoehe = 768 } = {}) {
        const daten = await mkdtemp(path.join(tmpdir(), 'morvelin-chromium-'));
        const sitzung = await Sitzung(treiber.port, {
          browserName: 'chrome',
          'goog:chromeOptions': {
            binary: '/usr/bin/chromium',
            args: ['--headless=new', ...Chromium_Schalter, `--user-data-dir=${daten}`, `--window-size=${breite},${hoehe}`],
          },
        }, treiber.fehler);
        await sitzung.gehe(adresse);
        return Webdriverseite(sitzung, () => sitzung.beenden());
      },
      ende: async () => treiber.ende(),
    };
  },
};

// The engines the walks of the built site play in.
export const Motoren = ['chromium', 'firefox', 'webkit'];
export const Motor = (name, optionen) => motoren[name](optionen);
