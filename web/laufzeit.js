// A learning platform's run-time (its SCORM 1.2 API) as the package calls
// it: every call guarded, what the package set and what a commit was seen to
// deliver of it, and the commits, each made only when the platform answers.
//
// A platform's run-time may send a value only when it has changed since the
// run-time last sent it, and count it as sent as soon as it builds the
// commit (Moodle's does): a value whose commit was lost is not sent again in
// the session. And a commit may say "true" without any answer of the
// platform's: offline, a run-time hands it to the browser as a beacon, and a
// hidden page's commits always go so. So a value counts as delivered only by
// a commit that said "true", made on a visible page right after the
// platform answered a request of the package's own (Erreichbar).
//
// Each commit is a synchronous request that holds the page until the
// platform answers. So it comes only after the screen that led to it has
// been drawn, and what a child typed or tapped while it held the page is
// dropped: it was meant for a screen that was not yet there. A commit the
// platform does not answer for is not made: its values stay unsent in the
// run-time and go with the next commit, at the next occasion or when the
// browser is online again; nothing is retried by a timer, for each commit
// holds the page.

const FRIST = 2000; // for the platform's answer, in ms

// Whether the platform answers: the package's own small file (an SVG), not
// from a cache, not by way of a redirect (Moodle's login page), within two
// seconds; anything else (a proxy's or a hotel's page) is no answer.
export async function Erreichbar(adresse) {
  const abbruch = new AbortController();
  const uhr = setTimeout(() => abbruch.abort(), FRIST);
  try {
    const erwiderung = await fetch(`${adresse}?erreichbar=${Date.now()}`,
      { cache: 'no-store', redirect: 'manual', credentials: 'same-origin', signal: abbruch.signal });
    return erwiderung.ok && (await erwiderung.text()).trimStart().startsWith('<svg');
  } catch {
    return false;
  } finally {
    clearTimeout(uhr);
  }
}

// The input the page drops while a commit holds it.
const EINGABEN = ['keydown', 'keypress', 'keyup', 'beforeinput', 'pointerdown', 'pointerup', 'mousedown', 'mouseup',
  'touchstart', 'touchend', 'click'];
const DRUECKEN = ['pointerdown', 'mousedown', 'touchstart'];

// Null where the platform refuses LMSInitialize. `Gezeichnet` resolves once
// the screen as it is now has been drawn; `Probe` is the address of the file
// Erreichbar asks for; `Vorher` sets what goes with every commit.
export function Laufzeit(API, { Gezeichnet, Probe, Vorher = () => {} }) {
  let beendet = false;
  const Rufen = (name, ...argumente) => {
    if (beendet) return '';
    try {
      return String(API[name](...argumente));
    } catch {
      return ''; // a platform whose call fails: as if it had refused
    }
  };
  if (Rufen('LMSInitialize', '') !== 'true') return null;
  const Angenommen = () => ['0', ''].includes(Rufen('LMSGetLastError'));

  // Each element as the package set it, as the run-time last sent it (as far
  // as the package can know) and as a commit delivered it.
  const werte = new Map();
  const gesendet = new Map();
  const geliefert = new Map();
  const abgelehnt = new Set();
  const Setzen = (element, wert) => {
    Rufen('LMSSetValue', element, String(wert));
    const ja = Angenommen();
    if (ja) werte.set(element, String(wert));
    else abgelehnt.add(element);
    return ja;
  };
  // A value read, which the platform holds: `bekannt` where setting it
  // again would send nothing.
  const Lesen = (element, bekannt = false) => {
    const wert = Rufen('LMSGetValue', element);
    if (!Angenommen()) return '';
    if (bekannt) for (const karte of [gesendet, geliefert]) karte.set(element, wert);
    return wert;
  };
  // As it stands delivered, or one the platform refused ever to take.
  const Geliefert = (element) => (werte.has(element) ? geliefert.get(element) === werte.get(element) : abgelehnt.has(element));

  // The times a commit held the page; a key pressed in one of them is
  // dropped until it is let go, a press of the pointer until its click.
  const gehalten = [];
  const tasten = new Set();
  let gedrueckt = false;
  const Gehalten = (zeit) => gehalten.some(([von, bis]) => zeit >= von && zeit <= bis);
  const Verwerfen = (ereignis) => {
    const waehrend = Gehalten(ereignis.timeStamp);
    const art = ereignis.type;
    if (art.startsWith('key')) {
      if (art === 'keydown' && waehrend) tasten.add(ereignis.code);
      const verworfen = waehrend || tasten.has(ereignis.code);
      if (art === 'keyup') tasten.delete(ereignis.code);
      return verworfen;
    }
    if (DRUECKEN.includes(art)) gedrueckt = waehrend;
    // A click of a key (Enter or space on a button) has no pointer.
    const zeiger = art !== 'beforeinput' && !(art === 'click' && ereignis.detail === 0);
    return waehrend || (zeiger && gedrueckt);
  };
  for (const art of EINGABEN) {
    addEventListener(art, (ereignis) => {
      if (!gehalten.length || !Verwerfen(ereignis)) return;
      ereignis.preventDefault();
      ereignis.stopImmediatePropagation();
    }, { capture: true, passive: false });
  }

  const Commit = () => {
    const sichtbar = document.visibilityState === 'visible';
    const dabei = [...werte].filter(([element, wert]) => gesendet.get(element) !== wert);
    for (const [element, wert] of dabei) gesendet.set(element, wert);
    const von = performance.now();
    const ja = Rufen('LMSCommit', '') === 'true';
    gehalten.push([von, performance.now()]);
    if (gehalten.length > 4) gehalten.shift();
    if (ja && sichtbar) for (const [element, wert] of dabei) geliefert.set(element, wert);
  };

  // The commits to make, each with what it sets first: a value that must
  // reach the platform in a commit of its own before another is set (Moodle
  // works out an activity's completion from the score as it stores it, with
  // the status it holds then) is set in the step after it. Steps that set
  // nothing go with the one before.
  const schritte = [];
  let unterwegs = false;
  let frei = false;
  let nachher = () => {};
  const Versteckt = (signal) => new Promise((weiter) => {
    if (document.visibilityState === 'hidden') weiter();
    else document.addEventListener('visibilitychange', weiter, { once: true, signal });
  });
  // While a commit is on its way, the page says so (data-sendet).
  const wurzel = document.documentElement.dataset;
  async function Abarbeiten() {
    if (unterwegs || !frei || !schritte.length) return;
    unterwegs = true;
    wurzel.sendet = '';
    try {
      while (schritte.length && !beendet) {
        const schritt = schritte[0];
        if (!schritt.gesetzt) {
          schritt.gesetzt = true;
          schritt.setzen();
        }
        Vorher();
        const gewartet = new AbortController();
        await Promise.race([Gezeichnet(), Versteckt(gewartet.signal)]);
        gewartet.abort();
        if (!(await Erreichbar(Probe)) || beendet) break;
        Commit();
        schritte.shift();
        nachher();
      }
    } finally {
      unterwegs = false;
      delete wurzel.sendet;
    }
  }
  addEventListener('online', Abarbeiten);

  return {
    Rufen, Setzen, Lesen, Geliefert,
    // Everything the package set so far has been delivered.
    Alles_geliefert: () => [...werte.keys()].every(Geliefert),
    // A commit to make, after `setzen`; none is begun before Freigeben.
    Schicken(setzen = null) {
      if (!setzen && schritte.length) return Abarbeiten();
      schritte.push({ setzen: setzen ?? (() => {}), gesetzt: false });
      return Abarbeiten();
    },
    // The commits may begin (the page is ready); `danach` runs after each.
    Freigeben(danach = nachher) {
      nachher = danach;
      frei = true;
      return Abarbeiten();
    },
    // The session's end: what the steps still to come would set, then
    // `zuletzt`, then LMSFinish; nothing is called after it.
    Beenden(zuletzt = () => {}) {
      for (const schritt of schritte.filter((s) => !s.gesetzt)) {
        schritt.gesetzt = true;
        schritt.setzen();
      }
      zuletzt();
      Rufen('LMSFinish', '');
      beendet = true;
    },
  };
}
