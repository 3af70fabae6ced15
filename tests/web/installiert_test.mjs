// The browser edition as a web server serves it once installed, tried as a
// school's IT and a child would: the page, the module as application/wasm,
// the learning package, every picture and the service worker answer, and
// nothing outside the site does; then Debian's chromium, through Debian's
// chromedriver, plays every scenario of the table (Szenarien.mjs) that needs
// no test stand of its own: with the server stopped and started by its own
// commands, and pictures replaced in the folder the server takes them from.
// Only Debian's packages: nodejs, chromium, chromium-driver.
//
// Usage: node --test tests/web/installiert_test.mjs   with
//   MORVELIN_ADRESSE=http://127.0.0.1/morvelin/  MORVELIN_STOPPEN="apache2ctl -k stop"
//   MORVELIN_STARTEN="apache2ctl -k start"  MORVELIN_BILDER=/etc/morvelin-web/bilder
//   MORVELIN_SITE=/usr/share/morvelin-web
// and MORVELIN_MOTOR=chromium to drive the engine by playwright-core instead
// (the release's site, where the npm packages are: veroeffentlichung_test.sh).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execSync } from 'node:child_process';
import { readFile, rename, rm, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { Motor } from './Motoren.mjs';
import { Szenarien } from './Szenarien.mjs';

const adresse = process.env.MORVELIN_ADRESSE || 'http://127.0.0.1/morvelin/';
const site = process.env.MORVELIN_SITE || '/usr/share/morvelin-web';
const bilderordner = process.env.MORVELIN_BILDER || '/etc/morvelin-web/bilder';
// The site's module of names, read as the browser reads it (outside a
// package of ES modules, node would take it for CommonJS).
const { Bilder } = await import(`data:text/javascript,${encodeURIComponent(await readFile(path.join(site, 'elemente.js'), 'utf8'))}`);

async function Holen(pfad) {
  const erwiderung = await fetch(adresse + pfad, { signal: AbortSignal.timeout(10000) });
  return { status: erwiderung.status, art: erwiderung.headers.get('Content-Type')?.split(';')[0], kopf: erwiderung.headers,
    inhalt: Buffer.from(await erwiderung.arrayBuffer()) };
}
const Erreichbar = () => Holen('').then(() => true, () => false);

async function Bis(was, bedingung) {
  const ende = Date.now() + 20000;
  while (!(await bedingung())) {
    if (Date.now() > ende) throw new Error(`waited 20 s for: ${was}`);
    await new Promise((weiter) => setTimeout(weiter, 100));
  }
}

// The installed site as the scenarios have it: its pictures replaced in the
// folder the server takes them from, and put back after.
const weg = new Map();
const stand = {
  adresse,
  bilder: async () => Bilder,
  lesen: (datei) => readFile(path.join(site, datei)),
  async ersetzen(datei, bytes) {
    const ziel = path.join(bilderordner, path.relative('bilder', datei));
    if (!weg.has(ziel)) {
      weg.set(ziel, `${ziel}.vorher`);
      await rename(ziel, `${ziel}.vorher`);
    }
    if (bytes) await writeFile(ziel, bytes);
  },
  async zuruecksetzen() {
    for (const [ziel, vorher] of weg) {
      await rm(ziel, { force: true });
      await rename(vorher, ziel);
    }
    weg.clear();
  },
  async stoppen() {
    execSync(process.env.MORVELIN_STOPPEN || 'apache2ctl -k stop');
    await Bis('the server stopped', async () => !(await Erreichbar()));
  },
  async starten() {
    execSync(process.env.MORVELIN_STARTEN || 'apache2ctl -k start');
    await Bis('the server answering', Erreichbar);
  },
};

test('the server answers with the site\'s files, as they are, and nothing else', async () => {
  let a = await Holen('');
  assert.deepEqual([a.status, a.art], [200, 'text/html']);
  assert.ok(a.inhalt.includes('<main id="Form1"'), 'the page is Morvelin\'s');
  if (a.kopf.has('Content-Security-Policy')) assert.match(a.kopf.get('Content-Security-Policy'), /frame-ancestors 'none'/);
  a = await Holen('morvelin.wasm');
  assert.deepEqual([a.status, a.art], [200, 'application/wasm']);
  // The teacher's Auswertung, under a policy of its own that allows no connection.
  a = await Holen('morvelin-auswertung.html');
  assert.deepEqual([a.status, a.art], [200, 'text/html']);
  assert.ok(a.inhalt.includes('<title>Morvelin – Auswertung</title>'), 'the Auswertung');
  if (a.kopf.has('Content-Security-Policy')) assert.match(a.kopf.get('Content-Security-Policy'), /^default-src 'none'; script-src 'sha256-/);
  a = await Holen('morvelin-scorm.zip');
  assert.equal(a.status, 200);
  assert.ok(a.inhalt.subarray(0, 2).equals(Buffer.from('PK')) && a.inhalt.includes('imsmanifest.xml'), 'the learning package');
  a = await Holen('sw.js');
  assert.equal(a.status, 200);
  assert.deepEqual([...a.inhalt.toString().matchAll(/"\.\/(bilder\/[^"]+\.bmp)"/g)].map((t) => t[1]).sort(), [...Bilder].sort());
  for (const bild of Bilder) {
    a = await Holen(bild);
    assert.deepEqual([a.status, a.inhalt.subarray(0, 2).toString()], [200, 'BM'], bild);
  }
  for (const pfad of ['bilder/', 'bilder', 'schrift/', '%2e%2e/%2e%2e/etc/passwd', 'bilder/..%2f..%2f..%2fpasswd']) {
    assert.ok([400, 403, 404].includes((await Holen(pfad)).status), `${pfad} is not served`);
  }
});

let motor;
before(async () => { motor = await Motor(process.env.MORVELIN_MOTOR || 'chromedriver'); });
after(async () => {
  await motor?.ende();
  await stand.zuruecksetzen();
});
for (const szenario of Szenarien.filter((s) => !s.pruefstand)) {
  test(szenario.name, () => szenario.ablauf({ motor, stand }));
}
