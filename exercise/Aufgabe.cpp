#include "Regeln.h"
#include "Uebung.h"
#include "Zufall.h"

int32_t Modus = 0;
int32_t Bildnummer = 0;
int32_t Minuend = 0;
int32_t Subtrahend = 0;
int32_t Eingabe = 0;
int32_t Anzahl_Richtige = 0;

void Startwerte_setzen()
{
    Anzahl_Richtige = 0;
    Modus = Kleine_Aufgabe;
}

void Aufgabe_erzeugen()
{
    if (Modus == Kleine_Aufgabe) {
        // One second draw makes the empty picture and the trivial subtrahends
        // rarer; whatever the second draw gives stands.
        Bildnummer = Random(Bildnummer_Hoechste + 1);
        if (Bildnummer == 0)
            Bildnummer = Random(Bildnummer_Hoechste + 1);
        Minuend = Bildnummer;
        Subtrahend = Random(Minuend + 1);
        if (Subtrahend == 0 || Subtrahend == Minuend)
            Subtrahend = Random(Minuend + 1);
    } else if (Modus == Grosse_Aufgabe) {
        Minuend = Minuend + Zehner;
    }
}
