// Keeps every file of the site, so that after one visit the page starts
// without a network. Each request goes to the server first, so that a
// picture a school replaced is seen at once; only when no answer comes is
// the kept copy used. Nothing but the site's own files is asked for.
const STAND = '@STAND@';
const DATEIEN = @DATEIEN@;

self.addEventListener('install', (ereignis) => {
  ereignis.waitUntil(caches.open(STAND).then((ablage) => ablage.addAll(DATEIEN)));
  self.skipWaiting();
});

self.addEventListener('activate', (ereignis) => {
  ereignis.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== STAND) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (ereignis) => {
  const anfrage = ereignis.request;
  if (anfrage.method !== 'GET' || new URL(anfrage.url).origin !== self.location.origin) return;
  ereignis.respondWith((async () => {
    const ablage = await caches.open(STAND);
    try {
      const antwort = await fetch(anfrage);
      if (antwort.ok) await ablage.put(anfrage, antwort.clone());
      return antwort;
    } catch (fehler) {
      const kopie = await ablage.match(anfrage, { ignoreSearch: true });
      if (kopie) return kopie;
      throw fehler;
    }
  })());
});
