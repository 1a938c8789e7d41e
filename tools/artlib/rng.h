#pragma once

#include <cstdint>

namespace art {

// A small deterministic generator (SplitMix64): the same seed gives the same
// artwork and the same sounds on every build and every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}

  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
  // Uniform in [-1, 1).
  double symmetric() { return 2.0 * uniform() - 1.0; }
  // Uniform integer in [0, n); 0 when n is not positive.
  int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<uint64_t>(n)) : 0; }

 private:
  uint64_t state_;
};

// A stateless hash of a few integers, for lattice noise and per-cell variation.
inline uint32_t hash32(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
  uint32_t h = a * 0x8DA6B343u ^ b * 0xD8163841u ^ c * 0xCB1AB31Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// The hash as a float in [0, 1).
inline float hashUnit(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
  return static_cast<float>(hash32(a, b, c) >> 8) * (1.0f / 16777216.0f);
}

}  // namespace art
