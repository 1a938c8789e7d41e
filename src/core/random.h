#pragma once

#include <cstdint>

// The game's random numbers: a generator of 0 .. 32767, seeded once from the clock on
// first use unless seeded explicitly (--seed).
void seedRandom(uint32_t seed);
// A seed from the clock, as a run that is not given one uses.
uint32_t clockSeed();
int32_t nextRandom();  // 0 .. 32767

// An integer 0 .. n - 1 for n of 1 or more; 0 for n = 0.
int32_t randomBelow(int32_t n);
// The scaling randomBelow applies to a raw draw r of 0 .. 32767.
int32_t scaleRandom(int32_t r, int32_t n);
