// The picture files: Windows bitmaps in the folder bilder/ below the working
// directory. Every part of the program that names a picture names it
// through these: the flow, the tool that draws them, the C++ tests and
// benchmarks, and (through the page's elemente.js) the page, its tests and
// its benchmark.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class Bildart { Start, Aufgabe, Belohnung };

struct TBild {
    Bildart art;
    int32_t zahl; // counters on a problem picture; correct answers on a reward

    // The file's name in bilder/, and its path relative to the working directory.
    std::string Datei() const;
    std::string Pfad() const;
    // What the picture shows, in words: its headline and its line below,
    // which a screen reader reads as the picture's name and description.
    std::string Name() const;
    std::string Beschreibung() const;
};

TBild Bild_Start();
TBild Bild_Aufgabe(int32_t nummer);
TBild Bild_Belohnung(int32_t anzahl); // after 10, 20, 30, 40 and 50 correct answers

// Every picture the program shows: start, problems 0 to 10, the five rewards.
std::vector<TBild> Alle_Bilder();
