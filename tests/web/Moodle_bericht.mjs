// Downloads of Moodle's SCORM interactions report as Moodle writes them, for
// the Auswertung's tests: the rows as mod/scorm/report/interactions builds
// them (the name, the identity fields, "Versuch", "Begonnen am", "Letzter
// Versuch am", "Bewertung", the package's score, then for each answer the
// boxes ticked: question, response, right answer, result, escaped by s()),
// in its German or English words, written as its text download (tab-separated
// by PHP's fputcsv), its ODS (lib/odslib.class.php) or its Excel file (as
// PhpSpreadsheet writes one), as Moodle 4.5 does or as 5.0.6 does, which puts
// an apostrophe before a value that begins with =, +, - or @.
//
// A class is described as children, each with attempts, each a list of
// series, each a list of problems as shown: [problem, typed, typed, …], the
// problem as 'a-b' (a small problem) or 'A-b' with A above 10 or a '+' for
// the big partner of 0 - 0 ('10-0+'). A wrong answer may carry the kind the
// Auswertung must find for it: ['4', 'Zehner vergessen']. A child with `alt`
// has the ids of 1.4.0, which name no member.
import JSZip from 'jszip';

const WORTE = {
  de: { name: 'Name', email: 'E-Mail-Adresse', versuch: 'Versuch', begonnen: 'Begonnen am', zuletzt: 'Letzter Versuch am', bewertung: 'Bewertung',
    frage: 'Fragen', antwort: 'Antworten', richtig: 'Richtige Antworten', ergebnis: 'Ergebnis', nicht: 'Nicht versucht',
    tag: 'Freitag, 18. Dezember 2026, ', datum: '18. Dezember 2026, ' },
  en: { name: 'Name', email: 'Email address', versuch: 'Attempt', begonnen: 'Started on', zuletzt: 'Last accessed on', bewertung: 'Score',
    frage: 'Question', antwort: 'Response', richtig: 'Right answer', ergebnis: 'Result', nicht: 'Not attempted',
    tag: 'Friday, 18 December 2026, ', datum: '18 December 2026, ' },
};
const TITEL = 'Morvelin – Subtrahieren bis 20';
const BOXEN = ['frage', 'antwort', 'richtig', 'ergebnis'];

// Moodle's s(): htmlspecialchars with ENT_QUOTES.
const s = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;')
  .replace(/"/g, '&quot;').replace(/'/g, '&#039;');

// A problem as the fixture writes it: { minuend, subtrahend, gross }.
function Aufgabe(text) {
  const [, a, b, plus] = /^(\d+)-(\d+)(\+?)$/.exec(text);
  const minuend = Number(a);
  return { minuend, subtrahend: Number(b), gross: minuend > 10 || !!plus };
}

// The answers of one attempt as the package reports them, with their ids.
export function Interaktionen(reihen, { alt = false } = {}) {
  const liste = [];
  for (const reihe of reihen) {
    let nummer = 0;
    for (const [problem, ...getippt] of reihe) {
      const { minuend, subtrahend, gross } = Aufgabe(problem);
      for (const eintrag of getippt) {
        const text = Array.isArray(eintrag) ? eintrag[0] : eintrag;
        nummer++;
        liste.push({
          id: alt ? `aufgabe_${minuend}_minus_${subtrahend}_${nummer}` : `aufgabe_${minuend}_minus_${subtrahend}_${gross ? 'gross' : 'klein'}_${nummer}`,
          antwort: text, richtig: String(minuend - subtrahend), ergebnis: text === String(minuend - subtrahend) ? 'correct' : 'wrong',
        });
      }
    }
  }
  return liste;
}

// The report's rows: the header and one row per child and attempt.
export function Zeilen(klasse, { sprache = 'de', boxen = BOXEN, alt = false, email = true } = {}) {
  const w = WORTE[sprache];
  const versuche = klasse.flatMap((kind) => (kind.versuche.length ? kind.versuche : [null]).map((reihen, i) => ({ kind, reihen, nummer: i + 1 })));
  const alle = versuche.map((v) => (v.reihen ? Interaktionen(v.reihen, { alt: alt || v.kind.alt }) : []));
  const anzahl = Math.max(0, ...alle.map((a) => a.length));
  const kopf = [w.name, ...(email ? [w.email] : []), w.versuch, w.begonnen, w.zuletzt, w.bewertung, TITEL];
  for (let i = 0; i < anzahl; i++) for (const box of boxen) kopf.push(`${w[box]} ${i}`);
  const zeilen = [kopf];
  versuche.forEach((v, n) => {
    const wer = [v.kind.name, ...(email ? [v.kind.email] : [])];
    if (!v.reihen) {
      zeilen.push([...wer, '-', '-', '-', '-', w.nicht, ...Array(anzahl * boxen.length).fill('')]);
      return;
    }
    const richtige = Math.max(0, ...v.reihen.map((r) => Interaktionen([r]).filter((i) => i.ergebnis === 'correct').length));
    const punkte = String(Math.min(100, 2 * richtige));
    const uhr = `0${5 + n}:2${v.nummer}`;
    const zeile = [...wer, String(v.nummer), `@TAG@${uhr}`, `@TAG@${uhr}`, punkte, punkte];
    for (let i = 0; i < anzahl; i++) {
      const a = alle[n][i];
      for (const box of boxen) {
        if (!a) zeile.push('');
        else zeile.push({ frage: s(a.id), antwort: s(a.antwort), richtig: s(a.richtig), ergebnis: a.ergebnis }[box]);
      }
    }
    zeilen.push(zeile);
  });
  return { zeilen, worte: w };
}

// Moodle 5.0.6's escape_spreadsheet_formula, for every value but a lone "-".
const Escape = (wert) => (wert !== '-' && /^\s*[=+\-@]/.test(wert) ? `'${wert}` : wert);
// What Moodle's writers take for a number and for a formula.
const ZAHL = /^([+-]?)(?=\d|\.\d)\d*(\.\d*)?([Ee]([+-]?\d+))?$/;

function Datum(wert, w, format) {
  return wert.replace('@TAG@', format === 'txt' ? w.tag : w.datum);
}

// PHP's fputcsv with a tab: a field in quotes where it holds a tab, a
// space, a quote, a backslash or a line break, its quotes doubled.
function Text(zeilen, { moodle5 }) {
  return zeilen.map((z) => z.map((feld) => {
    const wert = moodle5 ? Escape(feld) : feld;
    return /[\t "\\\n\r]/.test(wert) ? `"${wert.replace(/"/g, '""')}"` : wert;
  }).join('\t')).join('\n') + '\n';
}

const Xml = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;').replace(/'/g, '&#039;');

// lib/odslib.class.php: write() makes a number, a formula, a blank or a string.
async function Ods(zeilen, { moodle5 }) {
  const spalten = Math.max(...zeilen.map((z) => z.length));
  let tabelle = '<table:table table:name="Interaktionen" table:style-name="ta1">\n';
  for (let c = 0; c < spalten; c++) tabelle += '<table:table-column/>\n';
  for (const zeile of zeilen) {
    tabelle += '<table:table-row>\n';
    for (let c = 0; c < spalten; c++) {
      const wert = zeile[c] ?? '';
      if (ZAHL.test(wert)) tabelle += `<table:table-cell office:value-type="float" office:value="${Xml(wert)}"><text:p>${Xml(wert)}</text:p></table:table-cell>\n`;
      else if (/^[=@]/.test(wert) && !moodle5) tabelle += `<table:table-cell table:formula="of:${wert}"></table:table-cell>\n`;
      else if (wert === '') tabelle += '<table:table-cell/>\n';
      else tabelle += `<table:table-cell office:value-type="string"><text:p>${Xml(moodle5 ? Escape(wert) : wert)}</text:p></table:table-cell>\n`;
    }
    tabelle += '</table:table-row>\n';
  }
  tabelle += '</table:table>\n';
  const inhalt = `<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">
  <office:body>
    <office:spreadsheet>
${tabelle}    </office:spreadsheet>
  </office:body>
</office:document-content>`;
  const zip = new JSZip();
  zip.file('mimetype', 'application/vnd.oasis.opendocument.spreadsheet', { compression: 'STORE' });
  zip.file('content.xml', inhalt);
  zip.file('meta.xml', '<?xml version="1.0" encoding="UTF-8"?><office:document-meta xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"/>');
  zip.file('styles.xml', '<?xml version="1.0" encoding="UTF-8"?><office:document-styles xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"/>');
  zip.file('META-INF/manifest.xml', '<?xml version="1.0" encoding="UTF-8"?><manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>');
  return zip.generateAsync({ type: 'nodebuffer', compression: 'DEFLATE' });
}

const Buchstaben = (c) => (c < 26 ? String.fromCharCode(65 + c) : Buchstaben(Math.floor(c / 26) - 1) + String.fromCharCode(65 + (c % 26)));

// As PhpSpreadsheet writes an Excel file: strings in the shared strings,
// numbers as values, a formula as a formula.
async function Xlsx(zeilen, { moodle5 }) {
  const geteilt = [];
  const index = new Map();
  const teilen = (text) => {
    if (!index.has(text)) { index.set(text, geteilt.length); geteilt.push(text); }
    return index.get(text);
  };
  let blatt = '';
  zeilen.forEach((zeile, r) => {
    blatt += `<row r="${r + 1}">`;
    zeile.forEach((wert, c) => {
      const ort = `${Buchstaben(c)}${r + 1}`;
      if (wert === '') blatt += `<c r="${ort}" s="0"/>`;
      else if (ZAHL.test(wert)) blatt += `<c r="${ort}" s="0"><v>${Xml(wert)}</v></c>`;
      else if (/^[=@]/.test(wert) && !moodle5) blatt += `<c r="${ort}" s="0"><f>${Xml(wert.replace(/^=/, ''))}</f><v></v></c>`;
      else blatt += `<c r="${ort}" s="1" t="s"><v>${teilen(moodle5 ? Escape(wert) : wert)}</v></c>`;
    });
    blatt += '</row>';
  });
  const zip = new JSZip();
  zip.file('[Content_Types].xml', '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>');
  zip.file('_rels/.rels', '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>');
  zip.file('xl/workbook.xml', '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Interaktionen" sheetId="1" r:id="rId3"/></sheets></workbook>');
  zip.file('xl/_rels/workbook.xml.rels', '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/></Relationships>');
  zip.file('xl/styles.xml', '<?xml version="1.0" encoding="UTF-8" standalone="yes"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"/>');
  zip.file('xl/sharedStrings.xml', `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="${geteilt.length}" uniqueCount="${geteilt.length}">${geteilt.map((t) => `<si><t xml:space="preserve">${Xml(t)}</t></si>`).join('')}</sst>`);
  zip.file('xl/worksheets/sheet1.xml', `<?xml version="1.0" encoding="UTF-8" standalone="yes"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheetData>${blatt}</sheetData></worksheet>`);
  return zip.generateAsync({ type: 'nodebuffer', compression: 'DEFLATE' });
}

// A download of the class's report: format 'txt', 'ods' or 'xlsx'.
export async function Download(klasse, { format = 'txt', moodle5 = false, ...optionen } = {}) {
  const { zeilen, worte } = Zeilen(klasse, optionen);
  const mit_datum = zeilen.map((z) => z.map((feld) => Datum(feld, worte, format)));
  if (format === 'txt') return Buffer.from(Text(mit_datum, { moodle5 }));
  if (format === 'ods') return Ods(mit_datum, { moodle5 });
  return Xlsx(mit_datum, { moodle5 });
}
