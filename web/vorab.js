// The page's first script, in its head (seite.html carries it inline, its
// hash in the page's policy): what the start screen needs, begun before any
// other file has arrived, and the start screen shown as soon as its picture
// is known.
//
// The window's client area is scaled as a whole to the part of the screen
// that can be seen (a touch keyboard makes it smaller), never cut and never
// scrolled, and centred there, from here before the first paint; the touch
// layout (beruehrung.css) fills the screen itself and leaves this alone.
//
// Every picture is fetched here, once, asked for anew on every visit so
// that a picture a school replaced is seen at once: its status, its bytes,
// a data address of them to show it from, and whether it is a file the build
// checked (its digest is the one the page's data names). A picture so known
// needs no check of the module's; any other waits for it (seite.js and
// Seite.cpp), and is never shown before. The start screen is in the page's
// markup, hidden until its picture is ready: with a picture so known, it is
// shown here, before the page's scripts or the exercise's module have
// arrived; a press of Start meanwhile is kept for the page's script.
//
// What the start screen needs comes first, alone on a slow line: the start
// picture and the styles (which the markup names). The rest is asked for
// here once the start picture has arrived, so that it does not share the
// line with it: the page's script with its modules, and the exercise's
// WebAssembly module, compiled as it arrives where the server says it is
// WebAssembly, from its bytes where the server gives another type (a
// learning platform's server may not know it).
(() => {
  const daten = JSON.parse(document.getElementById('Seitendaten').textContent);

  // What can be seen, in the page's pixels: what the browser shows, or the
  // part the page's script gives (a learning platform's frame).
  let Sicht = null;
  const wurzel = document.documentElement.style;
  function Einpassen() {
    const v = Sicht || window.visualViewport || { width: innerWidth, height: innerHeight, offsetLeft: 0, offsetTop: 0 };
    const { breite, hoehe } = daten.fenster;
    const massstab = Math.min(v.width / breite, v.height / hoehe);
    wurzel.setProperty('--massstab', massstab);
    wurzel.setProperty('--fenster-links', `${v.offsetLeft + (v.width - breite * massstab) / 2}px`);
    wurzel.setProperty('--fenster-oben', `${v.offsetTop + (v.height - hoehe * massstab) / 2}px`);
  }
  Einpassen();
  addEventListener('resize', Einpassen);
  window.visualViewport?.addEventListener('resize', Einpassen);
  window.visualViewport?.addEventListener('scroll', Einpassen);

  // A file's digest as the build computes it (seite_bauen): its length and
  // its FNV-1a of 32 bits.
  function Summe(bytes) {
    let h = 0x811c9dc5;
    for (let i = 0; i < bytes.length; i++) h = Math.imul(h ^ bytes[i], 0x01000193);
    return `${bytes.length}:${(h >>> 0).toString(16).padStart(8, '0')}`;
  }

  // A picture's file by its path in the site. One to be shown later is
  // decoded as it arrives, off the screen, so that it is drawn at once when
  // shown; a file no browser can draw is the check's to report.
  async function Abrufen(pfad, spaeter = true) {
    try {
      const antwort = await fetch(pfad, { cache: 'no-cache' });
      if (!antwort.ok) return { status: antwort.status, bytes: null };
      const bytes = new Uint8Array(await antwort.arrayBuffer());
      // In pieces of 1 KB: a spread of the whole file costs the start
      // picture some 5 ms in a cold script, these well below 1 ms.
      let zeichen = '';
      for (let i = 0; i < bytes.length; i += 1024) zeichen += String.fromCharCode.apply(null, bytes.subarray(i, i + 1024));
      const adresse = `data:image/bmp;base64,${btoa(zeichen)}`;
      if (spaeter) {
        const vorab = new Image();
        vorab.src = adresse;
        vorab.decode().catch(() => {});
      }
      return { status: 200, bytes, adresse, geprueft: Summe(bytes) === daten.summen[pfad] || undefined };
    } catch {
      return { status: 0, bytes: null };
    }
  }

  // The start screen, shown as soon as its picture is one the build checked
  // and drawn, once the page's markup is read.
  const Gelesen = new Promise((fertig) => {
    if (document.readyState !== 'loading') fertig();
    else document.addEventListener('readystatechange', fertig, { once: true });
  });
  // The start screen on the screen: the page's first contentful paint,
  // which the browser reports once it has shown the frame. A frame is
  // shown some tens of ms after it is painted, and work on the main thread
  // in between holds it back. A page in the background paints later, and
  // waits no longer; an engine that reports no paints does not wait.
  const Auf_dem_Schirm = new Promise((gezeigt) => {
    setTimeout(gezeigt, 300);
    try {
      new PerformanceObserver((liste, beobachter) => {
        if (!liste.getEntriesByName('first-contentful-paint').length) return;
        beobachter.disconnect();
        gezeigt();
      }).observe({ type: 'paint', buffered: true });
    } catch {
      gezeigt();
    }
  });
  const Startbild = Abrufen(daten.startbild, false);
  const Gezeigt = Startbild.then(async (bild) => {
    if (bild.geprueft !== true) return;
    await Gelesen;
    const Image1 = document.getElementById('Image1');
    Image1.src = bild.adresse;
    await Image1.decode().catch(() => {});
    delete document.getElementById('Form1').dataset.laedt;
    performance.mark('morvelin-startbildschirm');
    await Auf_dem_Schirm;
  });

  // Then the rest, all at once: the page's script, the modules it imports,
  // and the exercise's module.
  const Kompiliert = Gezeigt.then(() => fetch('morvelin.wasm', { credentials: 'same-origin' })).then((antwort) =>
    (antwort.headers.get('Content-Type')?.startsWith('application/wasm')
      ? WebAssembly.compileStreaming(antwort)
      : antwort.arrayBuffer().then((bytes) => WebAssembly.compile(bytes))));
  Gezeigt.then(() => {
    for (const modul of ['elemente.js', 'morvelin.js']) {
      document.head.append(Object.assign(document.createElement('link'), { rel: 'modulepreload', href: modul }));
    }
    import('./seite.js');
  });

  // Start or the credits line pressed before the page's script is there.
  let gedrueckt = null;
  const Merken = (klick) => { gedrueckt ||= klick.target.closest?.('#BtStart, #Label3')?.id || null; };
  document.addEventListener('click', Merken);

  // For the page's script: it takes over what was pressed so far.
  self.Morvelin_vorab = {
    // Fits the window into the given part ({ width, height, offsetLeft,
    // offsetTop }), or with null into what the browser shows.
    Einpassen(sicht) {
      Sicht = sicht;
      Einpassen();
    },
    Kompiliert,
    Abrufen,
    Startbild,
    Uebernehmen() {
      document.removeEventListener('click', Merken);
      return gedrueckt;
    },
  };
})();
