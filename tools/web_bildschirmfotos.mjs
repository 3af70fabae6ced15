// Pictures of the browser edition's screens for the README, taken from the
// built site in Debian's chromium: a laptop's screen, and the touch layout on
// a phone and a tablet, upright and on their side, each on a big partner
// with its ten-block and a digit typed on the pad; the learning package in a
// learning platform's page; the teacher's Auswertung of a made-up class.
// Usage: node tools/web_bildschirmfotos.mjs [folder]   (default: docs/web)
import { mkdir, writeFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { Download } from '../tests/web/Moodle_bericht.mjs';
import { Server, Browser, Oeffnen, Text, Loesung, Site, Id } from '../tests/web/Pruefstand.mjs';
import { Entpacken, Plattform } from '../tests/web/Lernplattform.mjs';

const ordner = path.resolve(process.argv[2] || 'docs/web');
await mkdir(ordner, { recursive: true });
const server = await Server(Site);
const browser = await Browser();
const foto = (seite, name) => seite.screenshot({ path: path.join(ordner, `${name}.png`) });
const antworten = async (seite, text) => { await seite.keyboard.type(text); await seite.keyboard.press('Enter'); };
const bild_da = (seite) => seite.waitForFunction(() => document.getElementById('Image1').naturalWidth > 0);

const laptop = await Oeffnen(browser, server.adresse, { viewport: { width: 1366, height: 768 } });
let s = laptop.seite;
await bild_da(s);
await foto(s, 'start');
await s.click(`#${Id.BtStart}`);
while (Number(await Text(s, Id.Lb3)) >= 10) await antworten(s, String(await Loesung(s)));
await bild_da(s);
await foto(s, 'kleine_aufgabe');
await antworten(s, String(await Loesung(s)));
await antworten(s, '99');
await bild_da(s);
await foto(s, 'falsch');
while (await s.isHidden(`#${Id.BtStart}`)) await antworten(s, String(await Loesung(s)));
await bild_da(s);
await foto(s, 'belohnung');
await s.click(`#${Id.Label3}`);
await foto(s, 'lizenz');
await laptop.kontext.close();

for (const [name, breite, hoehe] of [['telefon', 390, 844], ['telefon_quer', 844, 390],
  ['tablet', 768, 1024], ['tablet_quer', 1180, 820]]) {
  const beruehrung = await Oeffnen(browser, server.adresse,
    { viewport: { width: breite, height: hoehe }, hasTouch: true, isMobile: true });
  s = beruehrung.seite;
  await s.tap(`#${Id.BtStart}`);
  while (Number(await Text(s, Id.Lb3)) < 10) await antworten(s, String(await Loesung(s)));
  await s.tap(`#Ziffernblock [data-taste="${String(await Loesung(s))[0]}"]`);
  await bild_da(s);
  await foto(s, name);
  await beruehrung.kontext.close();
}

// The learning package in a learning platform's page, its player a SCORM
// run-time, as a teacher sees it in the course.
const plattform = await Plattform(await Entpacken());
const kurs = await browser.newContext({ viewport: { width: 960, height: 620 } });
s = await kurs.newPage();
await s.goto(plattform.spieler('modus=rahmen&breite=930&hoehe=520'));
const sco = await (await s.waitForSelector('#sco')).contentFrame();
await sco.waitForSelector('#Form1[data-bereit]', { state: 'attached' });
await sco.click(`#${Id.BtStart}`);
while (Number(await Text(sco, Id.Lb3)) < 10) {
  await sco.fill(`#${Id.Edit1}`, String(await Loesung(sco)));
  await sco.press(`#${Id.Edit1}`, 'Enter');
}
await bild_da(sco);
await foto(s, 'lernplattform');
await kurs.close();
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
const download = path.join(ordner, 'auswertung-klasse.ods');
await writeFile(download, await Download(klasse, { format: 'ods' }));
const lehrkraft = await browser.newContext({ viewport: { width: 1280, height: 1400 } });
s = await lehrkraft.newPage();
await s.goto(pathToFileURL(path.resolve(Site, 'morvelin-auswertung.html')).href);
await s.setInputFiles('#Dateien', download);
await s.waitForSelector('#Ergebnis:not([hidden])');
await s.evaluate(() => document.getElementById('Klasse_Titel').scrollIntoView());
await foto(s, 'auswertung');
await lehrkraft.close();

await browser.close();
await server.schliessen();
console.log(`pictures in ${ordner}`);
