// A window without widgets: keeps each element's visibility and text, the
// picture, the picture box's size, the focus and the selection, so the flow
// can be checked screen by screen.
#pragma once

#include "Uebung.h"

#include <map>
#include <set>
#include <string>

class TAttrappe : public TAblauf
{
public:
    TAttrappe()
    {
        Sichtbar = {Element::Image1, Element::BtStart};
        Texte = {
            {Element::Label4, "Label4"},   {Element::Label2, "Label2"}, {Element::Lb3, "Lb3"},
            {Element::Lb4, "-"},           {Element::Lb5, "Lb5"},       {Element::Lb6, "="},
            {Element::Label1, "Richtige"}, {Element::BtStart, "Start"}, {Element::BtStop, "Stop"}};
        Bild = Bild_Start;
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
    std::string Text_lesen(Element e) const override
    {
        const auto it = Texte.find(e);
        return it == Texte.end() ? std::string() : it->second;
    }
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

    // The learner types into the answer box; typing replaces a selection.
    void Tippen(const std::string& text)
    {
        Texte[Element::Edit1] = Markiert ? text : Texte[Element::Edit1] + text;
        Markiert = false;
    }

    std::set<Element> Sichtbar;
    std::map<Element, std::string> Texte;
    std::string Bild;
    std::set<std::string> Kaputt; // pictures that fail to load
    int Ladungen = 0;
    int Breite = 400;
    int Hoehe = 220;
    Element Fokus = Element::BtStart;
    bool Markiert = false;
    uint32_t Farbe = 0xffffff;
};
