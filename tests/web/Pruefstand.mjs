// The browser tests' test stand: the site served on 127.0.0.1 by a small
// server that can leave out or break a file and notes every request.
import { createServer } from 'node:http';
import { createServer as createNetServer } from 'node:net';
import { readFile, stat } from 'node:fs/promises';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';

const Arten = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css', '.js': 'text/javascript',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.bmp': 'image/bmp', '.png': 'image/png',
  '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

// Serves the folder as a plain static server does, compressing nothing, with
// each file's time as Last-Modified (a file in `ersetzt`: the server's start)
// and a 304 for a request that has it already. `ersetzt` maps a path such as '/bilder/02_re.bmp' to
// null (missing) or to the bytes served instead; the server's `ersetzt` may
// be changed while it runs. Answers to paths that `halten` matches, or for
// which the function given to the server's halten() is true, wait until
// freigeben() is called. `port` takes the place
// of an earlier server, as a reload after a restart does. `praefix` serves
// the folder below that path (and nothing of it elsewhere), `arten` gives
// other types by a file's extension, `posten` answers a POST to a path with
// what its function makes of the request's body, as JSON. `vorab` is asked
// first of every request, with the request, the answer and the path: where
// it says true it has answered (or closed the connection) itself.
export async function Server(ordner, ersetzt = {}, { halten: muster = null, port = 0, praefix = '/', arten = {}, posten = {},
  vorab = async () => false } = {}) {
  const anfragen = [];
  let halten = null;
  let frei = null;
  let freigabe = () => {};
  const Halten = (passt) => {
    halten = passt;
    frei = new Promise((f) => { freigabe = f; });
  };
  const freigeben = () => { halten = null; freigabe(); };
  if (muster) Halten((pfad) => muster.test(pfad));
  const gestartet = new Date();
  const server = createServer(async (anfrage, erwiderung) => {
    const pfad = decodeURIComponent(new URL(anfrage.url, 'http://x').pathname);
    anfragen.push(pfad);
    if (await vorab(anfrage, erwiderung, pfad)) return;
    if (anfrage.method === 'POST' && posten[pfad]) {
      let inhalt = '';
      for await (const stueck of anfrage) inhalt += stueck;
      erwiderung.writeHead(200, { 'Content-Type': 'application/json' });
      erwiderung.end(JSON.stringify(posten[pfad](inhalt)));
      return;
    }
    if (halten?.(pfad)) await frei;
    const datei = pfad.endsWith('/') ? `${pfad}index.html` : pfad;
    try {
      if (datei in ersetzt && ersetzt[datei] === null) throw new Error('fehlt');
      if (!(datei in ersetzt) && !datei.startsWith(praefix)) throw new Error('nicht hier');
      const voll = path.join(ordner, path.normalize(datei.slice(praefix.length - 1)));
      const inhalt = datei in ersetzt ? ersetzt[datei] : await readFile(voll);
      const geaendert = new Date(Math.floor((datei in ersetzt ? gestartet : (await stat(voll)).mtime) / 1000) * 1000);
      const hat = Date.parse(anfrage.headers['if-modified-since'] || '');
      if (hat >= geaendert.getTime()) {
        erwiderung.writeHead(304, { 'Last-Modified': geaendert.toUTCString() });
        erwiderung.end();
        return;
      }
      erwiderung.writeHead(200, {
        'Content-Type': arten[path.extname(datei)] || Arten[path.extname(datei)] || 'application/octet-stream',
        'Last-Modified': geaendert.toUTCString(),
      });
      erwiderung.end(inhalt);
    } catch {
      erwiderung.writeHead(404, { 'Content-Type': 'text/plain' });
      erwiderung.end('nicht gefunden');
    }
  });
  // What went over the wire, answers' headers and bodies, on every connection.
  const verbindungen = [];
  server.on('connection', (v) => verbindungen.push(v));
  await new Promise((fertig) => server.listen(port, '127.0.0.1', fertig));
  return {
    ersetzt,
    adresse: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    anfragen,
    gesendet: () => verbindungen.reduce((summe, v) => summe + v.bytesWritten, 0),
    halten: Halten,
    freigeben,
    schliessen: () => new Promise((fertig) => { freigeben(); server.closeAllConnections?.(); server.close(fertig); }),
  };
}

// A server that takes every connection and never answers: an overloaded
// proxy, a dead access point that still holds the line.
export async function Haengender_Server(port) {
  const verbindungen = new Set();
  const server = createNetServer((v) => { verbindungen.add(v); v.on('close', () => verbindungen.delete(v)); });
  await new Promise((fertig) => server.listen(port, '127.0.0.1', fertig));
  return {
    schliessen: () => new Promise((fertig) => { for (const v of verbindungen) v.destroy(); server.close(fertig); }),
  };
}

// The built site: where ctest says, else the default build's.
export const Site = process.env.MORVELIN_SITE || fileURLToPath(new URL('../../build/site', import.meta.url));
// The built site's names (elemente.js): the elements' ids and the pictures
// in the flow's order, as the exercise has them.
export const Id = await import(pathToFileURL(path.join(Site, 'elemente.js')).href);

// The built site as the scenarios (Szenarien.mjs) have it served: by a
// server of this stand, whose answers can be held back, whose files can be
// replaced or taken away, which can be stopped and started again on its
// port, or give way to one that hangs; beside it a learning platform for the
// learning package (Lernplattform.mjs).
export async function Stand(site = Site) {
  const ersetzt = {};
  let server = await Server(site, ersetzt);
  const stand = {
    get adresse() { return server.adresse; },
    bilder: async () => Id.Bilder,
    lesen: (datei) => readFile(path.join(site, datei)),
    ersetzen: async (datei, bytes) => { ersetzt[`/${datei}`] = bytes; },
    zuruecksetzen: async () => { for (const k of Object.keys(ersetzt)) delete ersetzt[k]; },
    stoppen: () => server.schliessen(),
    starten: async () => { server = await Server(site, ersetzt, { port: server.port }); },
    halten: (passt) => server.halten(passt),
    freigeben: () => server.freigeben(),
    haengen: async () => {
      await server.schliessen();
      const haengt = await Haengender_Server(server.port);
      return { schliessen: async () => { await haengt.schliessen(); await stand.starten(); } };
    },
    plattform: async () => {
      const { Entpacken, Plattform } = await import('./Lernplattform.mjs');
      return Plattform(await Entpacken());
    },
    schliessen: () => server.schliessen(),
  };
  return stand;
}
