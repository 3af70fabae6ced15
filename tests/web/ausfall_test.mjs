// The learning package when the network or the platform fails
// (Lernplattform.mjs, set as Moodle behaves: a commit sends only what
// changed, a lost commit's values are not sent again in the session, a
// failed request goes as a beacon that says "true"), in Debian's chromium:
// a Wi-Fi that drops, a line cut beyond the browser, the platform's session
// ended, an error page for a commit, beacons that never arrive, a page that
// dies, a slow platform. Each ends with every answer given stored once at
// its own index, and the next visit on the same device where the child
// stopped; on another device what the platform has, and nothing written
// over it. A browser context is a device.
import { test, before, beforeEach, after } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { Chromium, Chromium_seite } from './Motoren.mjs';
import { Id } from './Pruefstand.mjs';
import { Warten, Zustand, Bereit } from './Gang.mjs';
import { Entpacken, Plattform, Paketordner } from './Lernplattform.mjs';
import { Im_Fenster, Mit_Versuch, Behalten, Behalten_setzen, Behalten_abwarten, Aufrufe, Commits, Commits_abwarten, Naechste_Frage, Weiter, Ueben, Verlassen,
  Schliessen, Streng, Wie_gegeben } from './Spielen.mjs';

let browser;
let plattform;
before(async () => {
  browser = await Chromium();
  plattform = await Plattform(await Entpacken());
});
beforeEach(() => plattform.zuruecksetzen());
after(async () => {
  await browser?.close();
  await plattform?.schliessen();
});

// Each test's devices, closed after it.
let geraete = [];
const Geraet = async () => {
  const kontext = await browser.newContext();
  geraete.push(kontext);
  return kontext;
};
beforeEach(() => { geraete = []; });
const Aufraeumen = async () => { for (const kontext of geraete) await kontext.close(); };

// The next session of the attempt the platform holds, on a device, ready.
const Naechste_Sitzung = (kontext, weitere) => Im_Fenster(kontext, plattform, Mit_Versuch(plattform, plattform.naechster_versuch(weitere)));
// The right answers the screen counts, and whether it shows a reward.
const Lage = async (seite) => {
  const z = await Zustand(seite);
  return { anzahl: z.edit2, belohnung: z.start === 'Weiter' && z.sichtbar.includes('BtStart') };
};
// Whether the package's request asking if the platform answers got its answer.
const Beantwortet = (anfrage) => !anfrage.failure() && anfrage.redirectedTo() === null;

test('a Wi-Fi gone for ten answers, the reward among them: no commit while offline, all of them once it is back, each answer at its place', async () => {
  try {
    const tablet = await Geraet();
    const { spieler, fenster } = await Im_Fenster(tablet, plattform);
    await Weiter(fenster);
    const gegeben = await Ueben(fenster, 12);
    await Commits_abwarten(spieler, 2); // once ready, at the reward
    await tablet.setOffline(true);
    const frage = Naechste_Frage(tablet);
    await Ueben(fenster, 22, gegeben);
    assert.ok(!Beantwortet(await frage));
    assert.equal(await Commits(spieler), 2, 'a commit while offline');
    await tablet.setOffline(false);
    await Commits_abwarten(spieler, 3);
    // The reward's commit, made when the Wi-Fi was back, brought everything.
    Wie_gegeben(plattform, gegeben);
    await Ueben(fenster, 27, gegeben);
    await Verlassen(spieler, fenster, tablet);
    Streng(await Aufrufe(spieler));
    Wie_gegeben(plattform, gegeben);

    // The next session: where the child stopped, ten more, nothing written over.
    const zweite = await Naechste_Sitzung(tablet);
    assert.deepEqual(await Lage(zweite.fenster), { anzahl: '27', belohnung: false });
    await Ueben(zweite.fenster, 37, gegeben);
    await Verlassen(zweite.spieler, zweite.fenster, tablet);
    Wie_gegeben(plattform, gegeben);
  } finally {
    await Aufraeumen();
  }
});

test('a commit answered with an error page: its answers on the device, at their places in its next visit; another device writes nothing over them', async () => {
  try {
    const [tablet, laptop] = [await Geraet(), await Geraet()];
    const erste = await Im_Fenster(tablet, plattform);
    await Weiter(erste.fenster);
    const vom_tablet = await Ueben(erste.fenster, 12);
    await Commits_abwarten(erste.spieler, 2);
    plattform.stoerung = 'fehler';
    await Ueben(erste.fenster, 20, vom_tablet, () => Commits_abwarten(erste.spieler, 3));
    assert.equal((await Aufrufe(erste.spieler)).filter((a) => a.name === 'LMSCommit').at(-1).ergebnis, 'false');
    plattform.stoerung = null;
    await Ueben(erste.fenster, 25, vom_tablet);
    await Verlassen(erste.spieler, erste.fenster, tablet);
    Streng(await Aufrufe(erste.spieler), { commits_scheitern: true });
    // The platform lacks what went with the error: a hole.
    const mit_loch = plattform.interaktionen();
    assert.ok(mit_loch.includes(undefined) && mit_loch.length === vom_tablet.length, `${mit_loch.length} indices`);

    // Another device: the series goes on from the platform's state, and no
    // answer goes where the platform holds one.
    const zweite = await Naechste_Sitzung(laptop);
    assert.deepEqual(await Lage(zweite.fenster), { anzahl: '25', belohnung: false });
    const vom_laptop = await Ueben(zweite.fenster, 28);
    await Verlassen(zweite.spieler, zweite.fenster, laptop);
    Streng(await Aufrufe(zweite.spieler));
    assert.deepEqual(plattform.interaktionen(), mit_loch);
    assert.equal(plattform.gespeichert['cmi.core.score.raw'], '56');

    // The tablet again: the series from the laptop's newer state, the hole
    // filled with the tablet's answers; the laptop's it does not have.
    const dritte = await Naechste_Sitzung(tablet);
    assert.deepEqual(await Lage(dritte.fenster), { anzahl: '28', belohnung: false });
    await Commits_abwarten(dritte.spieler, 1);
    Wie_gegeben(plattform, vom_tablet);
    await Verlassen(dritte.spieler, dritte.fenster, tablet);

    // The laptop again: its answers after the tablet's, where they were given.
    const vierte = await Naechste_Sitzung(laptop);
    await Commits_abwarten(vierte.spieler, 1);
    Wie_gegeben(plattform, [...vom_tablet, ...vom_laptop]);
    const danach = await Ueben(vierte.fenster, 30);
    await Verlassen(vierte.spieler, vierte.fenster, laptop);
    Wie_gegeben(plattform, [...vom_tablet, ...vom_laptop, ...danach]);
  } finally {
    await Aufraeumen();
  }
});

// What keeps every commit from reaching the platform, set after the first
// reward: the page left while it lasts, the next visit once it is over.
for (const [name, stoerung] of [
  ['the platform\'s session ended (every request led to its login page)', 'anmeldung'],
  ['the line cut beyond the browser, which stays online', 'zu'],
  ['beacons that never arrive, a hidden page\'s commits', 'beacon_weg'],
]) {
  test(`${name}: nothing lost, the next visit on the same device where the child stopped`, async () => {
    try {
      const tablet = await Geraet();
      const { spieler, fenster } = await Im_Fenster(tablet, plattform);
      await Weiter(fenster);
      const gegeben = await Ueben(fenster, 12);
      await Commits_abwarten(spieler, 2);
      plattform.stoerung = stoerung;
      await Ueben(fenster, 22, gegeben);
      // No commit goes where no answer comes; a hidden page's goes, as a beacon.
      await Verlassen(spieler, fenster, tablet, { antwortet: stoerung === 'beacon_weg' });
      Streng(await Aufrufe(spieler), { commits_scheitern: true });
      assert.ok(plattform.interaktionen().length < gegeben.length);
      plattform.stoerung = null;

      const zweite = await Naechste_Sitzung(tablet);
      assert.deepEqual(await Lage(zweite.fenster), { anzahl: '22', belohnung: false });
      await Commits_abwarten(zweite.spieler, 1);
      Wie_gegeben(plattform, gegeben);
      await Ueben(zweite.fenster, 24, gegeben);
      await Verlassen(zweite.spieler, zweite.fenster, tablet);
      Streng(await Aufrufe(zweite.spieler));
      Wie_gegeben(plattform, gegeben);
    } finally {
      await Aufraeumen();
    }
  });
}

test('a page that dies without a goodbye: on another device the last reward, on the same device where it stopped, every answer at its place', async () => {
  try {
    const [tablet, laptop] = [await Geraet(), await Geraet()];
    const { spieler, fenster } = await Im_Fenster(tablet, plattform);
    await Weiter(fenster);
    const gegeben = await Ueben(fenster, 15, [], () => Commits_abwarten(spieler, 2));
    // Its copy written (a moment after the answer), then the page killed.
    await Behalten_abwarten(spieler, 'the device\'s copy at 15',
      (behalten) => Object.values(behalten).some((v) => v.daten.fortschritt.reihe?.anzahl === 15));
    const tot = new Promise((fertig) => fenster.roh.once('crash', fertig));
    const cdp = await tablet.newCDPSession(fenster.roh);
    cdp.send('Page.crash').catch(() => {});
    await tot;
    assert.ok(!plattform.commits.some((c) => c.ende), 'a goodbye');

    const anderswo = await Naechste_Sitzung(laptop);
    assert.deepEqual(await Lage(anderswo.fenster), { anzahl: '10', belohnung: true });
    await Schliessen(anderswo.spieler, anderswo.fenster);

    const zweite = await Naechste_Sitzung(tablet);
    assert.deepEqual(await Lage(zweite.fenster), { anzahl: '15', belohnung: false });
    await Commits_abwarten(zweite.spieler, 1);
    Wie_gegeben(plattform, gegeben);
  } finally {
    await Aufraeumen();
  }
});

// The answers of a session after a whole series, which only beacons carried
// and none delivered; then the platform's next visit.
for (const [name, weitere, ab] of [
  ['in a new attempt, before the new series\' answers, at its first indices', null, 0],
  ['in review of the attempt, at their own indices, and nothing else', { 'cmi.core.lesson_mode': 'review' }, null],
]) {
  test(`answers no commit delivered after a completed series go ${name}`, async () => {
    try {
      const tablet = await Geraet();
      const { spieler, fenster } = await Im_Fenster(tablet, plattform);
      await Weiter(fenster);
      const reihe = await Ueben(fenster, 50, [], async (richtig) => Commits_abwarten(spieler, richtig === 50 ? 7 : 1 + richtig / 10));
      Wie_gegeben(plattform, reihe);
      plattform.stoerung = 'beacon_weg';
      await Weiter(fenster);
      const danach = await Ueben(fenster, 3);
      await Verlassen(spieler, fenster, tablet);
      plattform.stoerung = null;
      const vorher = { ...plattform.gespeichert };

      if (!weitere) {
        plattform.zuruecksetzen();
        const neu = await Naechste_Sitzung(tablet);
        await Weiter(neu.fenster);
        const neue = await Ueben(neu.fenster, 2);
        await Verlassen(neu.spieler, neu.fenster, tablet);
        Wie_gegeben(plattform, [...danach, ...neue], { ab });
        assert.equal(plattform.gespeichert['cmi.core.lesson_status'], 'incomplete');
      } else {
        const rueckblick = await Naechste_Sitzung(tablet, weitere);
        await Commits_abwarten(rueckblick.spieler, 1);
        await Schliessen(rueckblick.spieler, rueckblick.fenster);
        Wie_gegeben(plattform, [...reihe, ...danach]);
        const geschrieben = Object.keys(plattform.gespeichert).filter((e) => plattform.gespeichert[e] !== vorher[e]);
        assert.ok(geschrieben.every((e) => e.startsWith('cmi.interactions.')), geschrieben.join(' '));
        // Completed and delivered: the device keeps nothing of it now.
        assert.deepEqual(await Behalten(rueckblick.spieler), {});
      }
    } finally {
      await Aufraeumen();
    }
  });
}

// The frames the page draws, each with whether it shows the reward whole
// (its picture decoded, Weiter on the screen); noted in the page.
const Bilder_notieren = (seite) => seite.js(() => {
  window.Bilder = [];
  const notieren = (zeit) => {
    const knopf = document.getElementById('BtStart');
    const bild = document.getElementById('Image1');
    window.Bilder.push({ zeit: performance.timeOrigin + zeit,
      belohnung: !knopf.hidden && knopf.textContent === 'Weiter' && bild.complete && bild.naturalWidth > 0 && bild.offsetWidth === 400 });
    requestAnimationFrame(notieren);
  };
  requestAnimationFrame(notieren);
});

test('a slow platform: the page ready and the reward drawn before a commit, what was tapped and typed while a commit held the page dropped', async (t) => {
  try {
    const tablet = await Geraet();
    plattform.halten();
    let angekommen = plattform.angekommen();
    const spieler = await tablet.newPage();
    await spieler.goto(plattform.spieler('modus=fenster'));
    const [seite] = await Promise.all([tablet.waitForEvent('page'), spieler.click('#oeffnen')]);
    // The first commit waits for the page to be ready, and the page for no commit.
    await angekommen;
    plattform.freigeben();
    const fenster = Chromium_seite(seite);
    await Bereit(fenster);
    const [bereit, erster] = [await fenster.js(() => performance.timeOrigin + performance.getEntriesByName('morvelin-bereit')[0].startTime),
      (await Aufrufe(spieler)).find((a) => a.name === 'LMSCommit')];
    assert.ok(bereit < erster.von, 'the first commit before the page was ready');

    const knopf = await fenster.roh.locator(`#${Id.BtStart}`).boundingBox();
    await Weiter(fenster);
    await Ueben(fenster, 9);
    await Bilder_notieren(fenster);
    plattform.halten();
    angekommen = plattform.angekommen();
    const { lb3, lb5 } = await Zustand(fenster);
    await fenster.tippen(String(lb3 - lb5));
    await Warten(fenster, 'the answer typed', (text) => document.getElementById('Edit1').value === text, String(lb3 - lb5));
    const enter = Date.now();
    await seite.keyboard.press('Enter');
    await angekommen;
    // The commit holds the page: a tap on Weiter and Enter, as a child gives
    // them, dated as they come, whenever the browser hands them on.
    const jetzt = Date.now() / 1000;
    const cdp = await tablet.newCDPSession(seite);
    const [x, y] = [knopf.x + knopf.width / 2, knopf.y + knopf.height / 2];
    const eingaben = [
      ['Input.dispatchMouseEvent', { type: 'mousePressed', x, y, button: 'left', clickCount: 1 }],
      ['Input.dispatchMouseEvent', { type: 'mouseReleased', x, y, button: 'left', clickCount: 1 }],
      ['Input.dispatchKeyEvent', { type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' }],
      ['Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 }],
    ].map(([art, ereignis]) => cdp.send(art, { ...ereignis, timestamp: jetzt }));
    plattform.freigeben();
    await Promise.all(eingaben);
    await Commits_abwarten(spieler, 2);
    const commit = (await Aufrufe(spieler)).filter((a) => a.name === 'LMSCommit').at(-1);
    assert.deepEqual(await Lage(fenster), { anzahl: '10', belohnung: true }, 'input of the time the commit held the page acted');
    // A frame showed the reward, and the next one began, before the commit.
    const bilder = await fenster.js(() => window.Bilder);
    const gezeigt = bilder.findIndex((b) => b.belohnung);
    assert.ok(gezeigt >= 0 && bilder[gezeigt + 1]?.zeit < commit.von, 'the reward not drawn before its commit');
    t.diagnostic(`Enter to the reward's frame: ${Math.round(bilder[gezeigt].zeit - enter)} ms; ` +
      `the commit held the page ${Math.round(commit.bis - commit.von)} ms`);
    // Input after it acts.
    await Weiter(fenster);
    assert.deepEqual(await Lage(fenster), { anzahl: '10', belohnung: false });
  } finally {
    await Aufraeumen();
  }
});

test('the device\'s copy: under a code, never the login; gone after 14 days unwritten; gone once the attempt is completed and delivered', async () => {
  try {
    const tablet = await Geraet();
    const { spieler, fenster } = await Im_Fenster(tablet, plattform);
    await Weiter(fenster);
    await Ueben(fenster, 3);
    const aktivitaet = `${plattform.adresse.slice(0, -1)}${Paketordner.replace(/\d+\/$/, '')}`;
    const name = createHash('sha256').update(`kind1\n${aktivitaet}`).digest('hex');
    const behalten = await Behalten(spieler);
    assert.deepEqual(Object.keys(behalten), [name]);
    assert.ok(!JSON.stringify(behalten).includes('kind1'));
    assert.equal(behalten[name].daten.antworten.length, 3);
    await Verlassen(spieler, fenster, tablet);
    // Moodle clears localStorage whenever its caches are purged.
    await spieler.evaluate(() => localStorage.clear());
    assert.deepEqual(Object.keys(await Behalten(spieler)), [name]);

    // Written 15 and 13 days ago: the older is gone at the next start, and
    // the session begins without its answers.
    const Tage = 24 * 3600 * 1000;
    const { daten } = (await Behalten(spieler))[name];
    await Behalten_setzen(spieler, name, { zeit: Date.now() - 15 * Tage, daten });
    await Behalten_setzen(spieler, 'anderer', { zeit: Date.now() - 13 * Tage, daten });
    const zweite = await Im_Fenster(tablet, plattform);
    await Commits_abwarten(zweite.spieler, 1);
    const danach = await Behalten(spieler);
    assert.ok('anderer' in danach);
    assert.deepEqual(danach[name]?.daten.antworten ?? [], []);
    await Weiter(zweite.fenster);
    await Ueben(zweite.fenster, 50, [], async (richtig) => { if (richtig === 50) await Commits_abwarten(zweite.spieler, 7); });
    assert.deepEqual(Object.keys(await Behalten(spieler)), ['anderer']);
  } finally {
    await Aufraeumen();
  }
});
