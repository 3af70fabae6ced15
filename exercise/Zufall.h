// The random source of the exercise.
#pragma once

#include <cstdint>
#include <functional>

// A uniform integer from 0 to n - 1 (n >= 1).
int32_t Random(int32_t n);

// Seeds the generator from the clock. Until the first call the generator
// starts from a fixed seed, as nothing seeds it at program start.
void Randomize();

// Lets a test decide every draw: while set, Random(n) returns quelle(n).
// An empty function gives the generator back.
using Zufallsquelle = std::function<int32_t(int32_t n)>;
void Zufall_umleiten(Zufallsquelle quelle);
