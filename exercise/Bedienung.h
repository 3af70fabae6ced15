// How both windows are worked with the keyboard and a pointer: the order in
// which Tab reaches the elements, and when a click or tap into the answer
// box keeps its question marks selected.
#pragma once

#include "Elemente.h"

#include <algorithm>
#include <string_view>
#include <vector>

// The elements that take the focus, in the tab order: a tab position of 0
// leaves an element out, and a panel never takes the focus itself.
constexpr bool Nimmt_Fokus(const TElementzeile& z)
{
    return z.tab > 0 && z.art != Art::Block;
}

inline std::vector<const TElementzeile*> Tabreihenfolge()
{
    std::vector<const TElementzeile*> reihe;
    for (const TElementzeile& z : Elementtabelle)
        if (Nimmt_Fokus(z))
            reihe.push_back(&z);
    std::stable_sort(reihe.begin(), reihe.end(), [](auto* a, auto* b) { return a->tab < b->tab; });
    return reihe;
}

// The answer box holds only the program's own "?" or "??", which a click or
// tap keeps selected, so that the first digit typed replaces them: not once
// the learner has changed the text.
inline bool Eigene_Frage(std::string_view text, bool geaendert)
{
    return !geaendert && (text == "?" || text == "??");
}
