/*
 * Runs the subtraction exercise from start screen to reward and back, driving the window only
 * through element calls such as Visible, Text_setzen and SetFocus. The problem and the count live
 * in the globals Modus, Bildnummer, Minuend, Subtrahend and Anzahl_Richtige, which every step here
 * reads or changes. A small problem is followed by its big partner, and each tenth correct answer
 * leads to a reward screen instead of the next problem. The handlers run inside Ganz_ausfuehren,
 * so a missing picture is raised only after the screen and the count are consistent.
 */
#include "Regeln.h"
#include "Uebung.h"
#include "Zahl.h"
#include "Zufall.h"

namespace
{

// "17 minus 3": the problem shown, in words.
std::string Aufgabe_in_Worten()
{
    return IntToStr(Minuend) + " minus " + IntToStr(Subtrahend);
}

} // namespace

// Runs a whole step first and throws its picture error afterwards, so a bad file can't leave the
// screen half changed. Calls must not be nested: an inner one would clear the error already noted
// by the outer one.
void TAblauf::Ganz_ausfuehren(const std::function<void()>& routine)
{
    Bildfehler.reset();
    routine();
    if (Bildfehler) {
        // Copied before the reset, which destroys the stored object.
        const EBildFehler fehler = *Bildfehler;
        Bildfehler.reset();
        throw fehler;
    }
}

// Notes a failure instead of throwing, so it relies on a caller running inside Ganz_ausfuehren to
// raise it. Only the first error of a step is kept.
void TAblauf::Bild_zeigen(const TBild& bild)
{
    try {
        Bild_laden(bild.Pfad());
        Vorlesen(Element::Image1, bild.Name(), bild.Beschreibung());
    } catch (const EBildFehler& fehler) {
        Vorlesen(Element::Image1, "kein Bild", "");
        if (!Bildfehler)
            Bildfehler = fehler;
    }
}

void TAblauf::Start_einrichten()
{
    Ganz_ausfuehren([this] {
        Bild_zeigen(Bild_Start());
        Startwerte_setzen();
    });
}

// Shows what problem and reward screens share. Edit1 and BtStart are left to the callers, because
// a resumed reward needs them the other way round from a problem.
void TAblauf::Aufgabenbildschirm_zeigen()
{
    Text_setzen(Element::Label2, "Große Aufgabe!");
    Text_setzen(Element::Label4, "Kleine Aufgabe!");
    for (Element e : {Element::Label1, Element::Label2, Element::Label4, Element::Lb3, Element::Lb4,
                      Element::Lb5, Element::Lb6, Element::Edit2})
        Visible(e, true);
    Visible(Element::BtStop, true);
}

void TAblauf::Aufgabe_berichten()
{
    Aufgabe_gezeigt({Bildnummer, Minuend, Subtrahend, Modus == Grosse_Aufgabe, Anzahl_Richtige});
}

void TAblauf::BtStartClick()
{
    Ganz_ausfuehren([this] {
        // The button serves both Start and Weiter. The count tells them apart: it is 0 after a
        // stop or a finished series, but still 10 after the first reward.
        const Reihenbeginn wie = Anzahl_Richtige == 0 ? Reihenbeginn::Neu : Reihenbeginn::Weiter;
        Aufgabenbildschirm_zeigen();
        Randomize();
        Bildgroesse(Bildfeld_Aufgabe.breite, Bildfeld_Aufgabe.hoehe);
        Visible(Element::BtStart, false);
        Visible(Element::Edit1, true);
        SetFocus(Element::Edit1);

        Modus = Kleine_Aufgabe;
        Aufgabe_erzeugen();
        Zahlen_Anzeigen();

        Text_setzen(Element::Edit1, "?");
        SetFocus(Element::Edit1);
        SelectAll(Element::Edit1);
        Text_setzen(Element::Edit2, IntToStr(Anzahl_Richtige));
        Reihe_begonnen({wie, Anzahl_Richtige});
        Aufgabe_berichten();
    });
}

// Checks a saved position before it reaches the globals. A count of 20 may stand on a reward or on
// a problem, 21 only on a problem, and a full series can't be resumed. The subtrahend is held
// against the small number, since both partners share it.
bool TAblauf::Reihenlage_moeglich(const TReihenlage& lage)
{
    const bool belohnung_moeglich = lage.anzahl % Belohnung_Richtige == 0 && lage.anzahl > 0;
    const bool aufgabe_moeglich = lage.bildnummer >= 0 && lage.bildnummer <= Bildnummer_Hoechste &&
                                  lage.subtrahend >= 0 && lage.subtrahend <= lage.bildnummer;
    return lage.anzahl >= 0 && lage.anzahl < Reihe_Richtige &&
           (lage.belohnung ? belohnung_moeglich : aufgabe_moeglich);
}

// An impossible position returns false with nothing changed. A picture error leaves as an
// exception instead, but by then the series is already resumed.
bool TAblauf::Reihe_fortsetzen(const TReihenlage& lage)
{
    if (!Reihenlage_moeglich(lage))
        return false;

    Ganz_ausfuehren([this, &lage] {
        Anzahl_Richtige = lage.anzahl;
        Aufgabenbildschirm_zeigen();
        Text_setzen(Element::Edit2, IntToStr(Anzahl_Richtige));
        if (lage.belohnung) {
            // The reward screen as the answer that reached the count left it.
            Bild_richtige_anzeigen();
        } else {
            // Each pair has two members and the count starts at 0: an odd
            // count stands on a big partner.
            Modus = lage.anzahl % 2 == 0 ? Kleine_Aufgabe : Grosse_Aufgabe;
            Bildnummer = lage.bildnummer;
            Subtrahend = lage.subtrahend;
            // Only the small number is saved, so the big minuend is rebuilt: picture 7 with count
            // 13 gives 7 + Zehner.
            Minuend = Modus == Grosse_Aufgabe ? Bildnummer + Zehner : Bildnummer;
            Bildgroesse(Bildfeld_Aufgabe.breite, Bildfeld_Aufgabe.hoehe);
            Visible(Element::BtStart, false);
            Visible(Element::Edit1, true);
            Zahlen_Anzeigen();
            Text_setzen(Element::Edit1, "?");
            SetFocus(Element::Edit1);
            SelectAll(Element::Edit1);
        }
        Reihe_begonnen({Reihenbeginn::Fortgesetzt, Anzahl_Richtige});
        if (!lage.belohnung)
            Aufgabe_berichten();
    });
    return true;
}

void TAblauf::Zahlen_Anzeigen()
{
    Visible(Element::Image1, true);
    Bild_zeigen(Bild_Aufgabe(Bildnummer));
    Visible(Element::Panel1, Minuend >= Zehner);
    Text_setzen(Element::Lb3, IntToStr(Minuend));
    Text_setzen(Element::Lb5, IntToStr(Subtrahend));
    Vorlesen(Element::Edit1, "Aufgabe: " + Aufgabe_in_Worten(), Zeile(Element::Edit1).beschreibung);
}

void TAblauf::Eingabe_Zahl()
{
    Ganz_ausfuehren([this] {
        const std::string text = Text_lesen(Element::Edit1);
        try {
            Eingabe = StrToInt(text);
        } catch (const EConvertError&) {
            // Text that is no number counts as wrong: the subtrahend never exceeds the minuend, so
            // no correct result is negative.
            Eingabe = -1;
        }
        // What was checked, told once the screen shows what follows.
        TAntwort_geprueft geprueft{Minuend,
                                   Subtrahend,
                                   Modus == Grosse_Aufgabe,
                                   text,
                                   Eingabe == Minuend - Subtrahend,
                                   Anzahl_Richtige,
                                   false,
                                   false};

        // A wrong answer keeps the problem, Modus and the count; the selected question marks are
        // replaced by the next typing.
        if (!geprueft.richtig) {
            Text_setzen(Element::Edit1, "??");
            SelectAll(Element::Edit1);
            Ansagen("Falsch. Noch einmal: " + Aufgabe_in_Worten());
            Antwort_geprueft(geprueft);
            return;
        }

        Anzahl_Richtige = Anzahl_Richtige + 1;
        Text_setzen(Element::Edit2, IntToStr(Anzahl_Richtige));
        // Stored before the reward screen is built, because that sets the global count back to 0
        // at the end of the series.
        geprueft.anzahl = Anzahl_Richtige;

        // Ten answers are five complete pairs, so a reward never separates partners, and
        // BtStartClick can begin again with a small problem.
        if (Anzahl_Richtige % Belohnung_Richtige == 0) {
            geprueft.belohnung = Anzahl_Richtige < Reihe_Richtige;
            geprueft.fertig = Anzahl_Richtige == Reihe_Richtige;
            Bild_richtige_anzeigen();
            Antwort_geprueft(geprueft);
            return;
        }
        Bildgroesse(Bildfeld_Aufgabe.breite, Bildfeld_Aufgabe.hoehe);
        Modus = Modus == Kleine_Aufgabe ? Grosse_Aufgabe : Kleine_Aufgabe;
        // After 7 - 3, the switch to Grosse_Aufgabe only adds Zehner to the minuend; subtrahend
        // and picture stay the same.
        Aufgabe_erzeugen();
        Zahlen_Anzeigen();
        Schriftfarbe(Element::Edit1, clBlack);
        SetFocus(Element::Edit1);
        Text_setzen(Element::Edit1, "?");
        SelectAll(Element::Edit1);
        Ansagen("Richtig! " + IntToStr(Anzahl_Richtige) +
                " richtig. Aufgabe: " + Aufgabe_in_Worten());
        // The checked answer is reported before the new problem. Its numbers were copied at the
        // top, so they still belong to the old one.
        Antwort_geprueft(geprueft);
        Aufgabe_berichten();
    });
}

// Chooses between the reward and the end screen by the count, which must already include the
// latest answer.
void TAblauf::Bild_richtige_anzeigen()
{
    Visible(Element::Panel1, false);

    // The picture's message comes with the button that has the focus.
    const TBild bild = Bild_Belohnung(Anzahl_Richtige);
    const auto Knopf_vorlesen = [this, &bild](const std::string& aufschrift) {
        Vorlesen(Element::BtStart, bild.Name() + " " + bild.Beschreibung() + " " + aufschrift,
                 Zeile(Element::BtStart).beschreibung);
    };

    if (Anzahl_Richtige > 0 && Anzahl_Richtige < Reihe_Richtige &&
        Anzahl_Richtige % Belohnung_Richtige == 0) {
        Bildgroesse(Bildfeld_gross.breite, Bildfeld_gross.hoehe);
        Bild_zeigen(bild);
        Visible(Element::Edit1, false);
        Text_setzen(Element::BtStart, "Weiter");
        Knopf_vorlesen("Weiter");
        Visible(Element::BtStart, true);
        SetFocus(Element::BtStart);
        for (Element e : {Element::Lb3, Element::Lb4, Element::Lb5, Element::Lb6})
            Visible(e, false);
    } else if (Anzahl_Richtige == Reihe_Richtige) {
        Bildgroesse(Bildfeld_gross.breite, Bildfeld_gross.hoehe);
        Bild_zeigen(bild);
        Text_setzen(Element::BtStart, "Start");
        Knopf_vorlesen("Start");
        Visible(Element::BtStart, true);
        SetFocus(Element::BtStart);
        for (Element e :
             {Element::BtStop, Element::Lb3, Element::Lb4, Element::Lb5, Element::Lb6,
              Element::Label1, Element::Label2, Element::Label4, Element::Edit1, Element::Edit2})
            Visible(e, false);
        // Comes last, since the branches above depend on the count. The next click on Start then
        // begins a new series.
        Anzahl_Richtige = 0;
    }
}

void TAblauf::BtStopClick()
{
    Ganz_ausfuehren([this] {
        Bildgroesse(Bildfeld_gross.breite, Bildfeld_gross.hoehe);
        Bild_zeigen(Bild_Start());
        Text_setzen(Element::BtStart, "Start");
        Vorlesen(Element::BtStart, "", Zeile(Element::BtStart).beschreibung);
        Visible(Element::BtStart, true);
        for (Element e : {Element::Label1, Element::Label2, Element::Label4, Element::Lb3,
                          Element::Lb4, Element::Lb5, Element::Lb6, Element::Edit2, Element::BtStop,
                          Element::Edit1, Element::Panel1})
            Visible(e, false);
        // Stop may have had the focus and is hidden now; with it on Start,
        // Enter begins a new series, as on the reward and end screens.
        SetFocus(Element::BtStart);
        // Kept aside so that the report still carries the count reached.
        const int32_t anzahl = Anzahl_Richtige;
        Anzahl_Richtige = 0;
        Reihe_abgebrochen({anzahl});
    });
}
