// An attempt as the package keeps it, and what a session writes when it
// begins: no DOM and no platform here, so that the rules can be tested alone.
//
// Each answer has its place in the attempt, its index among the attempt's
// interactions, fixed when it is given and kept with it. The platform's
// run-time takes an index only up to its count of stored interactions
// (cmi.interactions._count), and that count is the number of indices it
// holds, not the highest one plus one: after a hole (a commit that was lost)
// the next index it offers is one that holds an answer. So the package
// counts the attempt's answers itself (`gegeben`, in cmi.suspend_data and
// on the device), writes an answer the platform lacks again at its own index
// (which sends only what the platform does not have), and where the
// platform's count is below its own it writes the answers the device kept
// at their indices until the count is its own again. Where it cannot (a hole
// seen on another device), it records no interaction, for each would land on
// one the platform holds; the series, its status and score go on.
//
// The state an earlier session left (cmi.suspend_data): the attempt's mark
// (`versuch`, made when it began, so that a device tells its own attempt
// from a newer one), the answers given in it, the unfinished series if any,
// the number of its answers, and the objectives' tallies.

// An answer's values: the interaction's elements, in the order the device keeps them.
export const ELEMENTE = ['id', 'type', 'student_response', 'correct_responses.0.pattern', 'result', 'time', 'latency'];

const Zahl = (wert, bis) => Number.isInteger(wert) && wert >= 0 && wert <= bis;
const Zaehler = (z) => Array.isArray(z) && z.length === 2 && Zahl(z[0], 1e6) && Zahl(z[1], z[0]);
const MARKE = /^[0-9a-f]{12}$/;

// A series as the screen shows it: its problem by picture and subtrahend,
// its right answers, whether its reward is shown and whether the problem
// has had an answer. Which of these a series can reach the exercise decides
// when it takes the series up.
function Reihe_gueltig(reihe) {
  return reihe === null || (typeof reihe === 'object' && Zahl(reihe.bildnummer, 1e6) &&
    Zahl(reihe.subtrahend, 1e6) && Zahl(reihe.anzahl, 1e6) && typeof reihe.belohnung === 'boolean' &&
    typeof reihe.beantwortet === 'boolean');
}

// The state in a text (cmi.suspend_data, or the device's), or null for
// anything that is none. A state of 1.5.0 has neither mark nor count.
export function Gelesen(text) {
  let daten;
  try {
    daten = typeof text === 'string' ? JSON.parse(text) : text;
  } catch {
    return null;
  }
  const { versuch, gegeben, reihe, nummer, klein, gross } = daten ?? {};
  if (!Zahl(nummer, 1e6) || !Zaehler(klein) || !Zaehler(gross) || !Reihe_gueltig(reihe)) return null;
  if ((versuch !== undefined && !MARKE.test(versuch)) || (gegeben !== undefined && !Zahl(gegeben, 1e6))) return null;
  return { versuch, gegeben, reihe, nummer, klein, gross };
}

export const Neue_Marke = () => Array.from(crypto.getRandomValues(new Uint8Array(6)), (b) => b.toString(16).padStart(2, '0')).join('');

// What a session begins with, from what the platform holds (its entry
// cmi.core.entry, its count of interactions, the state it kept in
// cmi.suspend_data, its score and whether it has the attempt completed) and
// what the device kept of the learner's attempt (null: nothing), a record
// of Geraet_daten:
// - the attempt's mark and its answers so far (`gegeben`: the next index);
// - the answers to write now, in the order of their indices: each the
//   device kept and no commit was seen to deliver, and those that bring the
//   platform's count up to the package's;
// - whether the answers from now on can be recorded;
// - the state to go on from: only a resumed attempt takes a series up, and
//   of the platform's state and the device's the one with more answers
//   (the device's clock decides nothing); the score and the completion of
//   both; whether the device's state is newer than the platform's;
// - the answers the device keeps from now on.
// Answers the device kept of another attempt (one the platform replaced,
// or that began where no commit arrived) that no commit delivered go to
// this attempt's next indices, before any new one.
export function Planen({ eintritt, zaehler, fortschritt, punkte, abgeschlossen }, kept, neue_marke = Neue_Marke) {
  const bei_mir = kept && Array.isArray(kept.antworten) ? Gelesen(kept.fortschritt) : null;
  const eigen = !!bei_mir && !!fortschritt?.versuch && bei_mir.versuch === fortschritt.versuch;
  let gegeben = Math.max(zaehler, fortschritt?.gegeben ?? 0, eigen ? bei_mir.gegeben ?? 0 : 0);
  const antworten = [];
  for (const a of bei_mir ? kept.antworten : []) {
    if (!Zahl(a?.i, 1e6) || !Array.isArray(a.werte) || a.werte.length !== ELEMENTE.length) continue;
    if (eigen) antworten.push({ ...a });
    else if (!a.geliefert) antworten.push({ ...a, i: gegeben++ });
  }
  antworten.sort((a, b) => a.i - b.i);

  const schreiben = [];
  let bis = zaehler;
  for (const a of antworten) {
    if (a.geliefert && a.i < zaehler) continue; // the platform has it
    if (a.i > bis) break; // a hole the device cannot fill
    schreiben.push(a);
    if (a.i === bis) bis++;
  }

  const vom_geraet = eintritt === 'resume' && eigen && (bei_mir.gegeben ?? 0) > (fortschritt?.gegeben ?? -1);
  const weiter = eintritt !== 'resume' ? null : vom_geraet ? bei_mir : fortschritt;
  return {
    versuch: fortschritt?.versuch ?? neue_marke(),
    gegeben,
    schreiben,
    aufzeichnen: bis >= gegeben,
    reihe: weiter?.reihe ?? null,
    nummer: weiter?.nummer ?? 0,
    klein: [...(weiter?.klein ?? [0, 0])],
    gross: [...(weiter?.gross ?? [0, 0])],
    punkte: Math.max(punkte, eigen ? Number(kept.punkte) || 0 : 0),
    abgeschlossen: abgeschlossen || (eigen && kept.abgeschlossen === true),
    vom_geraet,
    antworten,
  };
}

// What the device keeps, from the attempt as it stands: its state, its
// score, whether it is completed, and its answers with whether a commit
// delivered each.
export const Geraet_daten = ({ versuch, gegeben, reihe, nummer, klein, gross, punkte, abgeschlossen, antworten }) =>
  ({ fortschritt: { versuch, gegeben, reihe, nummer, klein, gross }, punkte, abgeschlossen, antworten });
