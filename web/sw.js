// Keeps every file of the site, so that after one visit the page starts
// without a network. Each request goes to the server first, so that a
// picture a school replaced is seen at the next visit; the kept copy answers
// when no answer comes, and when none has come within GEDULD ms (a server or
// proxy that takes the connection and hangs). After such a wait the next
// requests wait only KURZ ms for a while, so that the start is not held up
// file by file; the server is still asked behind each, and its answer, when
// it comes, is kept and ends the while. Nothing but the site's own files is
// asked for, and every request is answered.
const FASSUNG = '@FASSUNG@';
const DATEIEN = JSON.parse('@DATEIEN@');
const GEDULD = 1500;
const KURZ = 300;
const HAENGT_FUER = 15000;
const NICHT_DA = { status: 503, statusText: 'Service Unavailable', headers: { 'Content-Type': 'text/plain; charset=utf-8' } };
let haengt_bis = 0;

self.addEventListener('install', (ereignis) => {
  // Checked with the server rather than fetched again: the page has just
  // fetched them all.
  const anfragen = DATEIEN.map((datei) => new Request(datei, { cache: 'no-cache' }));
  ereignis.waitUntil(caches.open(FASSUNG).then((ablage) => ablage.addAll(anfragen)));
  self.skipWaiting();
});

self.addEventListener('activate', (ereignis) => {
  ereignis.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== FASSUNG) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (ereignis) => {
  const anfrage = ereignis.request;
  if (anfrage.method !== 'GET' || new URL(anfrage.url).origin !== self.location.origin) return;
  ereignis.respondWith((async () => {
    const ablage = await caches.open(FASSUNG);
    // Checked with the server every time, whatever the browser's own cache
    // holds, so that the site's files stay of one version.
    const vom_server = fetch(new Request(anfrage, { cache: 'no-cache' })).then(async (antwort) => {
      if (antwort.ok) await ablage.put(anfrage, antwort.clone());
      haengt_bis = 0;
      return antwort;
    });
    ereignis.waitUntil(vom_server.catch(() => {}));
    const kopie = await ablage.match(anfrage, { ignoreSearch: true });
    // A file the site does not keep: the server's answer, or without one a
    // plain "not available" rather than a failed promise, which the browser
    // reports as an error of the page.
    if (!kopie) return vom_server.catch(() => new Response('Ohne Netz nicht erreichbar.', NICHT_DA));
    const geduld = Date.now() < haengt_bis ? KURZ : GEDULD;
    const frist = new Promise((abgelaufen) => { setTimeout(() => abgelaufen(null), geduld); });
    try {
      const antwort = await Promise.race([vom_server, frist]);
      if (antwort) return antwort;
      haengt_bis = Date.now() + HAENGT_FUER;
    } catch {
      // No network at all.
    }
    return kopie;
  })());
});
