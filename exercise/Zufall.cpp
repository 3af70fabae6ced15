#include "Zufall.h"

#include <cstdint>
#include <ctime>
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
    // The clock to the nanosecond. timespec_get, unlike std::chrono's clocks,
    // brings no exception of its own into the browser's module.
    std::timespec jetzt{};
    std::timespec_get(&jetzt, TIME_UTC);
    const uint64_t ns = uint64_t(jetzt.tv_sec) * 1000000000u + uint64_t(jetzt.tv_nsec);
    std::seed_seq saat{static_cast<uint32_t>(ns), static_cast<uint32_t>(ns >> 32)};
    Generator().seed(saat);
}

void Zufall_umleiten(Zufallsquelle quelle)
{
    Umleitung() = std::move(quelle);
}
