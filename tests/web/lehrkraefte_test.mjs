// The page for teachers (lehrkraefte.html) as a school's server serves it
// from the site, in Chromium: which release it is; the two files the
// server offers, each with its version, size and SHA-256 as the files
// themselves have them; the text for teachers (docs/lehrkraefte.md) whole,
// its privacy text once; under the site's policy, with its style sheet and
// no script, with nothing axe-core finds; and where it is not: in the
// service worker's list, in the learning package, on the child's screen.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { execFileSync } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import path from 'node:path';
import { Chromium } from './Motoren.mjs';
import { Server, Site } from './Pruefstand.mjs';

const Text = new URL('../../docs/lehrkraefte.md', import.meta.url);
const { MORVELIN_VERSION: version, MORVELIN_DATUM: datum } = process.env;

let browser;
let server;
let kontext;
let seite;
const fehler = [];
before(async () => {
  browser = await Chromium();
  server = await Server(Site);
  kontext = await browser.newContext();
  seite = await kontext.newPage();
  seite.on('console', (m) => { if (m.type() === 'error') fehler.push(m.text()); });
  seite.on('pageerror', (f) => fehler.push(String(f)));
  await seite.goto(`${server.adresse}lehrkraefte.html`);
});
after(async () => {
  await browser?.close();
  await server?.schliessen();
});

test('it says which release it is, in German', async () => {
  assert.ok(version && datum, 'MORVELIN_VERSION, MORVELIN_DATUM: the release, as ctest gives it');
  const tag = new Intl.DateTimeFormat('de-DE', { day: 'numeric', month: 'long', year: 'numeric', timeZone: 'UTC' })
    .format(new Date(`${datum}T00:00:00Z`));
  assert.equal(await seite.title(), 'Morvelin für Lehrkräfte');
  assert.equal(await seite.locator('#Ausgabe').textContent(), `Version ${version} vom ${tag}`);
});

test('the two files the server offers, at their addresses, with version, size and SHA-256', async () => {
  const zeilen = await seite.locator('#Dateien + table tbody tr').evaluateAll((z) => z.map((r) => ({
    adresse: r.querySelector('a').getAttribute('href'),
    zellen: [...r.cells].slice(1).map((c) => c.textContent),
  })));
  assert.deepEqual(zeilen.map((z) => z.adresse), ['morvelin-scorm.zip', 'morvelin-auswertung.html']);
  for (const { adresse, zellen } of zeilen) {
    const erwiderung = await fetch(server.adresse + adresse);
    assert.equal(erwiderung.status, 200, adresse);
    const bytes = Buffer.from(await erwiderung.arrayBuffer());
    const zehntel = Math.round((bytes.length * 10) / 2 ** 20);
    const groesse = bytes.length < 2 ** 20 ? `${Math.round(bytes.length / 1024)} KB` : `${Math.floor(zehntel / 10)},${zehntel % 10} MB`;
    assert.deepEqual(zellen, [version, groesse, createHash('sha256').update(bytes).digest('hex')], adresse);
  }
});

test('the text for teachers whole, its privacy text once, its links to its sections working', async () => {
  const quelle = await readFile(Text, 'utf8');
  const ueberschriften = [...quelle.matchAll(/^##? (.+)$/gm)].map((t) => t[1]);
  assert.deepEqual(await seite.locator('main h1, main h2:not(#Dateien)').allTextContents(), ueberschriften);
  const zitat = quelle.match(/^> .*(\n> .*)*/m)[0].replace(/^> /gm, '').replace(/\s+/g, ' ');
  assert.match(zitat, /Art\. 6 Abs\. 1 lit\. e DSGVO/);
  assert.deepEqual((await seite.locator('blockquote').allTextContents()).map((z) => z.replace(/\s+/g, ' ').trim()), [zitat]);
  const ziele = await seite.locator('main a[href^="#"]').evaluateAll((a) => a.map((l) => [l.hash, !!document.getElementById(decodeURIComponent(l.hash.slice(1)))]));
  assert.ok(ziele.length > 0);
  for (const [ziel, da] of ziele) assert.ok(da, ziel);
});

test('under the site\'s policy, with its own style sheet and no script; axe-core finds nothing', async () => {
  const index = await readFile(path.join(Site, 'index.html'), 'utf8');
  const richtlinie = (html) => html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]+)">/)[1];
  assert.equal(richtlinie(await readFile(path.join(Site, 'lehrkraefte.html'), 'utf8')), richtlinie(index));
  assert.deepEqual(await seite.evaluate(() => [document.scripts.length, getComputedStyle(document.querySelector('main')).maxWidth]),
    [0, '736px']);
  assert.deepEqual(fehler, []);
  const axe = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
  const pruefen = await browser.newContext({ bypassCSP: true });
  try {
    const p = await pruefen.newPage();
    await p.goto(`${server.adresse}lehrkraefte.html`);
    await p.evaluate((quelle) => (0, eval)(quelle), axe);
    assert.deepEqual(await p.evaluate(async () => (await window.axe.run(document)).violations.map((v) => v.id)), []);
  } finally {
    await pruefen.close();
  }
});

test('neither in the service worker\'s list, nor in the learning package, nor linked from the child\'s page', async () => {
  const sw = await readFile(path.join(Site, 'sw.js'), 'utf8');
  const zip = execFileSync('/usr/bin/python3', ['-c', 'import sys, zipfile; print("\\n".join(zipfile.ZipFile(sys.argv[1]).namelist()))',
    path.join(Site, 'morvelin-scorm.zip')], { encoding: 'utf8' });
  const index = await readFile(path.join(Site, 'index.html'), 'utf8');
  for (const [wo, inhalt] of [['sw.js', sw], ['the learning package', zip], ['index.html', index]]) {
    assert.ok(!inhalt.includes('lehrkraefte'), wo);
  }
  assert.match(sw, /"\.\/morvelin\.wasm"/, 'the worker\'s list');
});
