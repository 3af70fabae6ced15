// A window without widgets: keeps each element's visibility and text, the
// picture, the picture box's size, the focus, the selection, what a screen
// reader would say and what the flow told of the practice, so the flow can be
// checked screen by screen.
#pragma once

#include "Bildschirme.h"
#include "Uebung.h"

#include <map>
#include <set>
#include <string>
#include <vector>

class TAttrappe : public TAblauf
{
public:
    // As the window is built: visibility and texts from the element table,
    // the start picture loaded.
    TAttrappe()
    {
        for (const TElementzeile& z : Elementtabelle) {
            if (z.sichtbar)
                Sichtbar.insert(z.element);
            Texte[z.element] = z.text;
        }
        Bild = Bild_Start().Pfad();
    }

    void Visible(Element e, bool sichtbar) override
    {
        if (sichtbar)
            Sichtbar.insert(e);
        else
            Sichtbar.erase(e);
    }
    void Text_setzen(Element e, const std::string& text) override
    {
        Texte[e] = text;
        if (e == Element::Edit1)
            Markiert = false;
    }
    std::string Text_lesen(Element e) const override { return Texte.at(e); }
    void Bild_laden(const std::string& pfad) override
    {
        ++Ladungen;
        if (Kaputt.count(pfad)) {
            Bild.clear();
            throw EBildFehler("Bitmap ist ungültig");
        }
        Bild = pfad;
    }
    void Bildgroesse(int breite, int hoehe) override
    {
        Breite = breite;
        Hoehe = hoehe;
    }
    void SetFocus(Element e) override { Fokus = e; }
    void SelectAll(Element e) override
    {
        if (e == Element::Edit1)
            Markiert = true;
    }
    void Schriftfarbe(Element, uint32_t rgb) override { Farbe = rgb; }
    void Vorlesen(Element e, const std::string& name, const std::string& beschreibung) override
    {
        Vorgelesen[e] = {name, beschreibung};
    }
    void Ansagen(const std::string& text) override { Angesagt.push_back(text); }
    void Reihe_begonnen(const TReihe_begonnen& e) override
    {
        const char* wie = e.wie == Reihenbeginn::Neu      ? "neu"
                          : e.wie == Reihenbeginn::Weiter ? "weiter"
                                                          : "fortgesetzt";
        Berichtet.push_back(std::string("begonnen ") + wie + " " + std::to_string(e.anzahl));
    }
    void Aufgabe_gezeigt(const TAufgabe_gezeigt& e) override
    {
        Berichtet.push_back("gezeigt " + std::to_string(e.minuend) + " - " +
                            std::to_string(e.subtrahend) + (e.gross ? " gross" : " klein") +
                            " Bild " + std::to_string(e.bildnummer) + " bei " +
                            std::to_string(e.anzahl));
    }
    void Antwort_geprueft(const TAntwort_geprueft& e) override
    {
        Berichtet.push_back(std::to_string(e.minuend) + " - " + std::to_string(e.subtrahend) +
                            (e.gross ? " gross" : " klein") + " \"" + e.text + "\" " +
                            (e.richtig ? "richtig " : "falsch ") + std::to_string(e.anzahl) +
                            (e.belohnung ? " belohnung" : "") + (e.fertig ? " fertig" : ""));
    }
    void Reihe_abgebrochen(const TReihe_abgebrochen& e) override
    {
        Berichtet.push_back("abgebrochen " + std::to_string(e.anzahl));
    }

    // The learner types into the answer box; typing replaces a selection.
    void Tippen(const std::string& text)
    {
        Texte[Element::Edit1] = Markiert ? text : Texte[Element::Edit1] + text;
        Markiert = false;
    }

    std::string Text(Element e) const { return Texte.at(e); }

    Elemente Sichtbar;
    std::map<Element, std::string> Texte;
    std::string Bild;
    std::set<std::string> Kaputt; // pictures that fail to load
    int Ladungen = 0;
    int Breite = Bildfeld_gross.breite; // as built
    int Hoehe = Bildfeld_gross.hoehe;
    Element Fokus = Element::BtStart;
    bool Markiert = false;
    uint32_t Farbe = 0xffffff;
    std::map<Element, std::pair<std::string, std::string>> Vorgelesen;
    std::vector<std::string> Angesagt;
    // What the flow told of the practice, each event in a line of its
    // fields: "begonnen neu 0", "gezeigt 7 - 3 klein Bild 7 bei 0",
    // "7 - 3 klein \"4\" richtig 1", "abgebrochen 3".
    std::vector<std::string> Berichtet;
};
