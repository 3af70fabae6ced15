// The release's files as a school's IT and a teacher take them: the site of
// morvelin-web-<version>.tar.xz unpacked and served by a web server with the
// release's configuration (veroeffentlichung_test.sh: a plain Apache), its
// answers checked against the release's text on web servers (WEBSERVER.md):
// every file's type, every header, the Auswertung's own policy, a 304 for a
// file unchanged; nginx's example saying the same; the page for teachers
// naming the release's files by their SHA-256; and the release's
// Auswertung saved alone in a folder, opened from the disk without a
// network, reading a real download of Moodle's.
//
// Usage: node --test tests/web/webserver_test.mjs   with
//   MORVELIN_ADRESSE=http://127.0.0.1:<port>/morvelin/  MORVELIN_SITE=<the unpacked morvelin/>
//   MORVELIN_FREIGABE=<the release's folder>  MORVELIN_VERSION=<version>
import { test, after } from 'node:test';
import assert from 'node:assert/strict';
import { copyFile, mkdtemp, readdir, readFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { Chromium } from './Motoren.mjs';

const { MORVELIN_ADRESSE: adresse, MORVELIN_SITE: site, MORVELIN_FREIGABE: freigabe, MORVELIN_VERSION: version } = process.env;
const archiv = path.dirname(site);
const Text = await readFile(path.join(archiv, 'WEBSERVER.md'), 'utf8');

// The text's sections by their headings, and in a section its indented
// lines, block by block.
function Bloecke(titel) {
  const teil = Text.split(/^## /m).find((t) => t.startsWith(`${titel}\n`));
  assert.ok(teil, `WEBSERVER.md has no section ${titel}`);
  const bloecke = [];
  let davor = false;
  for (const zeile of teil.split('\n')) {
    const eingerueckt = zeile.startsWith('    ');
    if (eingerueckt && !davor) bloecke.push([]);
    if (eingerueckt) bloecke.at(-1).push(zeile.slice(4));
    davor = eingerueckt;
  }
  return bloecke;
}
const Arten = Object.fromEntries(Bloecke('Types')[0].map((z) => z.split(/\s+(.+)/).slice(0, 2)));
const [Koepfe, Auswertung_anders] = Bloecke('Headers').map((b) => Object.fromEntries(b.map((z) => z.split(/: (.+)/).slice(0, 2))));
const Auswertung_koepfe = { ...Koepfe, ...Auswertung_anders };

async function Dateien(ordner, unter = '') {
  const liste = [];
  for (const e of await readdir(path.join(ordner, unter), { withFileTypes: true })) {
    const name = path.posix.join(unter, e.name);
    liste.push(...(e.isDirectory() ? await Dateien(ordner, name) : [name]));
  }
  return liste;
}
const Site_dateien = await Dateien(site);

test('the text names a type for every kind of file the site has, and the server sends each file with it', async () => {
  assert.ok(Arten['.wasm'] === 'application/wasm', 'the module as application/wasm');
  for (const datei of Site_dateien) {
    const art = Arten[path.extname(datei)];
    assert.ok(art, `${datei}: its type is not in WEBSERVER.md`);
    const erwiderung = await fetch(adresse + datei);
    assert.deepEqual([erwiderung.status, erwiderung.headers.get('Content-Type')], [200, art], datei);
  }
});

test('every file comes with the headers the text names; the Auswertung with its own policy', async () => {
  assert.match(Koepfe['Content-Security-Policy'], /frame-ancestors 'none'$/);
  assert.match(Auswertung_anders['Content-Security-Policy'], /^default-src 'none'; /);
  for (const datei of ['', ...Site_dateien]) {
    const kopf = (await fetch(adresse + datei)).headers;
    const erwartet = datei === 'morvelin-auswertung.html' ? Auswertung_koepfe : Koepfe;
    assert.deepEqual(Object.fromEntries(Object.keys(erwartet).map((n) => [n, kopf.get(n)])), erwartet, datei || '/morvelin/');
  }
});

test('no-cache: the browser keeps a file, and the server answers its check with 304', async () => {
  const erste = await fetch(`${adresse}morvelin.wasm`);
  await erste.arrayBuffer();
  const zweite = await fetch(`${adresse}morvelin.wasm`, { headers: { 'If-None-Match': erste.headers.get('ETag') } });
  assert.deepEqual([zweite.status, zweite.headers.get('Cache-Control')], [304, 'no-cache']);
});

test('nginx\'s example sends what the text says, the Auswertung\'s location all of it with its policy', async () => {
  const nginx = await readFile(path.join(archiv, 'morvelin-nginx.conf'), 'utf8');
  const orte = [...nginx.matchAll(/^location ([^{]+) \{\n([\s\S]*?)^\}/gm)].map(([, ort, inhalt]) => ({
    ort,
    koepfe: Object.fromEntries([...inhalt.matchAll(/^ {4}add_header (\S+) "([^"]*)" always;$/gm)].map((t) => [t[1], t[2]])),
    arten: Object.fromEntries([...inhalt.matchAll(/^ {8}(\S+) (\S+);$/gm)].map((t) => [`.${t[2]}`, t[1]])),
  }));
  assert.deepEqual(orte.map((o) => o.ort), ['/morvelin/', '= /morvelin/morvelin-auswertung.html']);
  assert.deepEqual(orte.map((o) => o.koepfe), [Koepfe, Auswertung_koepfe]);
  assert.deepEqual(Object.keys(orte[0].arten).sort(), Object.keys(Arten).sort());
  for (const [endung, art] of Object.entries(orte[0].arten)) assert.equal(Arten[endung].split(';')[0], art, endung);
});

test('the page for teachers names the release\'s two files by the SHA-256 of SHA256SUMS', async () => {
  const summen = Object.fromEntries((await readFile(path.join(freigabe, 'SHA256SUMS'), 'utf8')).trim().split('\n')
    .map((z) => z.split(/\s+/).reverse()));
  const seite = await (await fetch(`${adresse}lehrkraefte.html`)).text();
  const genannt = Object.fromEntries([...seite.matchAll(/<a href="([^"]+)"[^>]*>[\s\S]*?<td>([^<]+)<\/td><td>[^<]+<\/td><td><code>([0-9a-f]{64})<\/code>/g)]
    .map(([, datei, fassung, summe]) => [datei, [fassung, summe]]));
  assert.deepEqual(genannt, {
    'morvelin-scorm.zip': [version, summen[`morvelin-scorm-${version}.zip`]],
    'morvelin-auswertung.html': [version, summen[`morvelin-auswertung-${version}.html`]],
  });
});

let browser;
after(async () => { await browser?.close(); });

test('the release\'s Auswertung, saved alone, opened from the disk without a network, reads a real download', async () => {
  const ordner = await mkdtemp(path.join(tmpdir(), 'morvelin-gespeichert-'));
  const gespeichert = path.join(ordner, `morvelin-auswertung-${version}.html`);
  await copyFile(path.join(freigabe, `morvelin-auswertung-${version}.html`), gespeichert);
  browser = await Chromium();
  const kontext = await browser.newContext({ offline: true });
  const anfragen = [];
  kontext.on('request', (r) => anfragen.push(r.url()));
  const seite = await kontext.newPage();
  await seite.goto(pathToFileURL(gespeichert).href);
  assert.match(await seite.locator('#Ausgabe').textContent(), new RegExp(`^Morvelin – Auswertung, Version ${version.replaceAll('.', '\\.')} vom `));
  await seite.setInputFiles('#Dateien', fileURLToPath(new URL('moodle/interaktionen_45.ods', import.meta.url)));
  await seite.waitForSelector('#Ergebnis:not([hidden])');
  // Ole Kind of the class that played in Moodle 4.5 (auswertung_test.mjs has the whole class).
  const ole = await seite.locator('#Klasse tbody tr', { hasText: 'Ole Kind' }).locator('td').allTextContents();
  assert.deepEqual(ole.slice(0, 4), ['64', '72 %', '1', '100']);
  assert.equal(await seite.locator('#Klasse tbody tr').count(), 9);
  assert.deepEqual(anfragen, [pathToFileURL(gespeichert).href]);
});
