// The element operations as the C++ side calls them: strings and memory
// across the border, everything else in seite.js (Module.seite).
mergeInto(LibraryManager.library, {
  Seite_Titel: function (titel) { Module.seite.Titel(UTF8ToString(titel)); },
  Seite_Visible: function (e, sichtbar) { Module.seite.Visible(e, !!sichtbar); },
  Seite_Text_setzen: function (e, text) { Module.seite.Text_setzen(e, UTF8ToString(text)); },
  Seite_Textlaenge: function (e) { return lengthBytesUTF8(Module.seite.Text_lesen(e)); },
  Seite_Text_kopieren: function (e, puffer, groesse) {
    stringToUTF8(Module.seite.Text_lesen(e), puffer, groesse);
  },
  Seite_Bild_holen__deps: ['malloc'],
  Seite_Bild_holen: function (pfad, daten, laenge) {
    const datei = Module.seite.Bild_holen(UTF8ToString(pfad));
    if (datei.status !== 200) return datei.status;
    const p = _malloc(Math.max(datei.bytes.length, 1));
    HEAPU8.set(datei.bytes, p);
    HEAPU32[daten >> 2] = p;
    HEAP32[laenge >> 2] = datei.bytes.length;
    return 200;
  },
  Seite_Adresslaenge: function (pfad) {
    return lengthBytesUTF8(Module.seite.Adresse(UTF8ToString(pfad)));
  },
  Seite_Adresse_kopieren: function (pfad, puffer, groesse) {
    stringToUTF8(Module.seite.Adresse(UTF8ToString(pfad)), puffer, groesse);
  },
  Seite_Bild_wartet: function (wartet) { Module.seite.Bild_wartet(!!wartet); },
  Seite_Bild_zeigen: function (pfad) { Module.seite.Bild_zeigen(UTF8ToString(pfad)); },
  Seite_Bild_leeren: function () { Module.seite.Bild_leeren(); },
  Seite_Bildgroesse: function (b, h) { Module.seite.Bildgroesse(b, h); },
  Seite_SetFocus: function (e) { Module.seite.SetFocus(e); },
  Seite_SelectAll: function (e) { Module.seite.SelectAll(e); },
  Seite_Schriftfarbe: function (e, rgb) { Module.seite.Schriftfarbe(e, rgb >>> 0); },
  Seite_Vorlesen: function (e, name, beschreibung) {
    Module.seite.Vorlesen(e, UTF8ToString(name), UTF8ToString(beschreibung));
  },
  Seite_Ansagen: function (text) { Module.seite.Ansagen(UTF8ToString(text)); },
  Seite_Fehler_anzeigen: function (meldung) { Module.seite.Fehler_anzeigen(UTF8ToString(meldung)); },
});
