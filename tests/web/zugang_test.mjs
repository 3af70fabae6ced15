// What a screen reader gets from the page: axe-core's rules on every screen,
// and Chromium's accessibility tree, the one a screen reader reads, for the
// names of the problem and the button and the messages of the live region.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { Motor } from './Motoren.mjs';
import { Server, Site, Id } from './Pruefstand.mjs';
import { Warten, Zustand, Bereit, Starten, Antworten, Richtig, Enter_auf_Knopf } from './Gang.mjs';

const Axe = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let motor;
let server;
before(async () => {
  motor = await Motor('chromium', { vorlesen: true });
  server = await Server(Site, { [`/${Id.Bilder.at(-1)}`]: null }); // the end of a series' picture
});
after(async () => {
  await motor.ende();
  await server.schliessen();
});

async function Oeffnen(kontext = {}) {
  const seite = await motor.seite(server.adresse, { kontext });
  await Bereit(seite);
  return seite;
}

async function Verstoesse(seite) {
  const ergebnis = await seite.roh.evaluate(async (axe) => {
    if (!window.axe) (0, eval)(axe);
    return window.axe.run(document);
  }, Axe);
  return ergebnis.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

test('axe-core finds nothing on any screen', async () => {
  // The rules run from the test; the page's own policy forbids such scripts.
  const seite = await Oeffnen({ bypassCSP: true });
  const gesehen = {};
  const pruefen = async (bildschirm) => { gesehen[bildschirm] = await Verstoesse(seite); };
  try {
    await pruefen('start');
    await seite.klicken(Id.Label3);
    await Warten(seite, 'the terms window', () => document.getElementById('FormLizenz').open);
    await pruefen('terms window');
    await seite.taste('Escape');
    await Warten(seite, 'the terms closed', () => !document.getElementById('FormLizenz').open);
    await Starten(seite);
    await pruefen('problem');
    while ((await Zustand(seite)).lb3 < 10) await Richtig(seite);
    await pruefen('problem with the ten-block');
    await Antworten(seite, 'elf');
    await pruefen('wrong answer');
    while (!(await Zustand(seite)).sichtbar.includes(Id.BtStart)) await Richtig(seite);
    await pruefen('reward');
    for (let block = 0; block < 4; block++) {
      await Enter_auf_Knopf(seite);
      for (let i = 0; i < 10; i++) await Richtig(seite);
    }
    await Warten(seite, 'the error box', () => document.getElementById('Fehlerbox').open);
    await pruefen('series end, its picture missing: the error box');
    await seite.klicken('BtOK');
    await Warten(seite, 'the box closed', () => !document.getElementById('Fehlerbox').open);
    await pruefen('series end');
    assert.deepEqual(gesehen, Object.fromEntries(Object.keys(gesehen).map((k) => [k, []])));
  } finally {
    await seite.schliessen();
  }
});

// The accessibility tree's nodes, by role, with names, descriptions and text.
async function Baum(kontext, seite) {
  const cdp = await kontext.newCDPSession(seite);
  const { nodes } = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const wert = (n, feld) => n[feld]?.value ?? '';
  const nach_id = new Map(nodes.map((n) => [n.nodeId, n]));
  const text = (n) => (wert(n, 'role') === 'StaticText' ? wert(n, 'name')
    : (n.childIds || []).map((k) => text(nach_id.get(k))).join(''));
  return nodes.filter((n) => !n.ignored).map((n) => ({
    rolle: wert(n, 'role'), name: wert(n, 'name'), beschreibung: wert(n, 'description'), text: text(n),
    fokussiert: (n.properties || []).some((p) => p.name === 'focused' && p.value.value),
    live: (n.properties || []).find((p) => p.name === 'live')?.value.value,
  }));
}

test('the accessibility tree names the problem and carries the messages', async () => {
  const seite = await Oeffnen();
  const baum = () => Baum(seite.kontext, seite.roh);
  const aufgabe = async () => { const z = await Zustand(seite); return `${z.lb3} minus ${z.lb5}`; };
  const fokus = async () => (await baum()).find((n) => n.fokussiert && n.rolle !== 'RootWebArea');
  const ansage = async () => (await baum()).find((n) => n.rolle === 'status');
  try {
    await Starten(seite);
    let knoten = await fokus();
    assert.deepEqual([knoten.rolle, knoten.name, knoten.beschreibung],
      ['textbox', `Aufgabe: ${await aufgabe()}`, 'Das Ergebnis eintippen und Enter drücken.']);
    const bild = (await baum()).find((n) => n.rolle === 'image' && n.name.endsWith('Plättchen'));
    assert.equal(bild.beschreibung, 'Das Bild zur Aufgabe zeigt die kleine Zahl als Plättchen.');
    assert.equal((await ansage()).live, 'polite');

    const falsch = await aufgabe();
    await Antworten(seite, 'elf');
    assert.equal((await ansage()).text.trim(), `Falsch. Noch einmal: ${falsch}`);
    await Antworten(seite, 'elf');
    assert.equal((await ansage()).text.trim(), `Falsch. Noch einmal: ${falsch}`);
    await Richtig(seite);
    assert.equal((await ansage()).text.trim(), `Richtig! 1 richtig. Aufgabe: ${await aufgabe()}`);
    assert.equal((await fokus()).name, `Aufgabe: ${await aufgabe()}`);

    for (let i = 1; i < 10; i++) await Richtig(seite);
    knoten = await fokus();
    assert.deepEqual([knoten.rolle, knoten.name], ['button', '10 richtig! Super! Weiter so! Weiter']);

    // The elements read by their names, not their signs.
    await Enter_auf_Knopf(seite);
    const namen = (await baum()).map((n) => n.name);
    for (const name of ['minus', 'ist gleich', 'Richtige Antworten', 'Morvelin \u00a9 das Morvelin-Projekt \u2013 Lizenzbedingungen anzeigen'])
      assert.ok(namen.includes(name), name);
  } finally {
    await seite.schliessen();
  }
});
