// What the learning package says of itself, as a library of teaching
// material reads it from the manifest's LOM (IMS Meta-data 1.2.1) and shows
// and files it: valid against the SCORM 1.2 and LOM schemas, each field a
// library harvests with the term its vocabulary has, and which release it
// is (its version and date, the date also its files'). Of the package that
// MORVELIN_LERNPAKET names (ctest: the build's; the release test: the
// release's).
import { test, before } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtemp, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { Gegen_Schemata, Lom } from './Schemata.mjs';

const Lernpaket = process.env.MORVELIN_LERNPAKET || path.resolve('build/morvelin-scorm.zip');
const { MORVELIN_VERSION: version, MORVELIN_DATUM: datum } = process.env;

// The zip's entries by name with their dates, and its manifest.
const Zip = (skript) => execFileSync('/usr/bin/python3', ['-c', `import json, sys, zipfile
paket = zipfile.ZipFile(sys.argv[1])
${skript}`, Lernpaket]);
let manifest;
before(async () => {
  manifest = path.join(await mkdtemp(path.join(tmpdir(), 'morvelin-manifest-')), 'imsmanifest.xml');
  await writeFile(manifest, Zip("sys.stdout.buffer.write(paket.read('imsmanifest.xml'))"));
});

test('the manifest is valid against the schemas of SCORM 1.2 and of the LOM', () => Gegen_Schemata(manifest));

const LOM = 'LOMv1.0';
const FELDER = [
  ['general/title/langstring', ['Morvelin – Subtrahieren bis 20']],
  ['general/language', ['de']],
  ['general/keyword/langstring', ['Subtraktion', 'Nachbaraufgaben', 'Zahlenraum bis 20', 'Mathematik']],
  ['general/description/langstring', ['Subtrahieren bis 20 mit Nachbaraufgaben üben']],
  ['educational/intendedenduserrole/source', [LOM]],
  ['educational/intendedenduserrole/value', ['Learner']],
  ['educational/context/source', [LOM]],
  ['educational/context/value', ['Primary Education']],
  ['educational/typicalagerange/langstring', ['6-8']],
  ['rights/cost/source', [LOM]],
  ['rights/cost/value', ['no']],
  ['rights/copyrightandotherrestrictions/value', ['yes']],
  ['classification/purpose/source', [LOM]],
  ['classification/purpose/value', ['Discipline']],
  ['classification/taxonpath/taxon/entry/langstring', ['Mathematik']],
  ['lifecycle/contribute/role/value', ['Publisher']],
];
for (const [pfad, erwartet] of FELDER) {
  test(`the LOM's ${pfad}: ${erwartet.join(', ')}`, () => assert.deepEqual(Lom(manifest, pfad), erwartet));
}

test('the keywords are German, and the licence is named in the rights', () => {
  const sprachen = execFileSync('xmllint', ['--xpath', "//*[local-name()='keyword']/*/@*[local-name()='lang']", manifest], { encoding: 'utf8' });
  assert.deepEqual(sprachen.trim().split(/\s+/), Array(4).fill('xml:lang="de"'));
  assert.match(Lom(manifest, 'rights/description/langstring')[0], /\(GPL-3\.0-or-later\)$/);
});

test('it says which release it is: its version and date, which dates its files too', () => {
  assert.ok(version && datum, 'MORVELIN_VERSION, MORVELIN_DATUM: the release, as ctest gives it');
  assert.deepEqual(Lom(manifest, 'lifecycle/version/langstring'), [version]);
  assert.deepEqual(Lom(manifest, 'lifecycle/contribute/date/datetime'), [datum]);
  const daten = JSON.parse(Zip("print(json.dumps(sorted({'%04d-%02d-%02d %02d:%02d:%02d' % e.date_time for e in paket.infolist()})))"));
  assert.deepEqual(daten, [`${datum} 00:00:00`]);
});
