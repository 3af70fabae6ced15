// The Moodle the cases play in (as ../shared/moodle/moodle-starten sets it
// up): its tree for PHP's CLI, its database for what it stored, its login.
import { execFile } from 'node:child_process';
import { readFile } from 'node:fs/promises';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';

const Ausfuehren = promisify(execFile);
const Hier = (datei) => fileURLToPath(new URL(datei, import.meta.url));
export const PASSWORT = 'Test#2026pw';

// Text as an SQL literal.
const Wort = (text) => `'${String(text).replaceAll("'", "''")}'`;

export function Moodle({ version = '50', adresse = 'http://127.0.0.1:8765', zustand = '/var/tmp/morvelin-moodle',
  pgport = 5437 } = {}) {
  const baum = `${zustand}/moodle`;
  const datenbank = `morvelin_moodle${version}`;

  // Rows of a query as objects, read as the site's own database user.
  async function Abfrage(sql) {
    const { stdout } = await Ausfuehren('psql', ['-X', '-A', '-t', '-q', '-h', '127.0.0.1', '-p', String(pgport),
      '-U', 'moodleuser', '-d', datenbank, '-c', `select coalesce(json_agg(t), '[]') from (${sql}) t`],
    { env: { ...process.env, PGPASSWORD: 'moodlepw' }, maxBuffer: 64 << 20 });
    return JSON.parse(stdout);
  }
  async function Befehl(sql) {
    const { stdout } = await Ausfuehren('psql', ['-X', '-A', '-t', '-q', '-h', '127.0.0.1', '-p', String(pgport),
      '-U', 'moodleuser', '-d', datenbank, '-c', sql], { env: { ...process.env, PGPASSWORD: 'moodlepw' } });
    return stdout.trim();
  }
  const Php = async (skript, ...argumente) =>
    (await Ausfuehren('php', [Hier(skript), ...argumente.map(String)], { cwd: baum, maxBuffer: 16 << 20 })).stdout;
  const Nutzer = (login) => `(select id from mdl_user where username = ${Wort(login)})`;

  return {
    adresse: adresse.replace(/\/$/, ''),
    version,
    baum,
    Abfrage,

    // Its release, as its version.php names it (5.0.6+ (Build: …)).
    async Release() {
      const text = await readFile(`${baum}/version.php`, 'utf8').catch(() => '');
      return /\$release\s*=\s*'([^']*)'/.exec(text)?.[1] ?? version;
    },

    // A SCORM activity of its own for a case, its package as the teacher
    // uploads it; `neues_fenster` for "In neuem Fenster".
    async Aktivitaet_anlegen(zip, name, neues_fenster = false) {
      return JSON.parse(await Php('anlegen.php', zip, name, neues_fenster ? 1 : 0));
    },

    // Everything stored of a child's attempts at an activity:
    // { attempt: { element: value } }, and when each was last written.
    async Gespeichert_lesen(scorm, login) {
      const zeilen = await Abfrage(`select a.attempt, e.element, v.value, v.timemodified
        from mdl_scorm_attempt a join mdl_scorm_scoes_value v on v.attemptid = a.id
        join mdl_scorm_element e on e.id = v.elementid
        where a.scormid = ${Number(scorm)} and a.userid = ${Nutzer(login)} order by a.attempt, e.element`);
      const versuche = {};
      for (const z of zeilen) {
        versuche[z.attempt] ??= { werte: {}, geschrieben: {} };
        versuche[z.attempt].werte[z.element] = z.value;
        versuche[z.attempt].geschrieben[z.element] = Number(z.timemodified);
      }
      return versuche;
    },

    // The activity's grade in the gradebook.
    async Bewertung(scorm, login) {
      const [z] = await Abfrage(`select gg.finalgrade from mdl_grade_grades gg join mdl_grade_items gi on gi.id = gg.itemid
        where gi.itemmodule = 'scorm' and gi.iteminstance = ${Number(scorm)} and gg.userid = ${Nutzer(login)}`);
      return z?.finalgrade ?? null;
    },

    // Ends a child's sessions on the server, as a timed-out session ends:
    // the next request of that browser finds no session and is sent to the
    // login page. Gives how many rows were removed.
    async Sitzungen_beenden(login) {
      const [{ anzahl }] = await Abfrage(`select count(*) as anzahl from mdl_sessions where userid = ${Nutzer(login)}`);
      await Befehl(`delete from mdl_sessions where userid = ${Nutzer(login)}`);
      return Number(anzahl);
    },

    // The highest interaction index any attempt on the site has used:
    // Moodle names each element once, site-wide (mdl_scorm_element), the
    // 18th interaction's id as cmi.interactions_17.id.
    async Hoechster_Index() {
      const [z] = await Abfrage(`select max(substring(element from '^cmi\\.interactions[._]([0-9]+)\\.')::int) as n
        from mdl_scorm_element`);
      return z?.n ?? -1;
    },

    // The elements whose making failed from `seit` (ms; a second earlier,
    // `vorlauf`, for a log line written just before) to `bis` because another
    // request had just made the same name: PostgreSQL's log of unique
    // violations of mdl_scorm_element. Null where the log cannot be read.
    async Doppelt_angelegt(seit, { bis = Infinity, vorlauf = 1000, log = '/var/log/postgresql/postgresql-15-main.log' } = {}) {
      const text = await readFile(log, 'utf8').catch(() => null);
      if (text === null) return null;
      const namen = [];
      let verletzt = false;
      for (const zeile of text.split('\n')) {
        const zeit = Date.parse(zeile.slice(0, 23).replace(' ', 'T') + 'Z');
        if (!(zeit >= seit - vorlauf && zeit < bis) || !zeile.includes(datenbank)) continue;
        if (zeile.includes('mdl_scorelem_ele_uix')) verletzt = true;
        const name = /Key \(element\)=\(([^)]*)\) already exists/.exec(zeile)?.[1];
        if (name && verletzt) {
          namen.push(name);
          verletzt = false;
        }
      }
      return namen;
    },

    // What Moodle's cache of element names holds for some names, against
    // mdl_scorm_element (elemente.php): { name: { tabelle, zwischenspeicher } }.
    Elemente_pruefen: async (namen) => (namen.length ? JSON.parse(await Php('elemente.php', ...namen)) : {}),

    // Interactions 0 … bis-1 stored for a child's first attempt beforehand
    // (ids "vorbelegt_N", through Moodle's own scorm_insert_track), so that
    // the package's next answers go to indices `bis` and on.
    Vorbelegen: (scorm, login, bis) => Php('vorbelegen.php', scorm, login, bis),

    // Logs a child in, in the page of a browser; done on the dashboard. The
    // fields are filled and the form sent in one task of the page: one of
    // Moodle's scripts on the login page, when late, emptied a password
    // filled before it ran.
    async Anmelden(seite, login) {
      await seite.goto(`${adresse}/login/index.php`);
      if (!(await seite.$('#username'))) return;
      await Promise.all([seite.waitForURL((url) => !url.pathname.startsWith('/login/')),
        seite.evaluate(([name, passwort]) => {
          document.getElementById('username').value = name;
          document.getElementById('password').value = passwort;
          const knopf = document.getElementById('loginbtn');
          knopf.form.requestSubmit(knopf);
        }, [login, PASSWORT])]);
    },
  };
}
