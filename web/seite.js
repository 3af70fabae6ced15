// The page: carries out the element operations on the HTML elements that
// seite_bauen made from the element table, wires the events to the flow's
// handlers in the WebAssembly module, fits the window to the screen and
// keeps the site for use without a network.
import Morvelin from './morvelin.js';
// The elements' ids as the element table has them: a name it no longer has
// fails the build (namen_pruefen.cmake).
import * as Id from './elemente.js';

const Form1 = document.getElementById('Form1');
// Indexed as the element table is: data-element is the row's number.
const Elemente = [];
for (const el of document.querySelectorAll('[data-element]')) Elemente[Number(el.dataset.element)] = el;
const [Image1, Edit1, BtStart, BtStop, Label3] =
  [Id.Image1, Id.Edit1, Id.BtStart, Id.BtStop, Id.Label3].map((id) => document.getElementById(id));
const Ansage = document.getElementById('Ansage');
const FormLizenz = document.getElementById('FormLizenz');
const Fehlerbox = document.getElementById('Fehlerbox');

// Every picture is fetched once and kept, bytes and all, so that a load from
// the flow needs no wait; the C++ side checks the bytes before they are
// shown. One still on its way is shown when it arrives. A school may replace
// any file in bilder/: it is asked for anew on every visit.
const Unterwegs = -1;
const Bilder = new Map();
async function Bild_abrufen(pfad, i) {
  Bilder.set(pfad, { status: Unterwegs, bytes: null });
  try {
    const antwort = await fetch(pfad, { cache: 'no-cache' });
    const bytes = antwort.ok ? new Uint8Array(await antwort.arrayBuffer()) : null;
    Bilder.set(pfad, { status: antwort.ok ? 200 : antwort.status, bytes });
  } catch {
    Bilder.set(pfad, { status: 0, bytes: null });
  }
  Modul._Form1_Bild_angekommen(i);
}

// Whether the learner has changed the answer box's text since the program
// set it; whether it holds only the program's "?" or "??" the exercise says.
let Geaendert = false;
const Eigene_Frage = () => Modul !== null && Modul._Form1_Eigene_Frage(Geaendert) !== 0;
let Ansage_Wechsel = false;

const seite = {
  Titel(titel) { document.title = titel; },
  Visible(e, sichtbar) { Elemente[e].hidden = !sichtbar; },
  Text_setzen(e, text) {
    const el = Elemente[e];
    if (el instanceof HTMLInputElement) el.value = text;
    else if (el.firstElementChild) el.firstElementChild.textContent = text;
    else el.textContent = text;
    if (el === Edit1) Geaendert = false;
  },
  Text_lesen(e) {
    const el = Elemente[e];
    if (el instanceof HTMLInputElement) return el.value;
    return (el.firstElementChild || el).textContent;
  },
  Bild_holen(pfad) { return Bilder.get(pfad) || { status: Unterwegs, bytes: null }; },
  // While the picture is on its way, the box says so (morvelin.css).
  Bild_wartet(wartet) { Image1.setAttribute('aria-busy', String(wartet)); },
  Adresse(pfad) { return new URL(pfad, document.baseURI).href; },
  Bild_zeigen(pfad) {
    // One object address per file fetched, made when it is first shown.
    const datei = Bilder.get(pfad);
    datei.adresse ||= URL.createObjectURL(new Blob([datei.bytes], { type: 'image/bmp' }));
    Image1.src = datei.adresse;
  },
  Bild_leeren() { Image1.removeAttribute('src'); },
  Bildgroesse(breite, hoehe) {
    Image1.style.setProperty('--breite', breite);
    Image1.style.setProperty('--hoehe', hoehe);
  },
  SetFocus(e) { Elemente[e].focus({ preventScroll: true }); },
  SelectAll(e) { if (Elemente[e].select) Elemente[e].select(); },
  Schriftfarbe(e, rgb) { Elemente[e].style.color = `#${rgb.toString(16).padStart(6, '0')}`; },
  Vorlesen(e, name, beschreibung) {
    const el = Elemente[e];
    if (el === Image1) el.alt = name;
    else if (name) el.setAttribute('aria-label', name);
    else el.removeAttribute('aria-label');
    // The description is a hidden hint the element is described by.
    let hinweis = document.getElementById(`${el.id}_Hinweis`);
    if (!hinweis && beschreibung) {
      hinweis = Object.assign(document.createElement('span'), { id: `${el.id}_Hinweis`, hidden: true });
      Form1.append(hinweis);
    }
    if (hinweis && hinweis.textContent !== beschreibung) hinweis.textContent = beschreibung;
    if (beschreibung) el.setAttribute('aria-describedby', hinweis.id);
    else el.removeAttribute('aria-describedby');
  },
  Ansagen(text) {
    // The same message twice must still be a change to be told.
    Ansage_Wechsel = !Ansage_Wechsel;
    Ansage.textContent = Ansage_Wechsel ? text : `${text}\u00a0`;
  },
  Fehler_anzeigen(meldung) {
    document.getElementById('Fehlertext').textContent = meldung;
    if (!Fehlerbox.open) Fehlerbox.showModal();
  },
};

// The touch layout (morvelin.css) is the one with the number pad: there the
// elements are arranged for the screen, and the answer box asks for no
// system keyboard, which would cover half of it. A hardware keyboard still
// types into it.
const Ziffernblock = document.getElementById('Ziffernblock');
const Beruehrung = () => getComputedStyle(Ziffernblock).getPropertyValue('--beruehrung').trim() === '1';

// The client area, scaled as a whole to the part of the screen that can be
// seen (a touch keyboard makes it smaller), never cut and never scrolled; in
// the touch layout it fills the screen itself.
function Einpassen() {
  const beruehrung = Beruehrung();
  Edit1.inputMode = beruehrung ? 'none' : 'numeric';
  if (beruehrung) {
    document.documentElement.style.removeProperty('--massstab');
    Form1.style.left = Form1.style.top = '';
    return;
  }
  const sicht = window.visualViewport || { width: innerWidth, height: innerHeight, offsetLeft: 0, offsetTop: 0 };
  const breite = Number(Form1.dataset.breite);
  const hoehe = Number(Form1.dataset.hoehe);
  const massstab = Math.min(sicht.width / breite, sicht.height / hoehe);
  document.documentElement.style.setProperty('--massstab', massstab);
  Form1.style.left = `${sicht.offsetLeft + (sicht.width - breite * massstab) / 2}px`;
  Form1.style.top = `${sicht.offsetTop + (sicht.height - hoehe * massstab) / 2}px`;
}
Einpassen();
addEventListener('resize', Einpassen);
window.visualViewport?.addEventListener('resize', Einpassen);
window.visualViewport?.addEventListener('scroll', Einpassen);

// The buttons answer from the first paint: a Start pressed before the
// exercise has loaded looks pressed and runs as soon as it has.
let Modul = null;
let Start_gedrueckt = false;
BtStart.addEventListener('click', () => {
  if (Modul) Modul._Form1_BtStartClick();
  else BtStart.classList.add('gedrueckt');
  Start_gedrueckt = !Modul;
});
BtStop.addEventListener('click', () => Modul?._Form1_BtStopClick());
Label3.addEventListener('click', () => FormLizenz.showModal());
document.getElementById('BtClose').addEventListener('click', () => FormLizenz.close());
// The focus comes back to the answer box without its selection: the "?" is
// selected again at once, before the next key, so that the first digit
// typed replaces it (the box's close event comes too late on a busy tablet).
function Fehlerbox_schliessen() {
  Fehlerbox.close();
  if (document.activeElement === Edit1 && Eigene_Frage()) Edit1.select();
}
document.getElementById('BtOK').addEventListener('click', Fehlerbox_schliessen);
Fehlerbox.addEventListener('cancel', (escape) => {
  escape.preventDefault();
  Fehlerbox_schliessen();
});

// A held key repeats; only a fresh press answers or presses a button.
document.addEventListener('keydown', (taste) => {
  if (taste.repeat && (taste.key === 'Enter' || taste.key === ' ')) {
    taste.preventDefault();
    taste.stopImmediatePropagation();
  }
}, true);

Edit1.addEventListener('keydown', (taste) => {
  if (taste.key !== 'Enter' || taste.isComposing) return;
  // Otherwise the same key would go on to Weiter, which has the focus now.
  taste.preventDefault();
  Modul._Form1_Edit1KeyPress();
});
Edit1.addEventListener('input', () => { Geaendert = true; });
// Many children tap into the box before they type: the program's own
// question marks stay selected, so typing replaces them.
Edit1.addEventListener('mousedown', (maus) => {
  if (maus.button !== 0 || !Eigene_Frage()) return;
  maus.preventDefault();
  Edit1.focus();
  Edit1.select();
});
Edit1.addEventListener('click', () => { if (Eigene_Frage()) Edit1.select(); });

// The number pad types into the answer box as a key would: into the
// selection (the program's "?" or "??") or at the cursor. "Löschen" is
// Backspace, "OK" is Enter, a fresh tap each time. The focus stays in the box.
Ziffernblock.addEventListener('pointerdown', (tippen) => tippen.preventDefault());
Ziffernblock.addEventListener('mousedown', (tippen) => tippen.preventDefault());
Ziffernblock.addEventListener('click', (tippen) => {
  const taste = tippen.target.closest('button')?.dataset.taste;
  if (!taste || !Modul) return;
  if (taste === 'OK') {
    Modul._Form1_Edit1KeyPress();
    return;
  }
  const anfang = Edit1.selectionStart ?? Edit1.value.length;
  const ende = Edit1.selectionEnd ?? anfang;
  if (taste === 'Loeschen') Edit1.setRangeText('', anfang === ende ? Math.max(anfang - 1, 0) : anfang, ende, 'end');
  else Edit1.setRangeText(taste, anfang, ende, 'end');
  Edit1.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: taste === 'Loeschen' ? 'deleteContentBackward' : 'insertText', data: taste === 'Loeschen' ? null : taste }));
  if (document.activeElement !== Edit1) Edit1.focus({ preventScroll: true });
});

const Pfade = [];
seite.Bild_nennen = (i, pfad) => { Pfade[i] = pfad; };
Modul = await Morvelin({ seite });
Modul._Form1_Bilder_nennen();
// The start picture first (the page preloads it): the start screen waits for
// it alone.
await Bild_abrufen(Pfade[0], 0);
Modul._Form1_FormCreate();
performance.mark('morvelin-startbildschirm');
BtStart.classList.remove('gedrueckt');
if (Start_gedrueckt) Modul._Form1_BtStartClick();

// The others once the start screen is painted, in the order the flow shows
// them (the problems', then the rewards'), a few at a time.
async function Der_Reihe_nach(gleichzeitig) {
  let naechstes = 1;
  const holen = async () => {
    while (naechstes < Pfade.length) {
      const i = naechstes++;
      await Bild_abrufen(Pfade[i], i);
    }
  };
  await Promise.all(Array.from({ length: gleichzeitig }, holen));
}
await new Promise((gezeichnet) => requestAnimationFrame(() => setTimeout(gezeichnet)));
await Der_Reihe_nach(4);

// Everything fetched. The service worker, registered only now, keeps the
// site for use without a network; its copies come from what the browser has
// just fetched, checked with the server, not fetched once more.
Form1.dataset.bereit = '';
performance.mark('morvelin-bereit');
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
