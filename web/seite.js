// The page: takes over the elements as the markup shows them (the start
// screen, which vorab.js may have shown already), carries out the element
// operations on them, wires the events to the flow's handlers in the
// WebAssembly module, fits the window to the screen, and keeps the site for
// use without a network. Inside a learning platform it also reports each
// answer to it (lernplattform.js).
// The elements' ids as the element table has them: a name it no longer has
// fails the build (namen_pruefen.cmake).
import * as Id from './elemente.js';
import Morvelin from './morvelin.js';

// What the page's first script began (vorab.js).
const Vorab = self.Morvelin_vorab;
const Form1 = document.getElementById('Form1');
const Ziffernblock = document.getElementById('Ziffernblock');
const Ansage = document.getElementById('Ansage');
const FormLizenz = document.getElementById('FormLizenz');
const Fehlerbox = document.getElementById('Fehlerbox');

// The elements by their number in the element table.
const Elemente = [];
for (const el of Form1.querySelectorAll('[data-element]')) Elemente[Number(el.dataset.element)] = el;
const [Image1, Edit1, BtStart, BtStop, Label3] =
  [Id.Image1, Id.Edit1, Id.BtStart, Id.BtStop, Id.Label3].map((id) => document.getElementById(id));

// An element's description: a hidden hint it is described by, made when it
// first has one.
function Beschreiben(el, beschreibung) {
  let hinweis = document.getElementById(`${el.id}_Hinweis`);
  if (!hinweis && beschreibung) {
    hinweis = Object.assign(document.createElement('span'), { id: `${el.id}_Hinweis`, hidden: true });
    Form1.insertBefore(hinweis, Ansage);
  }
  if (hinweis && hinweis.textContent !== beschreibung) hinweis.textContent = beschreibung;
  if (beschreibung) el.setAttribute('aria-describedby', hinweis.id);
  else el.removeAttribute('aria-describedby');
}

// Every picture is fetched once and kept, bytes, data address and the
// verdict of its check (vorab.js), so that a load from the flow needs no
// wait and a picture is checked once at most; the C++ side checks the bytes
// of one the build did not check before it is shown. One still on its way
// is shown when it arrives. A school may replace any file in bilder/.
// Kept by address: the module names a file as the desktop does ("./bilder/…").
const Bilder = new Map();
const Adresse = (pfad) => new URL(pfad, document.baseURI).href;
let Modul = null;
async function Bild_abrufen(i, unterwegs = null) {
  const pfad = Adresse(Id.Bilder[i]);
  Bilder.set(pfad, { status: Id.Unterwegs, bytes: null });
  Bilder.set(pfad, await (unterwegs || Vorab.Abrufen(Id.Bilder[i])));
  Modul?._Form1_Bild_angekommen(i);
}

// Whether the answer box holds only the program's own question ("?" or
// "??", as the exercise decides when it sets the text) that the learner has
// not changed since.
let Eigene_Frage = false;
let Ansage_Wechsel = false;

const seite = {
  Titel(titel) { document.title = titel; },
  Visible(e, sichtbar) { Elemente[e].hidden = !sichtbar; },
  Text_setzen(e, text, eigene_frage) {
    const el = Elemente[e];
    if (el instanceof HTMLInputElement) el.value = text;
    else (el.querySelector('[data-text]') || el).textContent = text;
    if (el === Edit1) Eigene_Frage = eigene_frage;
  },
  Text_lesen(e) {
    const el = Elemente[e];
    if (el instanceof HTMLInputElement) return el.value;
    return (el.querySelector('[data-text]') || el).textContent;
  },
  Bild_holen(pfad) { return Bilder.get(Adresse(pfad)) || { status: Id.Unterwegs, bytes: null }; },
  // What the module's check said of a picture the build did not check.
  Bild_beurteilt(pfad, gut) { Bilder.get(Adresse(pfad)).geprueft = gut; },
  // While the picture is on its way, the box says so (morvelin.css).
  Bild_wartet(wartet) { Image1.setAttribute('aria-busy', String(wartet)); },
  Adresse,
  Bild_zeigen(pfad) {
    const adresse = Bilder.get(Adresse(pfad)).adresse;
    if (Image1.getAttribute('src') !== adresse) Image1.src = adresse;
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
    Beschreiben(el, beschreibung);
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
  // What the flow tells of the practice: only a learning platform hears of
  // it (lernplattform.js).
  Bericht() {},
};

// The touch layout (beruehrung.css) is the one with the number pad: there
// the elements are arranged for the screen, and the answer box asks for no
// system keyboard, which would cover half of it. A hardware keyboard still
// types into it.
const Beruehrung = () => getComputedStyle(Ziffernblock).getPropertyValue('--beruehrung').trim() === '1';
function Tastatur() {
  Edit1.inputMode = Beruehrung() ? 'none' : 'numeric';
}
Tastatur();
addEventListener('resize', Tastatur);

// Start pressed before the exercise's module is ready (the start screen
// shows before it): answered as soon as it is.
let Start_wartet = false;
BtStart.addEventListener('click', () => {
  if (Modul) Modul._Form1_BtStartClick();
  else Start_wartet = true;
});
BtStop.addEventListener('click', () => Modul._Form1_BtStopClick());
Label3.addEventListener('click', () => FormLizenz.showModal());
document.getElementById('BtClose').addEventListener('click', () => FormLizenz.close());
// The focus comes back to the answer box without its selection: the "?" is
// selected again at once, before the next key, so that the first digit
// typed replaces it (the box's close event comes too late on a busy tablet).
function Fehlerbox_schliessen() {
  Fehlerbox.close();
  if (document.activeElement === Edit1 && Eigene_Frage) Edit1.select();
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

const Antworten = () => Modul._Form1_Edit1KeyPress();
Edit1.addEventListener('keydown', (taste) => {
  if (taste.key !== 'Enter' || taste.isComposing) return;
  // Otherwise the same key would go on to Weiter, which has the focus now.
  taste.preventDefault();
  Antworten();
});
Edit1.addEventListener('input', () => { Eigene_Frage = false; });
// Many children tap into the box before they type: the program's own
// question marks stay selected, so typing replaces them.
Edit1.addEventListener('mousedown', (maus) => {
  if (maus.button !== 0 || !Eigene_Frage) return;
  maus.preventDefault();
  Edit1.focus();
  Edit1.select();
});
Edit1.addEventListener('click', () => { if (Eigene_Frage) Edit1.select(); });

// The number pad types into the answer box as a key would: into the
// selection (the program's "?" or "??") or at the cursor. "Löschen" is
// Backspace, "OK" is Enter, a fresh tap each time. The focus stays in the box.
Ziffernblock.addEventListener('pointerdown', (tippen) => tippen.preventDefault());
Ziffernblock.addEventListener('mousedown', (tippen) => tippen.preventDefault());
Ziffernblock.addEventListener('click', (tippen) => {
  const taste = tippen.target.closest('button')?.dataset.taste;
  if (!taste) return;
  if (taste === 'OK') {
    Antworten();
    return;
  }
  const anfang = Edit1.selectionStart ?? Edit1.value.length;
  const ende = Edit1.selectionEnd ?? anfang;
  if (taste === 'Loeschen') Edit1.setRangeText('', anfang === ende ? Math.max(anfang - 1, 0) : anfang, ende, 'end');
  else Edit1.setRangeText(taste, anfang, ende, 'end');
  Edit1.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: taste === 'Loeschen' ? 'deleteContentBackward' : 'insertText', data: taste === 'Loeschen' ? null : taste }));
  if (document.activeElement !== Edit1) Edit1.focus({ preventScroll: true });
});

// Inside a learning platform (SCORM 1.2), which shows the page in a frame or
// a new window and offers its API object there, the page reports to it.
function Lernplattform() {
  const suchen = (fenster) => {
    try {
      for (let schritte = 0; fenster && schritte < 8; schritte++) {
        if (fenster.API) return fenster.API;
        if (fenster.parent === fenster) break;
        fenster = fenster.parent;
      }
    } catch {
      // A frame of another origin.
    }
    return null;
  };
  return suchen(window) || suchen(window.opener);
}
const API = Lernplattform();
let Plattform = null;
if (API) document.documentElement.dataset.plattform = '';

// Once the screen as it stands has been drawn: its picture decoded, and the
// frame that shows it made. A platform's commit, which holds the page until
// the platform answers, waits for it, so that a reward is seen at once.
async function Gezeichnet() {
  if (Image1.getAttribute('src')) await Image1.decode().catch(() => {});
  await new Promise((weiter) => requestAnimationFrame(() => requestAnimationFrame(weiter)));
}

// Inside a learning platform's frame, the part of it the child can see: a
// platform may make its frame taller than the screen, or place it partly
// below the screen's edge. The window is fitted into that part (vorab.js,
// and in the touch layout the body as --sicht-*), measured once the start
// screen is shown and again when the screen is resized or turned, never
// while the platform's page scrolls, so that nothing moves under a finger.
function Sichtbarer_Teil() {
  return new Promise((gemessen) => {
    const beobachter = new IntersectionObserver(([eintrag]) => {
      beobachter.disconnect();
      gemessen(eintrag.intersectionRect);
    });
    beobachter.observe(document.documentElement);
  });
}
async function In_den_Rahmen() {
  const teil = await Sichtbarer_Teil();
  const wurzel = document.documentElement.style;
  // Not on the screen at all, or all of it: the whole frame.
  const ganz = teil.width < 1 || teil.height < 1 ||
    (teil.width >= innerWidth - 1 && teil.height >= innerHeight - 1);
  for (const [name, wert] of [['links', teil.left], ['oben', teil.top], ['breite', teil.width], ['hoehe', teil.height]]) {
    if (ganz) wurzel.removeProperty(`--sicht-${name}`);
    else wurzel.setProperty(`--sicht-${name}`, `${wert}px`);
  }
  Vorab.Einpassen(ganz ? null : { width: teil.width, height: teil.height, offsetLeft: teil.left, offsetTop: teil.top });
}
if (API && window.parent !== window) {
  In_den_Rahmen();
  addEventListener('resize', In_den_Rahmen);
}

// What was pressed before this script was there (vorab.js kept it).
const Frueher = Vorab.Uebernehmen();
if (Frueher === Id.Label3) FormLizenz.showModal();
if (Frueher === Id.BtStart) Start_wartet = true;

// The start picture and the module at the same time (vorab.js fetches both):
// the exercise's start screen once both are ready (a start picture that
// does not come is shown when it arrives), where vorab.js has not shown it
// already; the other pictures come after it. The module, compiled, is
// instantiated at once, not in a task of its own behind a frame.
const Startbild = Bild_abrufen(0, Vorab.Startbild);
try {
  Modul = await Morvelin({
    seite,
    instantiateWasm(importe, fertig) {
      Vorab.Kompiliert.then((wasm) => fertig(new WebAssembly.Instance(wasm, importe), wasm));
      return {};
    },
  });
  performance.mark('morvelin-modul');
  if (API) {
    const { Berichten } = await import('./lernplattform.js');
    Plattform = await Berichten(API, { Gezeichnet });
    if (Plattform.Bericht) seite.Bericht = Plattform.Bericht;
  }
  await Startbild;
} finally {
  delete Form1.dataset.laedt;
}
Modul._Form1_FormCreate();
if (!performance.getEntriesByName('morvelin-startbildschirm').length) performance.mark('morvelin-startbildschirm');
// Inside a learning platform, an unfinished series of an earlier session
// takes the start screen's place, once.
const lage = Plattform?.Fortsetzung;
const Fortgesetzt = !!lage && !!Modul._Form1_Reihe_fortsetzen(lage.bildnummer, lage.subtrahend, lage.anzahl, lage.belohnung);
if (Start_wartet && !Fortgesetzt) Modul._Form1_BtStartClick();

// The problem's digits, which the start screen does not show, so that they
// are there when Start is pressed rather than drawn a moment later.
document.fonts?.load('bold 48px Ziffernschrift');

// The others once the start screen is painted, in the order the flow shows
// them (the problems', then the rewards'), a few at a time.
async function Der_Reihe_nach(gleichzeitig) {
  let naechstes = 1;
  const holen = async () => {
    while (naechstes < Id.Bilder.length) await Bild_abrufen(naechstes++);
  };
  await Promise.all(Array.from({ length: gleichzeitig }, holen));
}
await new Promise((gezeichnet) => requestAnimationFrame(() => setTimeout(gezeichnet)));
await Der_Reihe_nach(4);

// Everything fetched. The site, which a tablet can add to its home screen,
// keeps itself for use without a network by its service worker, registered
// only now: its copies come from what the browser has just fetched, checked
// with the server, not fetched once more. The learning package, which links
// no manifest, keeps nothing: its platform serves it behind a login.
Form1.dataset.bereit = '';
performance.mark('morvelin-bereit');
// Only now the platform's first commit, which holds the page while it waits.
Plattform?.Bereit?.();
if ('serviceWorker' in navigator && document.querySelector('link[rel="manifest"]')) navigator.serviceWorker.register('sw.js');
