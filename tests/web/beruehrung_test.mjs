// The page on phones and tablets (Chromium with touch and a mobile
// viewport): the touch layout with its number pad, every control the size of
// a fingertip, no system keyboard; and on a PC with a mouse the desktop
// layout as it was, at the element table's places.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { Motor } from './Motoren.mjs';
import { Server, Site, Id } from './Pruefstand.mjs';
import { Warten, Zustand, Bereit, Loesung, Starten, Antworten } from './Gang.mjs';

let motor;
let server;
before(async () => {
  motor = await Motor('chromium');
  server = await Server(Site);
});
after(async () => {
  await motor.ende();
  await server.schliessen();
});

// What the screen shows: each visible element's box, the controls', the
// smallest text, the part of the screen the elements use.
const Vermessen = (seite) => seite.js(() => {
  const sichtbar = [...document.querySelectorAll('#Form1 *')].filter((e) => {
    const r = e.getBoundingClientRect();
    return r.width > 0 && r.height > 0 && getComputedStyle(e).visibility !== 'hidden' && !e.closest('.unsichtbar');
  });
  const kasten = (e) => { const r = e.getBoundingClientRect(); return { id: e.id || e.textContent, b: r.width, h: r.height }; };
  const r = sichtbar.map((e) => e.getBoundingClientRect());
  const [x0, y0] = [Math.min(...r.map((k) => k.left)), Math.min(...r.map((k) => k.top))];
  const [x1, y1] = [Math.max(...r.map((k) => k.right)), Math.max(...r.map((k) => k.bottom))];
  const texte = sichtbar.filter((e) => [...e.childNodes].some((k) => k.nodeType === 3 && k.textContent.trim()) || e.matches('input'));
  return {
    bedienelemente: sichtbar.filter((e) => e.matches('button, input')).map(kasten),
    kleinste_schrift: Math.min(...texte.map((e) => parseFloat(getComputedStyle(e).fontSize))),
    ziffern: ['Lb3', 'Lb5'].map((id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize)),
    genutzt: ((x1 - x0) * (y1 - y0)) / (innerWidth * innerHeight),
    tastatur: document.getElementById('Edit1').inputMode,
    ziffernblock: getComputedStyle(document.getElementById('Ziffernblock')).display !== 'none',
    verweis: parseFloat(getComputedStyle(document.getElementById('Label3')).fontSize),
  };
});

// A tap's click comes after the touch has ended: its effect is waited for.
const Erwarten = (seite, id, wert) => Warten(seite, `${id} "${wert}"`, (i, w) => {
  const e = document.getElementById(i);
  return (e.matches('input') ? e.value : e.textContent) === w;
}, id, wert);
const Taste = (seite, taste) => seite.roh.tap(`#Ziffernblock [data-taste="${taste}"]`);

for (const [name, breite, hoehe] of [
  ['phone', 390, 844], ['phone, landscape', 844, 390], ['tablet', 768, 1024], ['tablet', 820, 1180],
  ['tablet, landscape', 1180, 820],
]) {
  test(`the touch layout, ${name} ${breite} x ${hoehe}: controls for a finger, a whole answer by the pad`, async (t) => {
    const seite = await motor.seite(server.adresse, { breite, hoehe, kontext: { hasTouch: true, isMobile: true } });
    try {
      await Bereit(seite);
      await seite.roh.tap(`#${Id.BtStart}`);
      await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
      const m = await Vermessen(seite);
      for (const k of m.bedienelemente) assert.ok(k.b >= 44 && k.h >= 44, `${k.id}: ${k.b} x ${k.h}`);
      assert.ok(m.bedienelemente.length >= 16, `${m.bedienelemente.length} controls`);
      assert.ok(m.kleinste_schrift >= 12, `smallest text ${m.kleinste_schrift} px`);
      for (const z of m.ziffern) assert.ok(z >= 48, `digits ${z} px`);
      assert.ok(m.genutzt >= 0.5, `${(m.genutzt * 100).toFixed(0)} % of the screen`);
      assert.equal(m.ziffernblock, true);
      assert.equal(m.tastatur, 'none'); // no system keyboard
      const groesse = (id) => {
        const k = m.bedienelemente.find((e) => e.id === id);
        return `${Math.round(k.b)} x ${Math.round(k.h)}`;
      };
      t.diagnostic(`${breite} x ${hoehe}: ${(m.genutzt * 100).toFixed(0)} % of the screen, Stop ${groesse(Id.BtStop)}, ` +
        `answer box ${groesse(Id.Edit1)}, digits ${Math.round(m.ziffern[0])} px, credits ${Math.round(m.verweis)} px, key 5 ${groesse('5')}`);

      // A wrong answer by the pad, corrected with Löschen, then the right one.
      const loesung = String(await Loesung(seite));
      const falsch = String(Number(loesung) + 1);
      assert.equal((await Zustand(seite)).markiert, '?');
      for (const z of falsch) await Taste(seite, z);
      await Erwarten(seite, Id.Edit1, falsch); // the first digit replaced the "?"
      assert.equal((await Zustand(seite)).fokus, 'Edit1');
      await Taste(seite, 'OK');
      await Erwarten(seite, Id.Edit1, '??');
      assert.equal((await Zustand(seite)).edit2, '0');
      await Taste(seite, '9');
      await Erwarten(seite, Id.Edit1, '9');
      await Taste(seite, 'Loeschen');
      await Erwarten(seite, Id.Edit1, '');
      for (const z of loesung) await Taste(seite, z);
      await Erwarten(seite, Id.Edit1, loesung);
      await Taste(seite, 'OK');
      await Erwarten(seite, Id.Edit2, '1');
      assert.equal((await Zustand(seite)).edit1, '?');

      // A hardware keyboard still types, and Enter answers.
      await Antworten(seite, String(await Loesung(seite)));
      assert.equal((await Zustand(seite)).edit2, '2');

      // The pad follows the answer box in the tab order, as a screen reader walks it.
      await seite.js(() => document.getElementById('Edit1').focus());
      await seite.taste('Tab');
      assert.deepEqual(await seite.js(() => [document.activeElement.closest('#Ziffernblock')?.getAttribute('aria-label'),
        document.activeElement.textContent]), ['Zifferntasten', '1']);
      assert.deepEqual(seite.fehler(), []);
    } finally {
      await seite.schliessen();
    }
  });
}

// The places the window's design gives the elements of the problem screen.
const ENTWURF = {
  Image1: [304, 80], Label4: [368, 16], Label2: [368, 48], Lb3: [416, 240], Lb4: [536, 240], Lb5: [608, 240],
  Lb6: [720, 240], Edit1: [776, 248], Label1: [480, 336], Edit2: [480, 360], BtStop: [584, 344], Label3: [328, 416],
};

test('on a PC with a mouse the desktop layout stays: at the design\'s places, without a pad', async () => {
  const seite = await motor.seite(server.adresse);
  try {
    await Bereit(seite);
    await Starten(seite);
    const lage = await seite.js((ids) => {
      const form = document.getElementById('Form1');
      const r0 = form.getBoundingClientRect();
      const massstab = r0.width / form.offsetWidth;
      return Object.fromEntries(ids.map((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return [id, [Math.round((r.left - r0.left) / massstab), Math.round((r.top - r0.top) / massstab)]];
      }));
    }, Object.keys(ENTWURF));
    assert.deepEqual(lage, ENTWURF);
    const m = await Vermessen(seite);
    assert.equal(m.ziffernblock, false);
    assert.equal(m.tastatur, 'numeric');
  } finally {
    await seite.schliessen();
  }
});
