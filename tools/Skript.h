// Feeds the random source a fixed list of draws and records what was asked;
// after the list, a sequence of its own where one is given.
#pragma once

#include "Zufall.h"

#include <deque>
#include <functional>
#include <vector>

struct TSkript {
    explicit TSkript(std::deque<int32_t> ziehungen, std::function<int32_t(int32_t)> danach = {})
        : Ziehungen(std::move(ziehungen))
    {
        Zufall_umleiten([this, danach](int32_t n) {
            Bereiche.push_back(n);
            if (Ziehungen.empty() && danach)
                return danach(n);
            if (Ziehungen.empty()) {
                ++Zuviel;
                return 0;
            }
            const int32_t z = Ziehungen.front();
            Ziehungen.pop_front();
            return z;
        });
    }
    ~TSkript() { Zufall_umleiten({}); }
    TSkript(const TSkript&) = delete;
    TSkript& operator=(const TSkript&) = delete;

    // Adds draws for one more pair.
    void Paar(int32_t bild, int32_t subtrahend)
    {
        Ziehungen.push_back(bild);
        Ziehungen.push_back(subtrahend);
    }

    std::deque<int32_t> Ziehungen;
    std::vector<int32_t> Bereiche; // the n of every Random(n)
    int Zuviel = 0;                // draws asked beyond the script
};
