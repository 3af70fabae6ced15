// The walk: what a learner does with the page and sees of it, one helper
// per action, each on a page of any engine's driver (Motoren.mjs: js,
// klicken, tippen, taste, laden …) and each waiting for what the page says
// it has done. The scenarios every engine plays (Szenarien.mjs), the tests
// of what only Chromium's tools show, the learning package's tests and the
// screenshot tool all walk with these.
import assert from 'node:assert/strict';

// What each screen shows, as the design has it.
const Kern = ['Image1', 'Label3'];
export const Bildschirm = {
  Start: [...Kern, 'BtStart'].sort(),
  Aufgabe: (zehnerblock) => [...Kern, 'Label4', 'Label2', 'Lb3', 'Lb4', 'Lb5', 'Lb6', 'Edit1', 'Label1', 'Edit2',
    'BtStop', ...(zehnerblock ? ['Panel1'] : [])].sort(),
  Belohnung: [...Kern, 'Label4', 'Label2', 'Label1', 'Edit2', 'BtStart', 'BtStop'].sort(),
};

// Waits until f(...a), run in the page, is true; fails after 20 seconds with
// what was awaited.
export async function Warten(seite, was, f, ...a) {
  const ende = Date.now() + 20000;
  for (;;) {
    const wert = await seite.js(f, ...a).catch(() => false);
    if (wert) return wert;
    if (Date.now() > ende) throw new Error(`waited 20 s for: ${was}`);
    await new Promise((weiter) => setTimeout(weiter, 50));
  }
}

// What the page shows, read as a learner sees it.
export const Zustand = (seite) => seite.js(() => {
  const $ = (id) => document.getElementById(id);
  const e1 = $('Edit1');
  return {
    sichtbar: [...document.querySelectorAll('[data-element]')].filter((e) => !e.hidden).map((e) => e.id).sort(),
    lb3: Number($('Lb3').textContent), lb5: Number($('Lb5').textContent), edit1: e1.value,
    markiert: e1.value.slice(e1.selectionStart, e1.selectionEnd), edit2: $('Edit2').value,
    label4: $('Label4').textContent, label2: $('Label2').textContent, start: $('BtStart').textContent,
    fokus: document.activeElement?.id, titel: document.title, bild_name: $('Image1').alt,
    aufgabe_gesagt: e1.getAttribute('aria-label'),
    bildfeld: ['--breite', '--hoehe'].map((v) => Number(getComputedStyle($('Image1')).getPropertyValue(v))),
    gezeichnet: [$('Image1').offsetWidth, $('Image1').offsetHeight], bild: $('Image1').naturalWidth,
    fehler: $('Fehlerbox').open ? $('Fehlertext').textContent : null, lizenz: $('FormLizenz').open,
  };
});

export const Bereit = (seite) => Warten(seite, 'the page ready', () => 'bereit' in document.getElementById('Form1').dataset);
export const Loesung = async (seite) => { const z = await Zustand(seite); return z.lb3 - z.lb5; };

// Start (or Weiter): the problem screen with the answer box ready.
export async function Starten(seite) {
  await seite.klicken('BtStart');
  await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
}

// Types an answer (LEER: clears the box) and presses Enter; done when the
// box shows the program's question marks again, or has made way for the
// reward.
export const LEER = Symbol('leer');
export async function Antworten(seite, text) {
  if (text === LEER) {
    await seite.taste('Backspace');
    await Warten(seite, 'the answer box cleared', () => document.getElementById('Edit1').value === '');
  } else {
    await seite.tippen(text);
    await Warten(seite, `"${text}" typed`, (t) => document.getElementById('Edit1').value === t, text);
  }
  await seite.taste('Enter');
  await Warten(seite, 'the answer checked', () => {
    const e = document.getElementById('Edit1');
    return e.hidden || e.value === '?' || e.value === '??';
  });
}
export const Richtig = async (seite) => Antworten(seite, String(await Loesung(seite)));

// Enter on the focused button (Weiter, Start).
export async function Enter_auf_Knopf(seite) {
  await seite.taste('Enter');
  await Warten(seite, 'the problem screen', () => document.activeElement?.id === 'Edit1');
}

export async function Aufgabe_pruefen(seite, richtige) {
  const z = await Zustand(seite);
  assert.deepEqual(z.sichtbar, Bildschirm.Aufgabe(z.lb3 >= 10));
  assert.deepEqual([z.edit1, z.markiert, z.fokus, z.edit2], ['?', '?', 'Edit1', String(richtige)]);
  assert.deepEqual([z.label4, z.label2], ['Kleine Aufgabe!', 'Große Aufgabe!']);
  assert.deepEqual(z.bildfeld, [300, 145]);
  assert.ok(Math.abs(z.gezeichnet[0] / z.gezeichnet[1] - 300 / 145) < 0.02, `drawn at ${z.gezeichnet}`);
  // A screen reader hears the problem as the answer box's name.
  assert.equal(z.aufgabe_gesagt, `Aufgabe: ${z.lb3} minus ${z.lb5}`);
  await Warten(seite, 'the problem picture', () => document.getElementById('Image1').naturalWidth > 0);
  return z;
}

export async function Mit_Seite(motor, adresse, ablauf, optionen) {
  const seite = await motor.seite(adresse, optionen);
  try {
    return await ablauf(seite);
  } finally {
    await seite.schliessen();
  }
}

// It writes nothing of its own: no cookie, nothing in the storage.
export async function Nichts_behalten(seite) {
  assert.deepEqual(await seite.js(() => [document.cookie, localStorage.length, sessionStorage.length]), ['', 0, 0]);
}
