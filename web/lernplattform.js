// Inside a learning platform that plays the page as a SCORM 1.2 package:
// what the platform's API hears of a child's practice, for the teacher's
// report. LMSInitialize once, on load; at the first Start the status
// "incomplete" and the score's range; every answer as one interaction (the
// problem, what was typed, the right answer, the result, when, and how long
// it took); the score of the best series so far, 2 points a right answer and
// 100 for a whole series, which never goes down; the status "completed" with
// a whole series. LMSCommit at every reward, at the end of a series and when
// the page is hidden; LMSFinish once, when the page is left, with the
// session's time, and "suspend" while no series is complete, so that the
// platform takes the attempt up again. The child's name is never read, and
// nothing is kept between sessions beyond the platform's own record: a child
// who comes back meets the start screen, as after a Stop. A value the
// platform refuses is left out, and practice goes on; nothing is called
// after LMSFinish.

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

export function Melden(API) {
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

  // Where an earlier session of the attempt left off.
  let abgeschlossen = ['completed', 'passed'].includes(Lesen('cmi.core.lesson_status'));
  let punkte = Number(Lesen('cmi.core.score.raw')) || 0;
  let interaktion = Number(Lesen('cmi.interactions._count')) || 0;
  let interaktionen = true; // until the platform refuses one
  let begonnen = false;
  let antworten_in_reihe = 0;
  let gezeigt = Date.now(); // the problem answered was shown then

  const Abschicken = () => Rufen('LMSCommit', '');
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') Abschicken();
  });
  addEventListener('pagehide', () => {
    Setzen('cmi.core.session_time', Zeitspanne(Date.now() - seit));
    Setzen('cmi.core.exit', abgeschlossen ? '' : 'suspend');
    Rufen('LMSFinish', '');
    beendet = true;
  });

  return {
    Start(neue_reihe) {
      gezeigt = Date.now();
      if (!neue_reihe) return;
      antworten_in_reihe = 0;
      if (begonnen) return;
      begonnen = true;
      if (!abgeschlossen) Setzen('cmi.core.lesson_status', 'incomplete');
      Setzen('cmi.core.score.min', 0);
      Setzen('cmi.core.score.max', 100);
    },

    Antwort(minuend, subtrahend, text, richtig, anzahl, belohnung, fertig) {
      const jetzt = new Date();
      antworten_in_reihe++;
      if (interaktionen) {
        const n = `cmi.interactions.${interaktion}.`;
        interaktionen = Setzen(`${n}id`, `aufgabe_${minuend}_minus_${subtrahend}_${antworten_in_reihe}`);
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
      if (richtig && 2 * anzahl > punkte) {
        punkte = 2 * anzahl;
        Setzen('cmi.core.score.raw', punkte);
      }
      if (fertig && !abgeschlossen) {
        abgeschlossen = true;
        Setzen('cmi.core.lesson_status', 'completed');
      }
      if (belohnung) Abschicken();
    },
  };
}
