// What a session of the learning package begins with (web/versuch.js), from
// what the platform holds and what the device kept, and the name the device
// keeps it under (web/geraet.js, web/streuwert.js): plain rules, run by
// node without a browser.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { ELEMENTE, Gelesen, Planen } from '../../web/versuch.js';
import { Aktivitaet } from '../../web/geraet.js';
import { Streuwert } from '../../web/streuwert.js';

const MARKE = '0123456789ab';
const Antwort = (i, geliefert) => ({ i, werte: ELEMENTE.map((e) => `${e}_${i}`), geliefert });
const Antworten = (von, bis, geliefert) => Array.from({ length: bis - von }, (_, k) => Antwort(von + k, geliefert(von + k)));
const Fortschritt = (gegeben, anzahl, versuch = MARKE) =>
  ({ versuch, gegeben, reihe: { bildnummer: 4, subtrahend: 2, anzahl, belohnung: false, beantwortet: false }, nummer: anzahl, klein: [1, 1], gross: [1, 0] });
const Geraet = (gegeben, anzahl, antworten, weitere = {}) =>
  ({ fortschritt: Fortschritt(gegeben, anzahl), punkte: 2 * anzahl, abgeschlossen: false, antworten, ...weitere });
const Plattform = (weitere) => ({ eintritt: 'resume', zaehler: 0, fortschritt: null, punkte: 0, abgeschlossen: false, ...weitere });

for (const [name, plattform, geraet, erwartet] of [
  ['nothing anywhere: a new attempt from index 0',
    Plattform({ eintritt: 'ab-initio' }), null,
    { gegeben: 0, schreiben: [], aufzeichnen: true, reihe: null, vom_geraet: false }],
  ['a state of 1.5.0 (no mark, no count): resumed, from the platform\'s count',
    Plattform({ zaehler: 17, fortschritt: Gelesen(JSON.stringify({ ...Fortschritt(0, 12), versuch: undefined, gegeben: undefined })) }), null,
    { gegeben: 17, schreiben: [], aufzeichnen: true, reihe: 12, vom_geraet: false }],
  ['a hole the device kept the answers of: written, and the count brought up to its own',
    Plattform({ zaehler: 17, fortschritt: Fortschritt(27, 22) }), Geraet(27, 22, Antworten(0, 27, (i) => i < 10 || i >= 20)),
    { gegeben: 27, schreiben: [...Array(17).keys()].map((k) => 10 + k), aufzeichnen: true, reihe: 22, vom_geraet: false }],
  ['a hole seen on another device: nothing written, no answer recorded',
    Plattform({ zaehler: 17, fortschritt: Fortschritt(27, 22) }), null,
    { gegeben: 27, schreiben: [], aufzeichnen: false, reihe: 22, vom_geraet: false }],
  ['a hole the device cannot fill: written up to it, no answer recorded',
    Plattform({ zaehler: 17, fortschritt: Fortschritt(27, 22) }), Geraet(27, 22, [...Antworten(12, 14, () => false), ...Antworten(20, 27, () => true)]),
    { gegeben: 27, schreiben: [12, 13], aufzeichnen: false, reihe: 22, vom_geraet: false }],
  ['the device\'s state newer (more answers): its series and its answers since',
    Plattform({ zaehler: 12, fortschritt: Fortschritt(12, 10) }), Geraet(22, 18, Antworten(0, 22, (i) => i < 12)),
    { gegeben: 22, schreiben: [...Array(10).keys()].map((k) => 12 + k), aufzeichnen: true, reihe: 18, vom_geraet: true }],
  ['the platform\'s state as new as the device\'s: the platform\'s',
    Plattform({ zaehler: 22, fortschritt: Fortschritt(22, 17) }), Geraet(22, 18, Antworten(0, 22, () => true)),
    { gegeben: 22, schreiben: [], aufzeichnen: true, reihe: 17, vom_geraet: false }],
  ['an attempt not resumed: no series taken up, the device\'s answers still written',
    Plattform({ eintritt: '', zaehler: 12, fortschritt: Fortschritt(14, 10) }), Geraet(14, 12, Antworten(0, 14, (i) => i < 12)),
    { gegeben: 14, schreiben: [12, 13], aufzeichnen: true, reihe: null, vom_geraet: false }],
  ['a new attempt after the device\'s: its undelivered answers first, at the first indices',
    Plattform({ eintritt: 'ab-initio' }), Geraet(54, 0, Antworten(0, 54, (i) => i < 51)),
    { gegeben: 3, schreiben: [0, 1, 2], aufzeichnen: true, reihe: null, vom_geraet: false }],
  ['another attempt the platform resumes: the device\'s undelivered answers after its own',
    Plattform({ zaehler: 5, fortschritt: Fortschritt(5, 4, 'ba9876543210') }), Geraet(9, 8, Antworten(0, 9, (i) => i < 7)),
    { gegeben: 7, schreiben: [5, 6], aufzeichnen: true, reihe: 4, vom_geraet: false }],
]) {
  test(name, () => {
    const plan = Planen(plattform, geraet, () => 'ffffffffffff');
    assert.deepEqual({ gegeben: plan.gegeben, schreiben: plan.schreiben.map((a) => a.i), aufzeichnen: plan.aufzeichnen,
      reihe: plan.reihe?.anzahl ?? null, vom_geraet: plan.vom_geraet }, erwartet);
    // Each answer written with its own values, whatever index it goes to.
    for (const a of plan.schreiben) assert.equal(a.werte.length, ELEMENTE.length);
    assert.equal(plan.versuch, plattform.fortschritt?.versuch ?? 'ffffffffffff');
  });
}

test('the score and the completion: the better of platform and device, of the same attempt only', () => {
  const geraet = Geraet(60, 0, [], { punkte: 100, abgeschlossen: true });
  const eigen = Planen(Plattform({ zaehler: 60, fortschritt: Fortschritt(58, 48), punkte: 96 }), geraet);
  assert.deepEqual([eigen.punkte, eigen.abgeschlossen], [100, true]);
  const fremd = Planen(Plattform({ zaehler: 4, fortschritt: Fortschritt(4, 4, 'ba9876543210'), punkte: 8 }), geraet);
  assert.deepEqual([fremd.punkte, fremd.abgeschlossen], [8, false]);
});

test('what is no state or no kept record is nothing', () => {
  for (const text of ['', 'kaputt{', 'null', '{"nummer":-1,"klein":[0,0],"gross":[0,0]}', JSON.stringify({ ...Fortschritt(3, 3), versuch: 'x' }),
    JSON.stringify({ ...Fortschritt(3, 3), klein: [1, 2] })]) assert.equal(Gelesen(text), null, text);
  const kaputt = Geraet(9, 8, [{ i: 0, werte: ['zu kurz'] }, Antwort(1, false), { i: -1, werte: ELEMENTE }]);
  assert.deepEqual(Planen(Plattform({ zaehler: 0, fortschritt: Fortschritt(9, 8) }), kaputt).schreiben.map((a) => a.i), []);
  assert.deepEqual(Planen(Plattform({ zaehler: 1, fortschritt: Fortschritt(9, 8) }), kaputt).schreiben.map((a) => a.i), [1]);
  assert.deepEqual(Planen(Plattform({}), { fortschritt: 'kaputt', antworten: [Antwort(0, false)] }, () => MARKE).schreiben, []);
});

test('the activity: a package\'s folder, Moodle\'s revision left out', () => {
  for (const [adresse, aktivitaet] of [
    ['https://moodle.example/pluginfile.php/123/mod_scorm/content/7/index.html?x=1', 'https://moodle.example/pluginfile.php/123/mod_scorm/content/'],
    ['https://moodle.example/pluginfile.php/123/mod_scorm/content/8/index.html', 'https://moodle.example/pluginfile.php/123/mod_scorm/content/'],
    ['https://lms.example/kurs/4/paket/index.html#a', 'https://lms.example/kurs/4/paket/'],
  ]) assert.equal(Aktivitaet(adresse), aktivitaet);
});

test('the name\'s code is SHA-256', () => {
  for (const text of ['', 'kind1\nhttps://moodle.example/pluginfile.php/123/mod_scorm/content/', 'Jürgen.Müller@schule', 'x'.repeat(55),
    'x'.repeat(56), 'x'.repeat(64), 'ä'.repeat(1000)]) {
    assert.equal(Streuwert(text), createHash('sha256').update(text).digest('hex'), text.slice(0, 20));
  }
});
