// The few commands of W3C WebDriver the walks use, over the protocol's HTTP
// and JSON with Node's own fetch: for WebKitWebDriver, and for Debian's
// chromedriver on a system that has no npm packages (the installed site's
// test), each a program Debian ships.
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
// The keys the walks press, as WebDriver names them.
export const Tasten = { Enter: '\uE007', Tab: '\uE004', Escape: '\uE00C', Backspace: '\uE003', ' ': ' ' };

async function Freier_Port() {
  const s = createServer();
  await new Promise((fertig) => s.listen(0, '127.0.0.1', fertig));
  const { port } = s.address();
  await new Promise((fertig) => s.close(fertig));
  return port;
}

// Whether a driver just started answers its status as a WebDriver does (it
// says nothing when it is ready): false once it has ended, an error after
// 30 s.
async function Bereit(treiber, port, name) {
  const bis = Date.now() + 30000;
  for (;;) {
    if (treiber.exitCode !== null) return false;
    try {
      const erwiderung = await fetch(`http://127.0.0.1:${port}/status`, { signal: AbortSignal.timeout(2000) });
      if (erwiderung.ok && (await erwiderung.json()).value?.ready) return true;
    } catch {
      // not listening yet
    }
    if (Date.now() > bis) throw new Error(`${name} on port ${port} did not answer within 30 s`);
    await new Promise((weiter) => setTimeout(weiter, 50));
  }
}

// Starts a driver on 127.0.0.1. It is told a port, which another program may
// take between the look and the driver's bind (CI runs two systems side by
// side on one loopback): a driver that cannot listen is started on another.
export async function Treiber(befehl, argumente, umgebung = {}) {
  for (let versuch = 1; ; versuch++) {
    const port = await Freier_Port();
    let gesagt = '';
    const kind = spawn(befehl, argumente(port), { env: { ...process.env, ...umgebung }, stdio: ['ignore', 'pipe', 'pipe'] });
    for (const strom of [kind.stdout, kind.stderr]) strom.on('data', (d) => { gesagt += d; });
    const fehler = (was) => new Error(`${was}; ${befehl} ${kind.exitCode === null ? 'runs' : `ended (${kind.exitCode})`}: ${gesagt}`);
    if (await Bereit(kind, port, befehl)) return { port, ende: () => kind.kill(), fehler };
    if (versuch === 3 || !/Unable to listen|Address already in use|bind/i.test(gesagt)) throw fehler(`${befehl} did not start`);
  }
}

// A session of the driver on that port with those capabilities; every
// command within a minute, or it fails with what the driver said.
export async function Sitzung(port, faehigkeiten, fehler = (was) => new Error(was)) {
  const basis = `http://127.0.0.1:${port}`;
  const befehl = async (methode, pfad, koerper) => {
    let erwiderung;
    try {
      erwiderung = await fetch(`${basis}${pfad}`, {
        method: methode, headers: { 'Content-Type': 'application/json' },
        body: koerper === undefined ? undefined : JSON.stringify(koerper), signal: AbortSignal.timeout(60000),
      });
    } catch (f) {
      throw fehler(`WebDriver ${methode} ${pfad}: ${f.message}`);
    }
    const { value } = await erwiderung.json();
    if (!erwiderung.ok) throw fehler(`WebDriver ${methode} ${pfad}: ${value?.error}: ${value?.message}`);
    return value;
  };
  const { sessionId } = await befehl('POST', '/session', { capabilities: { alwaysMatch: faehigkeiten } });
  const s = (pfad) => `/session/${sessionId}${pfad}`;
  const element = async (css) => (await befehl('POST', s('/element'), { using: 'css selector', value: css }))[ELEMENT];
  return {
    gehe: (adresse) => befehl('POST', s('/url'), { url: adresse }),
    js: (skript, argumente) => befehl('POST', s('/execute/sync'), { script: skript, args: argumente }),
    klicken: async (css) => befehl('POST', s(`/element/${await element(css)}/click`), {}),
    tasten: (zeichen) => befehl('POST', s('/actions'), {
      actions: [{ type: 'key', id: 'tastatur', actions: [...zeichen].flatMap((z) => [{ type: 'keyDown', value: z }, { type: 'keyUp', value: z }]) }],
    }),
    // Files for a file input: their paths, one a line.
    dateien: async (css, pfade) => befehl('POST', s(`/element/${await element(css)}/value`), { text: pfade.join('\n') }),
    neu_laden: () => befehl('POST', s('/refresh'), {}),
    groesse: (breite, hoehe) => befehl('POST', s('/window/rect'), { width: breite, height: hoehe }),
    // Into the frame of that element, and back to the page's top.
    rahmen: async (css) => befehl('POST', s('/frame'), { id: { [ELEMENT]: await element(css) } }),
    oben: () => befehl('POST', s('/frame'), { id: null }),
    beenden: () => befehl('DELETE', s('')),
  };
}
