/*
 * Turns a picture's kind and number into its file name, its path and the German words that
 * describe it. The Bild_ functions build the small TBild values, and the methods derive everything
 * from them on demand without touching the disk. Alle_Bilder lists the full set using the limits
 * that the exercise uses.
 */
#include "Bilder.h"

#include "Regeln.h"
#include "Zahl.h"

namespace
{

// At least two digits, like the pattern "0#": 0 -> "00", 7 -> "07", 10 -> "10".
std::string Zweistellig(int32_t zahl)
{
    const std::string ziffern = IntToStr(zahl);
    return ziffern.size() < 2 ? "0" + ziffern : ziffern;
}

} // namespace

std::string TBild::Datei() const
{
    switch (art) {
    case Bildart::Start:
        return "bild_start_Morvelin.bmp";
    case Bildart::Aufgabe:
        // Problem 7 gives "07_re.bmp". The number is that of the small problem, so its big partner
        // uses the same file.
        return Zweistellig(zahl) + "_re.bmp";
    case Bildart::Belohnung:
        // The file's number is half the count: "05" after 10 correct answers.
        return "bilder_richtige_" + Zweistellig(zahl / 2) + ".bmp";
    }
    // Reached only if art holds none of the listed values.
    return {};
}

std::string TBild::Pfad() const
{
    return "./bilder/" + Datei();
}

std::string TBild::Name() const
{
    switch (art) {
    case Bildart::Start:
        return "Morvelin";
    case Bildart::Aufgabe:
        return IntToStr(zahl) + " Plättchen";
    case Bildart::Belohnung:
        return IntToStr(zahl) + " richtig!";
    }
    return {};
}

std::string TBild::Beschreibung() const
{
    switch (art) {
    case Bildart::Start:
        return "Rechnen bis 20";
    case Bildart::Aufgabe:
        return "Das Bild zur Aufgabe zeigt die kleine Zahl als Plättchen.";
    case Bildart::Belohnung:
        // Only the count that completes the series gets the closing words; 10 to 40 get the
        // encouragement.
        return zahl == Reihe_Richtige ? "Geschafft! Die Reihe ist fertig." : "Super! Weiter so!";
    }
    return {};
}

TBild Bild_Start()
{
    return {Bildart::Start, 0};
}

TBild Bild_Aufgabe(int32_t nummer)
{
    return {Bildart::Aufgabe, nummer};
}

// Takes the count of correct answers, not the file's number: 30 leads to "bilder_richtige_15.bmp".
TBild Bild_Belohnung(int32_t anzahl)
{
    return {Bildart::Belohnung, anzahl};
}

std::vector<TBild> Alle_Bilder()
{
    std::vector<TBild> bilder = {Bild_Start()};
    for (int32_t n = 0; n <= Bildnummer_Hoechste; ++n)
        bilder.push_back(Bild_Aufgabe(n));
    // Starts at the first reward, not at 0, and includes the one that ends the series.
    for (int32_t anzahl = Belohnung_Richtige; anzahl <= Reihe_Richtige;
         anzahl += Belohnung_Richtige)
        bilder.push_back(Bild_Belohnung(anzahl));
    return bilder;
}
