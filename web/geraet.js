// What the device keeps of an attempt that no commit was seen to deliver
// whole (versuch.js says what), in the browser's IndexedDB for the
// platform's origin: under a name made from the learner's login and the
// activity, which neither can be read from, and for 14 days after it was
// last written; any start of the package on the device removes what is
// older. Not in localStorage: Moodle clears all of that whenever its
// caches are purged (an update, a new plugin). A browser that keeps nothing
// (storage turned off or full) changes nothing but that: practice and
// reports go on.
import { Streuwert } from './streuwert.js';

const DATENBANK = 'morvelin';
const VERSUCHE = 'versuche';
const FRIST = 14 * 24 * 3600 * 1000;
// A browser that does not open its database soon is taken as one without.
const GEDULD = 1000;

// The activity of a package's address: its folder, without Moodle's
// revision (pluginfile.php/<context>/mod_scorm/content/<revision>/), so
// that a teacher's update of the package keeps what a child did.
export function Aktivitaet(adresse) {
  const ort = new URL('.', adresse);
  return `${ort.origin}${ort.pathname.replace(/(\/mod_scorm\/content\/)\d+\/$/, '$1')}`;
}

function Oeffnen() {
  return new Promise((fertig) => {
    setTimeout(() => fertig(null), GEDULD);
    try {
      const anfrage = indexedDB.open(DATENBANK, 1);
      anfrage.onupgradeneeded = () => anfrage.result.createObjectStore(VERSUCHE);
      anfrage.onsuccess = () => fertig(anfrage.result);
      anfrage.onerror = anfrage.onblocked = () => fertig(null);
    } catch {
      fertig(null); // a frame the browser gives no storage
    }
  });
}

// Removes every attempt the device has not written for 14 days, and what
// cannot be read; then the place of one learner's attempt at one activity
// with what it holds (`gelesen`, null: nothing), or null where the platform
// names no learner (children sharing a tablet would share it) or the
// browser keeps nothing.
export async function Ablage(lernender, aktivitaet, jetzt = Date.now()) {
  const datenbank = await Oeffnen();
  if (!datenbank) return null;
  const name = lernender ? Streuwert(`${lernender}\n${aktivitaet}`) : null;
  const Tun = (art, tun) => {
    try {
      tun(datenbank.transaction(VERSUCHE, art).objectStore(VERSUCHE));
      return true;
    } catch {
      return false; // kept nothing
    }
  };
  const gelesen = await new Promise((fertig) => {
    let wert = null;
    const begonnen = Tun('readwrite', (versuche) => {
      versuche.transaction.oncomplete = () => fertig(wert);
      versuche.transaction.onerror = versuche.transaction.onabort = () => fertig(null);
      versuche.openCursor().onsuccess = ({ target: { result: zeiger } }) => {
        if (!zeiger) return;
        const { zeit, daten } = zeiger.value ?? {};
        if (!(jetzt - zeit <= FRIST)) zeiger.delete();
        else if (zeiger.key === name) wert = daten ?? null;
        zeiger.continue();
      };
    });
    if (!begonnen) fertig(null);
    setTimeout(() => fertig(null), GEDULD);
  });
  if (!name) return null;
  return {
    gelesen,
    Schreiben: (daten) => Tun('readwrite', (versuche) => versuche.put({ zeit: Date.now(), daten }, name)),
    Entfernen: () => Tun('readwrite', (versuche) => versuche.delete(name)),
  };
}
