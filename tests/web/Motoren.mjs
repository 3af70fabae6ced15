// The three browser engines a school meets, each driven by the tool that
// speaks to it, behind one small interface for the walks: Debian's chromium
// by playwright-core, Debian's firefox-esr by puppeteer-core over WebDriver
// BiDi, and WebKitGTK, Safari's engine, by selenium-webdriver through
// WebKitWebDriver and its MiniBrowser on an X server of its own.
//
// A page offers: js(function, ...arguments) run in the page, klicken(id),
// tippen(text) and taste('Enter') to the focused element, laden() to reload,
// fehler() the errors the engine reported of the page so far (its console's
// errors and the page's uncaught ones; null where its driver cannot say),
// schliessen().
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { mkdtemp } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { Builder, Key } from 'selenium-webdriver';
import { Browser as Chromium } from './Pruefstand.mjs';

const Als_Skript = (funktion, argumente) => `return (${funktion})(...${JSON.stringify(argumente)});`;

async function Freier_Port() {
  const s = createServer();
  await new Promise((fertig) => s.listen(0, '127.0.0.1', fertig));
  const { port } = s.address();
  await new Promise((fertig) => s.close(fertig));
  return port;
}

// Starts a program and waits until its output says it is ready; what it
// writes to its error stream (an X server's notes on displays it skipped)
// only names a failure.
function Starten(befehl, argumente, umgebung, bereit) {
  const kind = spawn(befehl, argumente, { env: { ...process.env, ...umgebung }, stdio: ['ignore', 'pipe', 'pipe'] });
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

// Whether a driver just started answers its status as a WebDriver does
// (it says nothing when it is ready): false once it has ended, an error after
// 30 s.
async function Treiber_bereit(treiber, port) {
  const bis = Date.now() + 30000;
  for (;;) {
    if (treiber.exitCode !== null) return false;
    try {
      const antwort = await fetch(`http://127.0.0.1:${port}/status`, { signal: AbortSignal.timeout(2000) });
      if (antwort.ok && (await antwort.json()).value?.ready) return true;
    } catch {
      // not listening yet
    }
    if (Date.now() > bis) throw new Error(`WebKitWebDriver on port ${port} did not answer within 30 s`);
    await new Promise((weiter) => setTimeout(weiter, 50));
  }
}

// Playwright's and puppeteer's pages both tell of console messages and of
// uncaught errors.
function Fehler_sammeln(p) {
  const fehler = [];
  p.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  p.on('pageerror', (f) => fehler.push(String(f)));
  return fehler;
}

const motoren = {
  async chromium() {
    const browser = await Chromium({ vorlesen: false });
    return {
      async seite(adresse, { breite = 1366, hoehe = 768 } = {}) {
        const kontext = await browser.newContext({ viewport: { width: breite, height: hoehe } });
        const p = await kontext.newPage();
        const fehler = Fehler_sammeln(p);
        await p.goto(adresse);
        return {
          fehler: () => [...fehler],
          js: (f, ...a) => p.evaluate(({ f, a }) => (0, eval)(`(${f})`)(...a), { f: String(f), a }),
          klicken: (id) => p.click(`#${id}`),
          tippen: (text) => p.keyboard.type(text),
          taste: (name) => p.keyboard.press(name),
          laden: () => p.reload(),
          schliessen: () => kontext.close(),
        };
      },
      ende: () => browser.close(),
    };
  },

  async firefox() {
    const browser = await puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true,
      userDataDir: await mkdtemp(path.join(tmpdir(), 'morvelin-firefox-')),
    });
    return {
      async seite(adresse, { breite = 1366, hoehe = 768 } = {}) {
        const kontext = await browser.createBrowserContext();
        const p = await kontext.newPage();
        const fehler = Fehler_sammeln(p);
        await p.setViewport({ width: breite, height: hoehe });
        await p.goto(adresse);
        return {
          fehler: () => [...fehler],
          js: (f, ...a) => p.evaluate(f, ...a),
          klicken: (id) => p.click(`#${id}`),
          tippen: (text) => p.keyboard.type(text),
          taste: (name) => p.keyboard.press(name),
          laden: () => p.reload(),
          schliessen: () => kontext.close(),
        };
      },
      ende: () => browser.close(),
    };
  },

  async webkit() {
    // MiniBrowser needs an X server: Xvfb writes its display's number when it
    // is ready, on the first display free in this system and beside it.
    const { kind: x, treffer: anzeige } = await Starten('Xvfb', ['-displayfd', '1', '-screen', '0', '1366x900x24', '-nolisten', 'tcp'], {},
      (t) => (/^\d+\n/.test(t) ? `:${t.trim()}` : null));
    let treiber;
    let gesagt = '';
    const ende = () => { treiber?.kill(); x.kill(); };
    // What the driver said, for a failure to name.
    const Treiber_fehler = (was) => new Error(`${was}; WebKitWebDriver ${treiber.exitCode === null ? 'runs' : `ended (${treiber.exitCode})`}: ${gesagt}`);
    try {
      // The driver is told a port, which another program may take between
      // the look and the driver's bind (CI runs two systems side by side on
      // one loopback): a driver that cannot listen is started on another.
      let port;
      for (let versuch = 1; ; versuch++) {
        port = await Freier_Port();
        gesagt = '';
        treiber = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
          { env: { ...process.env, DISPLAY: anzeige }, stdio: ['ignore', 'pipe', 'pipe'] });
        for (const strom of [treiber.stdout, treiber.stderr]) strom.on('data', (d) => { gesagt += d; });
        if (await Treiber_bereit(treiber, port)) break;
        if (versuch === 3 || !/Unable to listen/.test(gesagt)) throw Treiber_fehler('WebKitWebDriver did not start');
      }
      // A browser that does not come up fails the walk instead of holding it.
      const neu = () => Promise.race([
        new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
          browserName: 'MiniBrowser',
          'webkitgtk:browserOptions': { binary: '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', args: ['--automation'] },
        }).build(),
        new Promise((_, fehler) => setTimeout(() => fehler(Treiber_fehler('no MiniBrowser session within 60 s')), 60000).unref()),
      ]);
      return {
        async seite(adresse, { breite = 1366, hoehe = 768 } = {}) {
          const d = await neu();
          await d.manage().setTimeouts({ script: 20000, pageLoad: 30000 });
          await d.manage().window().setRect({ width: breite, height: hoehe });
          await d.get(adresse);
          const aktiv = () => d.switchTo().activeElement();
          return {
            // WebKitWebDriver passes on neither the console nor the page's errors.
            fehler: () => null,
            js: (f, ...a) => d.executeScript(Als_Skript(f, a)),
            klicken: async (id) => (await d.findElement({ id })).click(),
            tippen: async (text) => (await aktiv()).sendKeys(text),
            taste: async (name) => (await aktiv()).sendKeys(Key[name.toUpperCase()]),
            laden: () => d.navigate().refresh(),
            schliessen: () => d.quit(),
          };
        },
        ende: async () => ende(),
      };
    } catch (fehler) {
      // Nothing of it may outlive a failed start: the X server would keep the
      // test's process alive.
      ende();
      throw fehler;
    }
  },
};

export const Motoren = Object.keys(motoren);
export const Motor = (name) => motoren[name]();
