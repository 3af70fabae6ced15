// The elements each screen shows, besides what the flow says of them: for
// the tests of the fake window and the real one.
#pragma once

#include "Elemente.h"

#include <set>

using Elemente = std::set<Element>;

// Start, and the end of a series.
inline const Elemente Startbildschirm = {Element::Image1, Element::BtStart, Element::Label3};

inline Elemente Aufgabenbildschirm(bool zehnerblock)
{
    Elemente e = {Element::Image1, Element::Label4, Element::Label2, Element::Lb3,
                  Element::Lb4,    Element::Lb5,    Element::Lb6,    Element::Edit1,
                  Element::Label1, Element::Edit2,  Element::BtStop, Element::Label3};
    if (zehnerblock)
        e.insert(Element::Panel1);
    return e;
}

inline const Elemente Belohnungsbildschirm = {Element::Image1, Element::Label4, Element::Label2,
                                              Element::Label1, Element::Edit2,  Element::BtStart,
                                              Element::BtStop, Element::Label3};
