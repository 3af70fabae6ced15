// A learning package in a real Moodle (../shared/moodle/moodle-starten): the
// teacher uploads it as a new "Lernpaket" of the course, in Moodle's own
// German form; a child starts it ("Start", mode normal), answers twenty
// problems right, two answers wrong among them, Weiter at each reward, and
// leaves for the course page. Each step waits for what Moodle or the page
// says. Prints the activity's course module id and its name; what Moodle
// stored is in its tables (mdl_scorm_scoes_value, psql).
// Usage: node tools/moodle_spielen.mjs <zip> <activity's name> [<child>]
//   MORVELIN_MOODLE=http://127.0.0.1:8775 (default), course 2, password Test#2026pw
import { chromium } from 'playwright-core';
import { Chromium_seite } from '../tests/web/Motoren.mjs';
import { Bereit, Starten, Antworten, Richtig, Loesung, Enter_auf_Knopf } from '../tests/web/Gang.mjs';

const [zip, name, kind = 'kind1'] = process.argv.slice(2);
const moodle = process.env.MORVELIN_MOODLE || 'http://127.0.0.1:8775';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: process.getuid() === 0 ? ['--no-sandbox'] : [] });

async function Anmelden(wer) {
  const kontext = await browser.newContext({ locale: 'de-DE' });
  const seite = await kontext.newPage();
  await seite.goto(`${moodle}/login/index.php`);
  await seite.fill('#username', wer);
  await seite.fill('#password', 'Test#2026pw');
  await Promise.all([seite.waitForURL((u) => !u.pathname.startsWith('/login/')), seite.click('#loginbtn')]);
  return { kontext, seite };
}

// The teacher: "Aktivität oder Material anlegen" → "Lernpaket", the zip as
// the package's file, "Speichern und anzeigen".
const lehrerin = await Anmelden('lehrerin');
let seite = lehrerin.seite;
await seite.goto(`${moodle}/course/modedit.php?add=scorm&course=2&section=0&return=0`);
await seite.fill('#id_name', name);
await seite.click('#fitem_id_packagefile .fp-btn-add a');
await seite.click('.moodle-dialogue-base:not([aria-hidden="true"]) .fp-repo-area .fp-repo:has-text("Datei hochladen")');
await seite.setInputFiles('.moodle-dialogue-base:not([aria-hidden="true"]) input[type=file][name=repo_upload_file]', zip);
await seite.click('.moodle-dialogue-base:not([aria-hidden="true"]) .fp-upload-btn');
await seite.waitForSelector(`#fitem_id_packagefile .fp-file .fp-filename:text-is("${zip.split('/').pop()}")`);
await Promise.all([seite.waitForURL(/\/mod\/scorm\/view\.php\?id=\d+/), seite.click('#id_submitbutton')]);
const cmid = new URL(seite.url()).searchParams.get('id');
await lehrerin.kontext.close();

// The child: "Start", then practice in the player's frame; every commit
// Moodle answers is awaited.
const kind_ = await Anmelden(kind);
seite = kind_.seite;
await seite.goto(`${moodle}/mod/scorm/view.php?id=${cmid}`);
await Promise.all([seite.waitForURL(/\/mod\/scorm\/player\.php/), seite.click('#scormviewform button[value=normal]')]);
await seite.waitForSelector('#scorm_object');
const sco = await Chromium_seite(seite).rahmen('scorm_object');
await Bereit(sco);
const Gespeichert = () => seite.waitForResponse((r) => r.url().includes('/mod/scorm/datamodel.php') && r.ok());
await Starten(sco);
// Twenty right answers, a word and a wrong number among them; the page
// commits at each reward, and Moodle's answer to it is awaited.
for (let richtig = 1; richtig <= 20; richtig++) {
  if (richtig === 3) await Antworten(sco, 'elf');
  if (richtig === 16) await Antworten(sco, String((await Loesung(sco)) + 10));
  const gespeichert = richtig % 10 === 0 && Gespeichert();
  await Richtig(sco);
  if (gespeichert) {
    await gespeichert;
    await Enter_auf_Knopf(sco);
  }
}
// Leaving commits the session's time too, by a beacon from the page as it
// goes, whose answer no page hears.
await seite.goto(`${moodle}/course/view.php?id=2`);
await kind_.kontext.close();
await browser.close();
console.log(JSON.stringify({ cmid: Number(cmid), name }));
