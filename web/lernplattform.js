// Inside a learning platform that plays the page as a SCORM 1.2 package:
// what the platform's API hears of a child's practice, for the teacher's
// report, from what the flow tells (its events, in Bericht).
//
// In normal mode (cmi.core.lesson_mode "normal", or none given):
// - as soon as the page is connected, the status "incomplete" unless the
//   platform says "completed" or "passed", committed: Moodle's run-time
//   turns "not attempted" into "completed" at LMSFinish, so that a child who
//   only looked would be marked as done;
// - every answer as one interaction: its problem, what was typed, the right
//   answer, the result, when, and how long it took. Its id names the
//   problem, the member of its pair and the answer's number in its series:
//   aufgabe_17_minus_3_gross_4, the fourth answer, to the big partner 17 - 3;
// - the score of the best series so far, 2 points a right answer and 100
//   for a whole series, which never goes down;
// - two objectives, kleine_aufgaben and grosse_aufgaben: the per cent of the
//   small problems and of the big partners answered right at the first try
//   over the attempt (a problem is one showing of it), "completed" with the
//   attempt;
// - an unfinished series in cmi.suspend_data: a child who leaves it finds
//   it again when the platform resumes the attempt (cmi.core.entry
//   "resume"), with its answers' numbers going on and the objectives' tallies;
// - a whole series: the status "completed" and a commit, and only then the
//   score and a second commit. Moodle 4.3 works out the activity's
//   completion when it stores the score, not when it stores the status: in
//   one commit the score came first, with the status still "incomplete";
// - LMSCommit at every reward, at the end of a series and when the page is
//   hidden, each with the exit "suspend" while the attempt is not completed;
//   LMSFinish once, when the page is left, with the session's time.
// In review and browse mode (a finished attempt looked at again, a
// teacher's preview) the page is the plain drill and sends nothing but
// LMSFinish. The child's name is never read. A value the platform refuses is
// left out, and practice goes on; nothing is called after LMSFinish.

import { Kennung } from './aufgabenkennung.js';

// A time span as SCORM 1.2 writes it: HHHH:MM:SS.SS, the hours 2 to 4 digits.
function Zeitspanne(ms) {
  const s = Math.min(ms / 1000, 9999 * 3600 + 3599.99);
  const h = Math.floor(s / 3600);
  const m = Math.floor((s % 3600) / 60);
  const rest = (s % 60).toFixed(2).padStart(5, '0');
  return `${String(h).padStart(2, '0')}:${String(m).padStart(2, '0')}:${rest === '60.00' ? '59.99' : rest}`;
}

// A time of day: HH:MM:SS.
const Uhrzeit = (zeit) => [zeit.getHours(), zeit.getMinutes(), zeit.getSeconds()]
  .map((z) => String(z).padStart(2, '0')).join(':');

// The objectives: for each member of a pair, the problems answered and
// those answered right at the first try.
const Ziele = [['kleine_aufgaben', 'klein'], ['grosse_aufgaben', 'gross']];
const Zahl = (wert, bis) => Number.isInteger(wert) && wert >= 0 && wert <= bis;

// What an earlier session of the attempt kept (cmi.suspend_data): the
// series if one is unfinished, the number of its answers so far, and the
// objectives' tallies. Anything else is nothing kept: a fresh start screen.
function Gelesen(text) {
  let daten;
  try {
    daten = JSON.parse(text);
  } catch {
    return null;
  }
  const { reihe, nummer, klein, gross } = daten ?? {};
  const zaehler = (z) => Array.isArray(z) && z.length === 2 && Zahl(z[0], 1e6) && Zahl(z[1], z[0]);
  if (!Zahl(nummer, 1e6) || !zaehler(klein) || !zaehler(gross)) return null;
  const gueltig = reihe === null || (typeof reihe === 'object' && Zahl(reihe.bildnummer, 10) &&
    Zahl(reihe.subtrahend, 10) && Zahl(reihe.anzahl, 49) && typeof reihe.belohnung === 'boolean' &&
    typeof reihe.beantwortet === 'boolean');
  return gueltig ? { reihe, nummer, klein, gross } : null;
}

export function Berichten(API) {
  let beendet = false;
  const Rufen = (name, ...argumente) => {
    if (beendet) return '';
    try {
      return String(API[name](...argumente));
    } catch {
      return ''; // a platform whose call fails: as if it had refused
    }
  };
  if (Rufen('LMSInitialize', '') !== 'true') return {};
  const seit = Date.now();
  const Angenommen = () => ['0', ''].includes(Rufen('LMSGetLastError'));
  const Setzen = (element, wert) => {
    Rufen('LMSSetValue', element, String(wert));
    return Angenommen();
  };
  const Lesen = (element) => {
    const wert = Rufen('LMSGetValue', element);
    return Angenommen() ? wert : '';
  };

  // Review and browse: nothing but the finish.
  if (!['', 'normal'].includes(Lesen('cmi.core.lesson_mode'))) {
    addEventListener('pagehide', () => {
      Rufen('LMSFinish', '');
      beendet = true;
    });
    return { Bericht() {} };
  }

  // Where an earlier session of the attempt left off.
  let abgeschlossen = ['completed', 'passed'].includes(Lesen('cmi.core.lesson_status'));
  let punkte = Number(Lesen('cmi.core.score.raw')) || 0;
  let interaktion = Number(Lesen('cmi.interactions._count')) || 0;
  const bisher = Lesen('cmi.core.entry') === 'resume' ? Gelesen(Lesen('cmi.suspend_data')) : null;
  let reihe = bisher?.reihe ?? null; // the unfinished series, as its screen shows it
  let nummer = bisher?.nummer ?? 0; // answers of the series so far
  const zaehler = { klein: bisher?.klein ?? [0, 0], gross: bisher?.gross ?? [0, 0] };
  let fortsetzend = false; // the series of an earlier session taken up
  let interaktionen = true; // until the platform refuses one
  let bereich = false; // the score's range set
  let gezeigt = Date.now(); // the problem answered was shown then

  // What the next session takes up, and the objectives as they stand. The
  // exit goes with every commit, not only with the finish: a session that
  // ends without one (a tablet's browser closed by the system, a flat
  // battery) is resumed from its last commit all the same.
  const Festhalten = () => {
    Setzen('cmi.suspend_data', JSON.stringify({ reihe, nummer, klein: zaehler.klein, gross: zaehler.gross }));
    Setzen('cmi.core.exit', abgeschlossen ? '' : 'suspend');
    for (const [i, [id, glied]] of Ziele.entries()) {
      const [gestellt, gleich] = zaehler[glied];
      Setzen(`cmi.objectives.${i}.id`, id);
      if (gestellt) {
        Setzen(`cmi.objectives.${i}.score.min`, 0);
        Setzen(`cmi.objectives.${i}.score.max`, 100);
        Setzen(`cmi.objectives.${i}.score.raw`, Math.round((100 * gleich) / gestellt));
      }
      Setzen(`cmi.objectives.${i}.status`, abgeschlossen ? 'completed' : 'incomplete');
    }
  };
  const Abschicken = () => {
    Festhalten();
    Rufen('LMSCommit', '');
  };

  if (!abgeschlossen) {
    Setzen('cmi.core.lesson_status', 'incomplete');
    Setzen('cmi.core.exit', 'suspend');
    Rufen('LMSCommit', '');
  }
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') Abschicken();
  });
  addEventListener('pagehide', () => {
    Festhalten();
    Setzen('cmi.core.session_time', Zeitspanne(Date.now() - seit));
    Rufen('LMSFinish', '');
    beendet = true;
  });

  const Ereignisse = {
    begonnen({ wie }) {
      gezeigt = Date.now();
      fortsetzend = wie === 'fortgesetzt';
      if (wie === 'neu') nummer = 0;
      if (!bereich) {
        bereich = true;
        Setzen('cmi.core.score.min', 0);
        Setzen('cmi.core.score.max', 100);
      }
    },

    gezeigt({ bildnummer, subtrahend, anzahl }) {
      gezeigt = Date.now();
      // A problem taken up again keeps whether it had an answer already.
      const beantwortet = fortsetzend && !!reihe?.beantwortet;
      fortsetzend = false;
      reihe = { bildnummer, subtrahend, anzahl, belohnung: false, beantwortet };
    },

    geprueft({ minuend, subtrahend, gross, text, richtig, anzahl, belohnung, fertig }) {
      const jetzt = new Date();
      nummer++;
      if (interaktionen) {
        const n = `cmi.interactions.${interaktion}.`;
        interaktionen = Setzen(`${n}id`, Kennung(minuend, subtrahend, gross, nummer));
        if (interaktionen) {
          Setzen(`${n}type`, 'numeric');
          Setzen(`${n}student_response`, text);
          Setzen(`${n}correct_responses.0.pattern`, minuend - subtrahend);
          Setzen(`${n}result`, richtig ? 'correct' : 'wrong');
          Setzen(`${n}time`, Uhrzeit(jetzt));
          Setzen(`${n}latency`, Zeitspanne(jetzt - gezeigt));
          interaktion++;
        }
      }
      gezeigt = jetzt.getTime();
      // A problem is counted by its first answer.
      if (reihe && !reihe.beantwortet) {
        const z = zaehler[gross ? 'gross' : 'klein'];
        z[0]++;
        if (richtig) z[1]++;
        reihe.beantwortet = true;
      }
      if (belohnung && reihe) Object.assign(reihe, { anzahl, belohnung: true });
      const besser = richtig && 2 * anzahl > punkte;
      if (besser) punkte = 2 * anzahl;
      if (fertig) {
        reihe = null;
        if (!abgeschlossen) {
          abgeschlossen = true;
          Setzen('cmi.core.lesson_status', 'completed');
        }
        Abschicken();
      }
      if (besser) Setzen('cmi.core.score.raw', punkte);
      if (belohnung || fertig) Abschicken();
    },

    abgebrochen() {
      reihe = null;
    },
  };

  return {
    Bericht(ereignis) {
      Ereignisse[ereignis.was]?.(ereignis);
    },
    // The unfinished series of an earlier session, for the page to take up.
    Fortsetzung: reihe && { ...reihe },
  };
}
