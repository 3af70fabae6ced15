// A download of Moodle's interactions report as a table of rows of cells,
// each cell the text the report held: its text download (tab-separated, as
// PHP's fputcsv writes it), its ODS and its Excel file (zip files of XML,
// opened with JSZip). Their tables are read with htmlparser2's parser in its
// XML mode, as they stream by: the browser's DOMParser took 640 ms in
// Chromium to build the ODS of a class of thirty with ten series each (6.8
// MB of XML), htmlparser2 some 100 ms; the files around the tables are small
// and read with DOMParser. What a cell holds is taken as Moodle wrote it;
// the Auswertung decides what it means.
import JSZip from 'jszip/lib/index.js';
// Its parser alone (the build names the file): the package's index brings
// its DOM along.
import { Parser } from 'htmlparser2-parser';

// Larger than any download of a class, and small enough to read at once.
export const GROESSTE_DATEI = 20 * 1024 * 1024;
const GROESSTER_INHALT = 200 * 1024 * 1024; // unpacked, in a spreadsheet

// A failure with the message the teacher reads.
export class Lesefehler extends Error {}

const XLSX = 'http://schemas.openxmlformats.org/spreadsheetml/2006/main';
const XLSX_BEZUG = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships';

const TRENNER = /[\t\r\n]/g;

// The text download: fields between tabs, a field in double quotes where it
// holds a space, a tab, a quote or a line break, its quotes doubled.
export function Text_lesen(text) {
  const zeilen = [];
  let zeile = [];
  let feld = '';
  let i = 0;
  const ende = () => { zeile.push(feld); feld = ''; };
  while (i < text.length) {
    const z = text[i];
    if (z === '"' && feld === '') {
      let j = i + 1;
      for (;;) {
        const k = text.indexOf('"', j);
        if (k < 0) { feld += text.slice(j); j = text.length; break; }
        feld += text.slice(j, k);
        if (text[k + 1] === '"') { feld += '"'; j = k + 2; } else { j = k + 1; break; }
      }
      i = j;
    } else if (z === '\t') {
      ende();
      i++;
    } else if (z === '\n' || z === '\r') {
      ende();
      zeilen.push(zeile);
      zeile = [];
      i += z === '\r' && text[i + 1] === '\n' ? 2 : 1;
    } else {
      TRENNER.lastIndex = i;
      const k = TRENNER.exec(text)?.index ?? text.length;
      feld += text.slice(i, k);
      i = k;
    }
  }
  if (feld !== '' || zeile.length) { ende(); zeilen.push(zeile); }
  return zeilen;
}

function Xml(text) {
  const dokument = new DOMParser().parseFromString(text, 'application/xml');
  if (dokument.getElementsByTagName('parsererror').length) throw new Lesefehler('kaputt');
  return dokument;
}

// Reads XML as it streams by: each element by its local name (a prefix is
// as the writer chose it), with a look-up of its attributes by their local
// names.
const lokal = (name) => name.slice(name.indexOf(':') + 1);
function Lesen_mit(text, bei) {
  const leser = new Parser({
    onopentag(name, attribute) {
      bei.auf?.(lokal(name), (gesucht) => {
        for (const schluessel in attribute) if (lokal(schluessel) === gesucht) return attribute[schluessel];
        return undefined;
      });
    },
    onclosetag: (name) => bei.zu?.(lokal(name)),
    ontext: (t) => bei.text?.(t),
  }, { xmlMode: true, decodeEntities: true });
  leser.write(text);
  leser.end();
}

// The first table of an ODS file: a number's value as the file holds it, a
// formula as written (a typed "=1+1"), else the cell's text: its paragraphs,
// with spaces, tabs and line breaks. Repeated cells and rows (as an office
// suite writes them) count as often as they repeat, but empty ones at a
// row's end, or the table's, not at all.
function Ods_lesen(text) {
  const zeilen = [];
  let tiefe = 0; // within the first table; 1 in it, more in a table inside it
  let fertig = false;
  let zeile = null;
  let leer = 0;
  let leere_zeilen = 0;
  let zeile_mal = 1;
  let zelle = null;
  let absatz = null;
  Lesen_mit(text, {
    auf(name, a) {
      if (fertig) return;
      if (name === 'table') tiefe++;
      if (tiefe !== 1) return;
      if (name === 'table-row') {
        zeile = [];
        leer = 0;
        zeile_mal = Math.max(1, Number(a('number-rows-repeated')) || 1);
      } else if ((name === 'table-cell' || name === 'covered-table-cell') && zeile) {
        zelle = { mal: Math.max(1, Number(a('number-columns-repeated')) || 1), art: a('value-type'), wert: a('value'), formel: a('formula'), absaetze: [] };
      } else if (zelle && name === 'p') absatz = '';
      else if (absatz !== null && name === 's') absatz += ' '.repeat(Number(a('c')) || 1);
      else if (absatz !== null && name === 'tab') absatz += '\t';
      else if (absatz !== null && name === 'line-break') absatz += '\n';
    },
    text(t) {
      if (absatz !== null) absatz += t;
    },
    zu(name) {
      if (fertig) return;
      if (name === 'table') {
        tiefe--;
        fertig = tiefe === 0;
      }
      if (tiefe !== 1) return;
      if (name === 'p' && absatz !== null) {
        zelle.absaetze.push(absatz);
        absatz = null;
      } else if ((name === 'table-cell' || name === 'covered-table-cell') && zelle) {
        const { art, mal } = zelle;
        let wert;
        if (art === 'float' || art === 'percentage' || art === 'currency') wert = zelle.wert ?? '';
        else if (!zelle.absaetze.length && zelle.formel) wert = zelle.formel.replace(/^of:/, '');
        else wert = zelle.absaetze.join('\n');
        zelle = null;
        if (wert === '') {
          leer += mal;
          return;
        }
        for (; leer > 0; leer--) zeile.push('');
        for (let m = 0; m < mal; m++) zeile.push(wert);
      } else if (name === 'table-row' && zeile) {
        if (!zeile.length) leere_zeilen += zeile_mal;
        else {
          for (; leere_zeilen > 0; leere_zeilen--) zeilen.push([]);
          for (let m = 0; m < Math.min(zeile_mal, 10000); m++) zeilen.push(zeile);
        }
        zeile = null;
      }
    },
  });
  return zeilen;
}

// A column's number from its letters: A is 0, Z 25, AA 26.
function Spalte(bezug) {
  let n = 0;
  for (const z of /^[A-Z]+/.exec(bezug)?.[0] ?? '') n = n * 26 + z.charCodeAt(0) - 64;
  return n - 1;
}

// The shared strings of an Excel file, each its runs' text (not their
// phonetic guides).
function Geteilte_lesen(text) {
  const texte = [];
  let eintrag = null;
  let lauf = null;
  let fuehrung = false;
  Lesen_mit(text, {
    auf(name) {
      if (name === 'si') eintrag = '';
      else if (name === 'rPh') fuehrung = true;
      else if (name === 't' && eintrag !== null && !fuehrung) lauf = '';
    },
    text(t) {
      if (lauf !== null) lauf += t;
    },
    zu(name) {
      if (name === 't' && lauf !== null) {
        eintrag += lauf;
        lauf = null;
      } else if (name === 'rPh') fuehrung = false;
      else if (name === 'si') {
        texte.push(eintrag);
        eintrag = null;
      }
    },
  });
  return texte;
}

// A sheet of an Excel file: its shared strings, inline strings, numbers as
// the file holds them, a formula as written (Excel keeps one without its
// "="; Moodle writes one for a value that begins with = or @).
function Blatt_lesen(text, geteilt) {
  const zeilen = [];
  let zeile = null;
  let zelle = null;
  let sammeln = null; // the element whose text is taken: v, f or t
  Lesen_mit(text, {
    auf(name, a) {
      if (name === 'row') {
        const nummer = Number(a('r')) - 1;
        if (!(nummer >= 0) || nummer > 1e6) throw new Lesefehler('kaputt');
        zeile = [];
        while (zeilen.length < nummer) zeilen.push([]);
        zeilen[nummer] = zeile;
      } else if (name === 'c' && zeile) {
        zelle = { ort: a('r'), art: a('t'), v: '', f: null, t: '' };
      } else if (zelle && (name === 'v' || name === 'f' || name === 't')) {
        sammeln = name;
        if (name === 'f') zelle.f = '';
      }
    },
    text(t) {
      if (sammeln) zelle[sammeln] += t;
    },
    zu(name) {
      if (name === sammeln) sammeln = null;
      else if (name === 'c' && zelle) {
        const { art, v, f } = zelle;
        let wert;
        if (f) wert = f.startsWith('@') ? f : `=${f}`;
        else if (art === 's') wert = geteilt[Number(v)] ?? '';
        else if (art === 'inlineStr') wert = zelle.t;
        else wert = v;
        const spalte = zelle.ort ? Spalte(zelle.ort) : zeile.length;
        zelle = null;
        if (wert === '') return;
        if (spalte < 0 || spalte > 100000) throw new Lesefehler('kaputt');
        while (zeile.length < spalte) zeile.push('');
        zeile[spalte] = wert;
      } else if (name === 'row') zeile = null;
    },
  });
  return zeilen;
}

// The first sheet of an Excel file, as its workbook names it.
async function Xlsx_lesen(zip) {
  const lesen = async (pfad) => {
    const datei = zip.file(pfad);
    if (!datei) throw new Lesefehler('kaputt');
    return datei.async('string');
  };
  const mappe = Xml(await lesen('xl/workbook.xml'));
  const blatt = mappe.getElementsByTagNameNS(XLSX, 'sheet')[0];
  if (!blatt) throw new Lesefehler('leer');
  const id = blatt.getAttributeNS(XLSX_BEZUG, 'id');
  const bezuege = Xml(await lesen('xl/_rels/workbook.xml.rels'));
  const ziel = [...bezuege.getElementsByTagName('Relationship')].find((b) => b.getAttribute('Id') === id)?.getAttribute('Target');
  if (!ziel) throw new Lesefehler('kaputt');
  const pfad = ziel.startsWith('/') ? ziel.slice(1) : `xl/${ziel}`;
  const geteilt = zip.file('xl/sharedStrings.xml') ? Geteilte_lesen(await lesen('xl/sharedStrings.xml')) : [];
  return Blatt_lesen(await lesen(pfad), geteilt);
}

// Reads one file (a File or a Blob with a name) into a table, or throws a
// Lesefehler: 'gross' (too large), 'leer' (nothing in it), 'kaputt' (a
// spreadsheet that cannot be read).
export async function Datei_lesen(datei) {
  if (datei.size > GROESSTE_DATEI) throw new Lesefehler('gross');
  if (datei.size === 0) throw new Lesefehler('leer');
  const bytes = new Uint8Array(await datei.arrayBuffer());
  let zeilen;
  if (bytes[0] === 0x50 && bytes[1] === 0x4b) {
    let zip;
    try {
      zip = await JSZip.loadAsync(bytes);
    } catch {
      throw new Lesefehler('kaputt');
    }
    let inhalt = 0;
    zip.forEach((_, eintrag) => { inhalt += eintrag._data?.uncompressedSize ?? 0; });
    if (inhalt > GROESSTER_INHALT) throw new Lesefehler('gross');
    try {
      if (zip.file('content.xml')) zeilen = Ods_lesen(await zip.file('content.xml').async('string'));
      else if (zip.file('xl/workbook.xml')) zeilen = await Xlsx_lesen(zip);
      else throw new Lesefehler('kaputt');
    } catch (fehler) {
      throw fehler instanceof Lesefehler ? fehler : new Lesefehler('kaputt');
    }
  } else {
    const text = new TextDecoder('utf-8').decode(bytes).replace(/^\ufeff/, '');
    zeilen = Text_lesen(text);
  }
  if (!zeilen.some((z) => z.some((zelle) => zelle !== ''))) throw new Lesefehler('leer');
  return zeilen;
}
