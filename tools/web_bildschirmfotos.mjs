// Pictures of the browser edition's screens for the README, taken from the
// built site in Debian's chromium: a laptop's screen, and the touch layout on
// a phone and a tablet, upright and on their side, each on a big partner
// with its ten-block and a digit typed on the pad; the learning package in a
// learning platform's page; the teacher's Auswertung of a made-up class.
// Usage: node tools/web_bildschirmfotos.mjs [folder]   (default: docs/web)
import { mkdir, mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Download } from '../tests/web/Moodle_bericht.mjs';
import { Motor } from '../tests/web/Motoren.mjs';
import { Server, Site, Id } from '../tests/web/Pruefstand.mjs';
import { Warten, Zustand, Bereit, Loesung, Starten, Antworten, Richtig } from '../tests/web/Gang.mjs';
import { Entpacken, Plattform } from '../tests/web/Lernplattform.mjs';

const ordner = path.resolve(process.argv[2] || 'docs/web');
await mkdir(ordner, { recursive: true });
const server = await Server(Site);
const motor = await Motor('chromium');
const foto = (seite, name) => seite.roh.screenshot({ path: path.join(ordner, `${name}.png`) });
const bild_da = (seite) => Warten(seite, 'the picture', () => document.getElementById('Image1').naturalWidth > 0);
const oeffnen = async (adresse, optionen) => {
  const seite = await motor.seite(adresse, optionen);
  await Bereit(seite);
  return seite;
};

let s = await oeffnen(server.adresse);
await bild_da(s);
await foto(s, 'start');
await Starten(s);
while ((await Zustand(s)).lb3 >= 10) await Richtig(s);
await bild_da(s);
await foto(s, 'kleine_aufgabe');
await Richtig(s);
await Antworten(s, '99');
await bild_da(s);
await foto(s, 'falsch');
while (!(await Zustand(s)).sichtbar.includes(Id.BtStart)) await Richtig(s);
await bild_da(s);
await foto(s, 'belohnung');
await s.klicken(Id.Label3);
await Warten(s, 'the terms window', () => document.getElementById('FormLizenz').open);
await foto(s, 'lizenz');
await s.schliessen();

for (const [name, breite, hoehe] of [['telefon', 390, 844], ['telefon_quer', 844, 390],
  ['tablet', 768, 1024], ['tablet_quer', 1180, 820]]) {
  s = await oeffnen(server.adresse, { breite, hoehe, kontext: { hasTouch: true, isMobile: true } });
  await s.roh.tap(`#${Id.BtStart}`);
  await Warten(s, 'the problem screen', () => document.activeElement?.id === 'Edit1');
  while ((await Zustand(s)).lb3 < 10) await Richtig(s);
  const ziffer = String(await Loesung(s))[0];
  await s.roh.tap(`#Ziffernblock [data-taste="${ziffer}"]`);
  await Warten(s, 'the digit typed', (z) => document.getElementById('Edit1').value === z, ziffer);
  await bild_da(s);
  await foto(s, name);
  await s.schliessen();
}

// The learning package in a learning platform's page, its player a SCORM
// run-time, as a teacher sees it in the course.
const plattform = await Plattform(await Entpacken());
s = await motor.seite(plattform.spieler('modus=rahmen&breite=930&hoehe=520'), { breite: 960, hoehe: 620 });
await s.roh.waitForSelector('#sco');
const sco = await s.rahmen('sco');
await Bereit(sco);
await Starten(sco);
while ((await Zustand(sco)).lb3 < 10) await Richtig(sco);
await bild_da(sco);
await foto(s, 'lernplattform');
await s.schliessen();
await plattform.schliessen();

// The Auswertung of a made-up class of eight: one series each, some
// mistakes of every kind, the big partners of 6 to 9 harder than the rest.
const namen = ['Ben Yilmaz', 'Mia Kaya', 'Ole Schmidt', 'Lea Nowak', 'Tom Becker', 'Ida Wolf', 'Emil Kraus', 'Lina Roth'];
const klasse = namen.map((name, k) => ({
  name, email: `${name.split(' ')[0].toLowerCase()}@schule.example`,
  versuche: [[Array.from({ length: 20 + 3 * k }, (_, p) => {
    const a = (k * 3 + p * 7) % 11;
    const b = (p * 5 + k) % (a + 1);
    const fehler = [];
    if (a >= 6 && p % 2 === k % 2) fehler.push(String(a - b)); // the ten forgotten
    if (p % 7 === k % 7) fehler.push(String(a - b + 11)); // one off the big one
    if (a - b + 10 >= 12 && p % 11 === 3) fehler.push(String(a - b + 10).split('').reverse().join(''));
    return [[`${a}-${b}`, ...(p % 9 === k % 9 ? [String(a - b + 10)] : []), String(a - b)], [`${a + 10}-${b}`, ...fehler, String(a + 10 - b)]];
  }).flat()]],
}));
const download = path.join(await mkdtemp(path.join(tmpdir(), 'morvelin-fotos-')), 'klasse.ods');
await writeFile(download, await Download(klasse, { format: 'ods' }));
s = await motor.seite(pathToFileURL(path.resolve(Site, 'morvelin-auswertung.html')).href, { breite: 1280, hoehe: 1400 });
await s.dateien('Dateien', [download]);
await Warten(s, 'the class read', () => !document.getElementById('Ergebnis').hidden);
await s.js(() => document.getElementById('Klasse_Titel').scrollIntoView());
await foto(s, 'auswertung');
await s.schliessen();

await motor.ende();
await server.schliessen();
console.log(`pictures in ${ordner}`);
