// Inside a learning platform that plays the page as a SCORM 1.2 package:
// what the platform's API hears of a child's practice, for the teacher's
// report, from what the flow tells (its events, in Bericht).
//
// In normal mode (cmi.core.lesson_mode "normal", or none given):
// - as soon as the page is connected, the status "incomplete" unless the
//   platform says "completed" or "passed": Moodle's run-time turns "not
//   attempted" into "completed" at LMSFinish, so that a child who only
//   looked would be marked as done;
// - every answer as one interaction at its own index in the attempt: its
//   problem, what was typed, the right answer, the result, when, and how
//   long it took. Its id names the problem, the member of its pair and the
//   answer's number in its series: aufgabe_17_minus_3_gross_4, the fourth
//   answer, to the big partner 17 - 3 (versuch.js: the indices);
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
// - a commit once the page is ready, at every reward, at the end of a
//   series and when the page is hidden, each with the exit "suspend" while
//   the attempt is not completed, and each only when the platform answers
//   (laufzeit.js); LMSFinish once, when the page is left, with the session's
//   time.
// What no commit was seen to deliver, the device keeps (geraet.js), and a
// later session writes what the platform lacks: where the attempt is
// resumed or reviewed, at the answers' own indices; where the platform has
// begun a new one, at its first. The learner's login is read for the name
// under which the device keeps it, and for nothing else.
// In review mode (a finished attempt looked at again) the page is the plain
// drill and writes nothing but those answers; in browse mode (a teacher's
// preview) nothing but the status "browsed" of an attempt not yet begun,
// which keeps Moodle from marking it completed. A value the platform
// refuses is left out, and practice goes on; nothing is called after
// LMSFinish.

import { Kennung } from './aufgabenkennung.js';
import { Ablage, Aktivitaet } from './geraet.js';
import { Laufzeit } from './laufzeit.js';
import { Punkte } from './punkte.js';
import { ELEMENTE, Gelesen, Geraet_daten, Planen } from './versuch.js';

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

// The file that tells whether the platform answers (laufzeit.js): small,
// and in every package.
const PROBE = 'symbol.svg';

// `Gezeichnet` resolves once the screen as it is now has been drawn. The
// page calls Bereit once it is ready: the first commit waits for it.
export async function Berichten(API, { Gezeichnet }) {
  let Festhalten = () => {};
  const laufzeit = Laufzeit(API, { Gezeichnet, Probe: new URL(PROBE, document.baseURI).href, Vorher: () => Festhalten() });
  if (!laufzeit) return {};
  const { Setzen, Lesen, Schicken, Freigeben, Beenden } = laufzeit;
  const modus = Lesen('cmi.core.lesson_mode');
  const lernender = Lesen('cmi.core.student_id');
  // The device's copy; what it kept of others older than 14 days it removes.
  const ablage = await Ablage(lernender, Aktivitaet(document.baseURI));

  // Browse (a teacher's preview, which plays into the last attempt): an
  // attempt not yet begun is marked browsed, nothing else is written.
  if (!['', 'normal', 'review'].includes(modus)) {
    if (modus === 'browse' && Lesen('cmi.core.lesson_status') === 'not attempted') Setzen('cmi.core.lesson_status', 'browsed');
    addEventListener('pagehide', () => Beenden());
    return { Bericht() {}, Bereit() {} };
  }
  const normal = modus !== 'review';

  // What the platform holds of the attempt, what the device kept, and what
  // this session begins with.
  const status = Lesen('cmi.core.lesson_status', true);
  const plattform = {
    eintritt: Lesen('cmi.core.entry'),
    zaehler: Number(Lesen('cmi.interactions._count')) || 0,
    fortschritt: Gelesen(Lesen('cmi.suspend_data', true)),
    punkte: Number(Lesen('cmi.core.score.raw', true)) || 0,
    abgeschlossen: ['completed', 'passed'].includes(status),
  };
  const plan = Planen(plattform, ablage?.gelesen ?? null);
  const { versuch, antworten } = plan;
  const { aufzeichnen } = plan; // the answers from now on: where the platform's count is the package's
  let { gegeben, reihe, nummer, punkte, abgeschlossen } = plan;
  const zaehler = { klein: plan.klein, gross: plan.gross };
  let fortsetzend = false; // the series of an earlier session taken up
  let bereich = false; // the score's range set
  let gezeigt = Date.now(); // the problem answered was shown then

  // An answer at its index; once the platform refuses one, none more.
  let offen = true;
  const Schreiben = (antwort) => {
    if (!offen) return;
    const n = `cmi.interactions.${antwort.i}.`;
    offen = ELEMENTE.every((element, k) => Setzen(n + element, antwort.werte[k]) || element !== 'id');
  };
  // The device's copy, as the attempt stands; none once the attempt is
  // completed and everything delivered.
  const Merken = () => {
    for (const a of antworten) {
      a.geliefert ||= ELEMENTE.every((element) => laufzeit.Geliefert(`cmi.interactions.${a.i}.${element}`));
    }
    if (!ablage) return;
    if (abgeschlossen && laufzeit.Alles_geliefert() && antworten.every((a) => a.geliefert)) ablage.Entfernen();
    else ablage.Schreiben(Geraet_daten({ versuch, gegeben, reihe, nummer, ...zaehler, punkte, abgeschlossen, antworten }));
  };
  // Once for all the flow tells in one go (an answer and the next problem).
  let vorgemerkt = false;
  const Vormerken = () => {
    if (vorgemerkt) return;
    vorgemerkt = true;
    queueMicrotask(() => {
      vorgemerkt = false;
      Merken();
    });
  };
  for (const antwort of plan.schreiben) Schreiben(antwort);

  if (!normal) {
    if (plan.schreiben.length) Schicken();
    addEventListener('pagehide', () => {
      Merken();
      Beenden();
    });
    return { Bericht() {}, Bereit: () => Freigeben(Merken) };
  }

  // What the next session takes up, and the objectives as they stand. The
  // exit goes with every commit, not only with the finish: a session that
  // ends without one (a tablet's browser closed by the system, a flat
  // battery) is resumed from its last commit all the same.
  Festhalten = () => {
    Setzen('cmi.suspend_data', JSON.stringify({ versuch, gegeben, reihe, nummer, klein: zaehler.klein, gross: zaehler.gross }));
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
  const Punkte_setzen = () => {
    if (punkte > plattform.punkte) Setzen('cmi.core.score.raw', punkte);
  };

  // The first commit: the status, and what the device kept of a newer
  // state; a completion it kept first, the score after it.
  const vollendet = abgeschlossen && !plattform.abgeschlossen;
  Schicken(() => {
    if (!plattform.abgeschlossen) Setzen('cmi.core.lesson_status', vollendet ? 'completed' : 'incomplete');
    if (!vollendet) Punkte_setzen();
  });
  if (vollendet) Schicken(Punkte_setzen);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'hidden') return;
    Merken();
    Freigeben(Merken);
    Schicken();
  });
  addEventListener('pagehide', () => {
    Merken();
    Beenden(() => {
      Festhalten();
      Setzen('cmi.core.session_time', Zeitspanne(Date.now() - seit));
    });
  });
  const seit = Date.now();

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
      Vormerken();
    },

    geprueft({ minuend, subtrahend, gross, text, richtig, anzahl, belohnung, fertig }) {
      const jetzt = new Date();
      nummer++;
      const antwort = {
        i: gegeben++,
        werte: [Kennung(minuend, subtrahend, gross, nummer), 'numeric', text, minuend - subtrahend,
          richtig ? 'correct' : 'wrong', Uhrzeit(jetzt), Zeitspanne(jetzt - gezeigt)].map(String),
        geliefert: false,
      };
      antworten.push(antwort);
      if (aufzeichnen) Schreiben(antwort);
      gezeigt = jetzt.getTime();
      // A problem is counted by its first answer.
      if (reihe && !reihe.beantwortet) {
        const z = zaehler[gross ? 'gross' : 'klein'];
        z[0]++;
        if (richtig) z[1]++;
        reihe.beantwortet = true;
      }
      if (belohnung && reihe) Object.assign(reihe, { anzahl, belohnung: true });
      const besser = richtig && Punkte(anzahl) > punkte;
      if (besser) punkte = Punkte(anzahl);
      if (fertig) {
        reihe = null;
        if (!abgeschlossen) {
          abgeschlossen = true;
          Schicken(() => Setzen('cmi.core.lesson_status', 'completed'));
        }
        Schicken(() => Setzen('cmi.core.score.raw', punkte));
      } else {
        if (besser) Setzen('cmi.core.score.raw', punkte);
        if (belohnung) Schicken();
      }
      Vormerken();
    },

    abgebrochen() {
      reihe = null;
      Vormerken();
    },
  };

  return {
    Bericht(ereignis) {
      Ereignisse[ereignis.was]?.(ereignis);
    },
    // The unfinished series of an earlier session, for the page to take up.
    Fortsetzung: reihe && { ...reihe },
    Bereit: () => Freigeben(Merken),
  };
}
