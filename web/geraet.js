// What the device keeps of an attempt that no commit was seen to deliver
// whole (versuch.js says what), in the browser's localStorage of the
// platform's origin: under a name made from the learner's login and the
// activity, which neither can be read from, and for 14 days after it was
// last written; any start of the package on the device removes what is
// older. A browser that keeps nothing (storage turned off, full, a private
// window) changes nothing but that: practice and reports go on.
import { Streuwert } from './streuwert.js';

const PRAEFIX = 'morvelin-versuch:';
const FRIST = 14 * 24 * 3600 * 1000;

function Speicher() {
  try {
    return window.localStorage;
  } catch {
    return null; // a frame the browser gives no storage
  }
}

// The activity of a package's address: its folder, where Moodle's the
// revision (pluginfile.php/<context>/mod_scorm/content/<revision>/) left
// out, so that a teacher's update of the package keeps what a child did.
export function Aktivitaet(adresse) {
  const ort = new URL('.', adresse);
  return `${ort.origin}${ort.pathname.replace(/(\/mod_scorm\/content\/)\d+\/$/, '$1')}`;
}

// The place of one learner's attempt at one activity, or null where the
// platform names no learner (children sharing a tablet would share it).
export function Ablage(lernender, aktivitaet) {
  const speicher = Speicher();
  if (!lernender || !speicher) return null;
  const name = PRAEFIX + Streuwert(`${lernender}\n${aktivitaet}`);
  return {
    Lesen() {
      try {
        return JSON.parse(speicher.getItem(name))?.daten ?? null;
      } catch {
        return null;
      }
    },
    Schreiben(daten) {
      try {
        speicher.setItem(name, JSON.stringify({ zeit: Date.now(), daten }));
        return true;
      } catch {
        return false;
      }
    },
    Entfernen() {
      try {
        speicher.removeItem(name);
      } catch {
        // kept nothing
      }
    },
  };
}

// Removes every attempt the device has not written for 14 days, and what
// cannot be read.
export function Aufraeumen(jetzt = Date.now()) {
  const speicher = Speicher();
  try {
    const namen = Array.from({ length: speicher.length }, (_, i) => speicher.key(i));
    for (const name of namen.filter((n) => n?.startsWith(PRAEFIX))) {
      let zeit = NaN;
      try {
        zeit = JSON.parse(speicher.getItem(name)).zeit;
      } catch {
        // removed below
      }
      if (!(jetzt - zeit <= FRIST)) speicher.removeItem(name);
    }
  } catch {
    // no storage
  }
}
