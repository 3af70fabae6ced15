// The school's line between the browsers and Moodle: an HTTP proxy on
// 127.0.0.1 that every browser of the harness goes through. It notes every
// request (what a commit sent, what Moodle answered, when), so that the
// harness can wait for what Moodle has answered, even for a beacon of a page
// already closed. Trennen() cuts the line beyond the browser: every request
// is read and then its connection dropped without an answer, and
// navigator.onLine stays true, as when a school's uplink fails.
import { createServer, request as Anfrage_senden } from 'node:http';

// Hop-by-hop headers stay on their own connection.
const NUR_HIER = new Set(['connection', 'proxy-connection', 'keep-alive', 'transfer-encoding', 'upgrade', 'te',
  'trailer', 'proxy-authorization', 'proxy-authenticate']);

// A commit's fields, url-encoded (Moodle's XHR) or as form data (its beacon).
export function Felder_lesen(koerper, art = '') {
  if (!koerper) return {};
  const grenze = /boundary=([^;]+)/.exec(art)?.[1];
  if (!grenze) return Object.fromEntries(new URLSearchParams(koerper));
  const felder = {};
  for (const teil of koerper.split(`--${grenze}`)) {
    const treffer = /name="([^"]+)"\r\n\r\n([\s\S]*)\r\n$/.exec(teil);
    if (treffer) felder[treffer[1]] = treffer[2];
  }
  return felder;
}

// The interaction indices a commit carried: cmi__interactions_17__id … (Moodle's
// SCORM 1.2 run-time names the 18th interaction cmi.interactions_17).
export const Indizes = (felder) => [...new Set(Object.keys(felder ?? {})
  .map((name) => /^cmi__interactions_+(\d+)__/.exec(name)?.[1]).filter((n) => n !== undefined).map(Number))]
  .sort((a, b) => a - b);

// `nur`: the one origin passed on (Moodle's); a browser's own calls home
// are answered 403 here and go nowhere.
export async function Zwischenstelle_starten({ nur } = {}) {
  const anfragen = [];
  const wartende = new Set();
  const verbindungen = new Set();
  let getrennt = false;

  // Each waiting condition is looked at again whenever a request finishes.
  const Melden = () => {
    for (const w of [...wartende]) {
      const treffer = w.bedingung(anfragen);
      if (treffer) {
        wartende.delete(w);
        clearTimeout(w.frist);
        w.fertig(treffer);
      }
    }
  };

  const server = createServer((ein, aus) => {
    const eintrag = { nr: anfragen.length + 1, methode: ein.method, adresse: ein.url, beginn: Date.now(),
      ende: null, status: null, antwort: '', koerper: '', art: ein.headers['content-type'] ?? '', gekappt: false,
      zugestellt: false, kopf: {}, fehler: null, anfragekopf: ein.headers };
    anfragen.push(eintrag);
    // A browser that gave up, or a line cut while Moodle worked on it: what
    // Moodle answered is still noted, but the browser never had it.
    aus.on('error', () => {});
    aus.on('finish', () => { eintrag.zugestellt = true; });
    const teile = [];
    ein.on('data', (stueck) => teile.push(stueck));
    ein.on('end', () => {
      const koerper = Buffer.concat(teile);
      eintrag.koerper = koerper.length < 1e6 ? koerper.toString('latin1') : '';
      eintrag.felder = Felder_lesen(eintrag.koerper, eintrag.art);
      if (getrennt) {
        // The request went out; no answer ever comes back.
        eintrag.gekappt = true;
        eintrag.ende = Date.now();
        ein.socket.destroy();
        Melden();
        return;
      }
      let ziel;
      try {
        ziel = new URL(ein.url);
      } catch {
        ziel = null;
      }
      if (!ziel || (nur && ziel.origin !== new URL(nur).origin)) {
        eintrag.status = 403;
        eintrag.fremd = true;
        eintrag.ende = Date.now();
        aus.writeHead(403).end();
        Melden();
        return;
      }
      const kopf = Object.fromEntries(Object.entries(ein.headers).filter(([name]) => !NUR_HIER.has(name)));
      const weiter = Anfrage_senden({ host: ziel.hostname, port: ziel.port || 80, method: ein.method,
        path: ziel.pathname + ziel.search, headers: { ...kopf, 'content-length': String(koerper.length) } }, (antwort) => {
        eintrag.status = antwort.statusCode;
        eintrag.kopf = antwort.headers;
        const zurueck = Object.fromEntries(Object.entries(antwort.headers).filter(([name]) => !NUR_HIER.has(name)));
        aus.writeHead(antwort.statusCode, zurueck);
        // Moodle's answer kept in part: enough for its error message.
        const erste = [];
        let laenge = 0;
        antwort.on('data', (stueck) => {
          if (laenge < 65536) erste.push(stueck);
          laenge += stueck.length;
          aus.write(stueck);
        });
        antwort.on('end', () => {
          eintrag.antwort = Buffer.concat(erste).toString('utf8', 0, 65536);
          eintrag.ende = Date.now();
          aus.end();
          Melden();
        });
      });
      weiter.on('error', (fehler) => {
        eintrag.fehler = fehler.message;
        eintrag.ende = Date.now();
        aus.destroy();
        Melden();
      });
      weiter.end(koerper);
    });
  });
  server.on('connection', (verbindung) => {
    verbindungen.add(verbindung);
    verbindung.on('close', () => verbindungen.delete(verbindung));
  });
  // Nothing here speaks TLS; a tunnel is refused.
  server.on('connect', (_anfrage, verbindung) => verbindung.destroy());
  await new Promise((bereit) => server.listen(0, '127.0.0.1', bereit));

  return {
    adresse: `http://127.0.0.1:${server.address().port}`,
    anfragen,
    get getrennt() { return getrennt; },
    // Cuts the line: open connections dropped at once, new requests after
    // they are read.
    Trennen() {
      getrennt = true;
      for (const v of verbindungen) v.destroy();
    },
    Verbinden() { getrennt = false; },
    // Waits until bedingung(all requests so far) gives something, looked at
    // whenever a request has been answered or cut; fails after `sekunden`
    // with what was awaited.
    Warten(bedingung, was, sekunden = 60) {
      const schon = bedingung(anfragen);
      if (schon) return Promise.resolve(schon);
      return new Promise((fertig, fehler) => {
        const w = { bedingung, fertig };
        w.frist = setTimeout(() => {
          wartende.delete(w);
          fehler(new Error(`waited ${sekunden} s at the proxy for: ${was}`));
        }, sekunden * 1000);
        wartende.add(w);
      });
    },
    // Every request begun since `seit` has been answered or cut.
    Alle_fertig: (seit) => anfragen.filter((a) => a.beginn >= seit).every((a) => a.ende !== null),
    Schliessen() {
      for (const v of verbindungen) v.destroy();
      return new Promise((zu) => server.close(zu));
    },
  };
}
