// What the browser tests share: the site served on 127.0.0.1 by a small
// server that can leave out or break a file and notes every request, and
// Debian's chromium driven by playwright-core.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { chromium } from 'playwright-core';

const Arten = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.bmp': 'image/bmp', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// Serves the folder; `ersetzt` maps a path such as '/bilder/02_re.bmp' to
// null (missing) or to the bytes served instead.
export async function Server(ordner, ersetzt = {}) {
  const anfragen = [];
  const server = createServer(async (anfrage, antwort) => {
    const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
    anfragen.push(pfad);
    const datei = pfad.endsWith('/') ? `${pfad}index.html` : pfad;
    try {
      if (datei in ersetzt && ersetzt[datei] === null) throw new Error('fehlt');
      const inhalt = datei in ersetzt ? ersetzt[datei] : await readFile(path.join(ordner, path.normalize(datei)));
      antwort.writeHead(200, { 'Content-Type': Arten[path.extname(datei)] || 'application/octet-stream' });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404, { 'Content-Type': 'text/plain' });
      antwort.end('nicht gefunden');
    }
  });
  await new Promise((fertig) => server.listen(0, '127.0.0.1', fertig));
  return {
    adresse: `http://127.0.0.1:${server.address().port}/`,
    anfragen,
    schliessen: () => new Promise((fertig) => { server.closeAllConnections?.(); server.close(fertig); }),
  };
}

// With `vorlesen` the accessibility tree is kept, as it is when a screen
// reader runs.
export async function Browser({ vorlesen = true } = {}) {
  return chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      ...(vorlesen ? ['--force-renderer-accessibility'] : [])],
  });
}

// Opens the page and waits until its start screen is ready.
export async function Oeffnen(browser, adresse, optionen = {}) {
  const kontext = await browser.newContext({ locale: 'de-DE', ...optionen });
  const seite = await kontext.newPage();
  const fehler = [];
  seite.on('pageerror', (f) => fehler.push(String(f)));
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  await seite.goto(adresse);
  await seite.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
  return { kontext, seite, fehler };
}

// The ids of the panel's elements that can be seen.
export function Sichtbare(seite) {
  return seite.$$eval('[data-element]', (els) => els.filter((e) => !e.hidden).map((e) => e.id).sort());
}

export function Text(seite, id) {
  return seite.$eval(`#${id}`, (e) => (e.matches('input, textarea') ? e.value : e.textContent));
}

// The answer to the problem shown, read off the screen as the learner does.
export async function Loesung(seite) {
  return Number(await Text(seite, 'Lb3')) - Number(await Text(seite, 'Lb5'));
}

export const Site = process.env.MORVELIN_SITE || path.resolve('build/site');
