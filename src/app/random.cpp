#include "core/random.h"

#include <ctime>

namespace {
uint32_t state = 1;
bool seeded = false;
}  // namespace

void seedRandom(uint32_t seed) {
  state = seed;
  seeded = true;
}

uint32_t clockSeed() { return static_cast<uint32_t>(std::time(nullptr)); }

int32_t nextRandom() {
  if (!seeded) seedRandom(clockSeed());
  // The classic linear congruential generator with a 15-bit result.
  state = state * 1103515245u + 12345u;
  return static_cast<int32_t>((state / 65536u) % 32768u);
}

int32_t scaleRandom(int32_t r, int32_t n) {
  // The float nearest 1 / 32767 lies just below it, so r = 32767 still gives n - 1.
  const double factor = static_cast<double>(3.0518509447574615e-05f);
  return static_cast<int32_t>(static_cast<double>(r) * n * factor);
}

int32_t randomBelow(int32_t n) { return scaleRandom(nextRandom(), n); }
