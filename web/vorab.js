// What the start screen waits for, asked for as soon as the page's head
// names this script, before the page's script runs: the exercise's
// WebAssembly module, compiled as it arrives where the server says it is
// WebAssembly and from its bytes where the server gives another type (a
// learning platform's server may not know the type), and the start picture.
import { Bilder } from './elemente.js';

export const Kompiliert = fetch('morvelin.wasm', { credentials: 'same-origin' }).then((antwort) =>
  (antwort.headers.get('Content-Type')?.startsWith('application/wasm')
    ? WebAssembly.compileStreaming(antwort)
    : antwort.arrayBuffer().then((bytes) => WebAssembly.compile(bytes))));

// Checked with the server, so that a picture a school replaced is seen at once.
export const Startbild = fetch(Bilder[0], { cache: 'no-cache' });
