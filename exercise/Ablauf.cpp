#include "Uebung.h"
#include "Zahl.h"
#include "Zufall.h"

const char* const Bild_Start = "./bilder/bild_start_Morvelin.bmp";

namespace
{

// At least two digits, like the pattern "0#": 0 -> "00", 7 -> "07", 10 -> "10".
std::string Zweistellig(int32_t zahl)
{
    const std::string ziffern = IntToStr(zahl);
    return ziffern.size() < 2 ? "0" + ziffern : ziffern;
}

} // namespace

std::string Bild_Aufgabe(int32_t nummer)
{
    return "./bilder/" + Zweistellig(nummer) + "_re.bmp";
}

std::string Bild_Belohnung(int32_t anzahl)
{
    // The file's number is half the count: "05" after 10 correct answers.
    return "./bilder/bilder_richtige_" + Zweistellig(anzahl / 2) + ".bmp";
}

const char* Element_Name(Element e)
{
    switch (e) {
    case Element::Image1:
        return "Image1";
    case Element::Panel1:
        return "Panel1";
    case Element::Label1:
        return "Label1";
    case Element::Label2:
        return "Label2";
    case Element::Label4:
        return "Label4";
    case Element::Lb3:
        return "Lb3";
    case Element::Lb4:
        return "Lb4";
    case Element::Lb5:
        return "Lb5";
    case Element::Lb6:
        return "Lb6";
    case Element::Edit1:
        return "Edit1";
    case Element::Edit2:
        return "Edit2";
    case Element::BtStart:
        return "BtStart";
    case Element::BtStop:
        return "BtStop";
    }
    return "";
}

void TAblauf::Bild_zeigen(const std::string& pfad)
{
    try {
        Bild_laden(pfad);
    } catch (const EBildFehler& fehler) {
        if (!Bildfehler_da) {
            Bildfehler = fehler.what();
            Bildfehler_da = true;
        }
    }
}

void TAblauf::Bildfehler_weitergeben()
{
    if (!Bildfehler_da)
        return;
    Bildfehler_da = false;
    throw EBildFehler(std::move(Bildfehler));
}

void TAblauf::BtStartClick()
{
    Text_setzen(Element::Label2, "Große Aufgabe!");
    Text_setzen(Element::Label4, "Kleine Aufgabe!");
    Randomize();
    Bildgroesse(300, 145);
    for (Element e : {Element::Label1, Element::Label2, Element::Label4, Element::Lb3, Element::Lb4,
                      Element::Lb5, Element::Lb6, Element::Edit2})
        Visible(e, true);
    Visible(Element::BtStop, true);
    Visible(Element::BtStart, false);
    Visible(Element::Edit1, true);
    SetFocus(Element::Edit1);

    Modus = 1;
    Aufgabe_erzeugen();
    Zahlen_Anzeigen();

    Text_setzen(Element::Edit1, "?");
    SetFocus(Element::Edit1);
    SelectAll(Element::Edit1);
    Text_setzen(Element::Edit2, IntToStr(Anzahl_Richtige));
    Bildfehler_weitergeben();
}

void TAblauf::Zahlen_Anzeigen()
{
    Visible(Element::Image1, true);
    Bild_zeigen(Bild_Aufgabe(Bildnummer));
    Visible(Element::Panel1, Minuend >= 10);
    Text_setzen(Element::Lb3, IntToStr(Minuend));
    Text_setzen(Element::Lb5, IntToStr(Subtrahend));
}

void TAblauf::Eingabe_Zahl()
{
    try {
        Eingabe = StrToInt(Text_lesen(Element::Edit1));
    } catch (const EConvertError&) {
        Eingabe = -1;
    }

    if (Eingabe != Minuend - Subtrahend) {
        Text_setzen(Element::Edit1, "??");
        SelectAll(Element::Edit1);
        return;
    }

    Anzahl_Richtige = Anzahl_Richtige + 1;
    Text_setzen(Element::Edit2, IntToStr(Anzahl_Richtige));

    if (Anzahl_Richtige % 10 == 0) {
        Bild_richtige_anzeigen();
    } else {
        Bildgroesse(300, 145);
        Modus = Modus == 1 ? 2 : 1;
        Aufgabe_erzeugen();
        Zahlen_Anzeigen();
        Schriftfarbe(Element::Edit1, clBlack);
        SetFocus(Element::Edit1);
        Text_setzen(Element::Edit1, "?");
        SelectAll(Element::Edit1);
    }
    Bildfehler_weitergeben();
}

void TAblauf::Bild_richtige_anzeigen()
{
    Visible(Element::Panel1, false);

    if (Anzahl_Richtige == 10 || Anzahl_Richtige == 20 || Anzahl_Richtige == 30 ||
        Anzahl_Richtige == 40) {
        Bildgroesse(400, 220);
        Bild_zeigen(Bild_Belohnung(Anzahl_Richtige));
        Visible(Element::Edit1, false);
        Text_setzen(Element::BtStart, "Weiter");
        Visible(Element::BtStart, true);
        SetFocus(Element::BtStart);
        for (Element e : {Element::Lb3, Element::Lb4, Element::Lb5, Element::Lb6})
            Visible(e, false);
    } else if (Anzahl_Richtige == 50) {
        Bildgroesse(400, 220);
        Bild_zeigen(Bild_Belohnung(50));
        Text_setzen(Element::BtStart, "Start");
        Visible(Element::BtStart, true);
        SetFocus(Element::BtStart);
        for (Element e :
             {Element::BtStop, Element::Lb3, Element::Lb4, Element::Lb5, Element::Lb6,
              Element::Label1, Element::Label2, Element::Label4, Element::Edit1, Element::Edit2})
            Visible(e, false);
        Anzahl_Richtige = 0;
    }
}

void TAblauf::BtStopClick()
{
    Bildgroesse(400, 220);
    Bild_zeigen(Bild_Start);
    Text_setzen(Element::BtStart, "Start");
    Visible(Element::BtStart, true);
    for (Element e : {Element::Label1, Element::Label2, Element::Label4, Element::Lb3, Element::Lb4,
                      Element::Lb5, Element::Lb6, Element::Edit2, Element::BtStop, Element::Edit1,
                      Element::Panel1})
        Visible(e, false);
    Anzahl_Richtige = 0;
    Bildfehler_weitergeben();
}
