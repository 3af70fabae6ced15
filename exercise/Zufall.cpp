#include "Zufall.h"

#include <chrono>
#include <random>

namespace
{

std::mt19937& Generator()
{
    static std::mt19937 generator;
    return generator;
}

Zufallsquelle& Umleitung()
{
    static Zufallsquelle umleitung;
    return umleitung;
}

} // namespace

int32_t Random(int32_t n)
{
    if (Umleitung())
        return Umleitung()(n);
    // uniform_int_distribution rejects out-of-range draws, so there is no modulo bias.
    std::uniform_int_distribution<int32_t> verteilung(0, n - 1);
    return verteilung(Generator());
}

void Randomize()
{
    const auto jetzt = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq saat{static_cast<uint32_t>(jetzt), static_cast<uint32_t>(jetzt >> 32)};
    Generator().seed(saat);
}

void Zufall_umleiten(Zufallsquelle quelle)
{
    Umleitung() = std::move(quelle);
}
