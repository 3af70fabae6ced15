// What the start screen waits for, begun as soon as the page's head names
// this script, while the rest of the page arrives: the exercise's
// WebAssembly module, compiled as it arrives where the server says it is
// WebAssembly and from its bytes where the server gives another type (a
// learning platform's server may not know the type), and the start picture,
// which the head names. Nothing here waits for another file.
export const Kompiliert = fetch('morvelin.wasm', { credentials: 'same-origin' }).then((antwort) =>
  (antwort.headers.get('Content-Type')?.startsWith('application/wasm')
    ? WebAssembly.compileStreaming(antwort)
    : antwort.arrayBuffer().then((bytes) => WebAssembly.compile(bytes))));

// A picture's file: its status and bytes, and a data address of those bytes,
// from which it is shown once the exercise has checked them. Asked for anew
// on every visit, so that a picture a school replaced is seen at once. It is
// decoded as it arrives, off the screen, so that it is drawn at once when shown.
export async function Abrufen(pfad) {
  try {
    const antwort = await fetch(pfad, { cache: 'no-cache' });
    if (!antwort.ok) return { status: antwort.status, bytes: null };
    const bytes = new Uint8Array(await antwort.arrayBuffer());
    let zeichen = '';
    for (let i = 0; i < bytes.length; i += 0x8000) zeichen += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    const adresse = `data:image/bmp;base64,${btoa(zeichen)}`;
    const vorab = new Image();
    vorab.src = adresse;
    // A file no browser can draw is the check's to report.
    vorab.decode().catch(() => {});
    return { status: 200, bytes, adresse };
  } catch {
    return { status: 0, bytes: null };
  }
}

export const Startbild = Abrufen(document.getElementById('Vorab').dataset.startbild);
