/*
 * Computes repeating pseudo-random patterns from hashes of lattice cells. Cell indices are wrapped
 * before hashing, so opposite edges meet the same values and the result tiles. The fractal sum
 * stacks gradient noise, doubling its period along with its frequency; the cellular pattern
 * measures distances to one hashed point per cell.
 */
#include "artlib/noise.h"

#include <cmath>

#include "artlib/rng.h"

namespace art {

namespace {

// In C++ the remainder of a negative number is not positive, hence the second step: wrap(-1, 8)
// gives 7.
int wrap(int i, int period) { return ((i % period) + period) % period; }

// Slope and curvature are zero at 0 and 1, so neighbouring cells join without visible creases.
float fade(float t) { return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f); }

float corner(int ix, int iy, float dx, float dy, int period, uint32_t seed) {
  uint32_t h = hash32(static_cast<uint32_t>(wrap(ix, period)), static_cast<uint32_t>(wrap(iy, period)), seed);
  float angle = static_cast<float>(h >> 8) * (6.2831853f / 16777216.0f);
  return std::cos(angle) * dx + std::sin(angle) * dy;
}

}  // namespace

float gradientNoise(float x, float y, int period, uint32_t seed) {
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = x - x0, fy = y - y0;
  float n00 = corner(x0, y0, fx, fy, period, seed);
  float n10 = corner(x0 + 1, y0, fx - 1, fy, period, seed);
  float n01 = corner(x0, y0 + 1, fx, fy - 1, period, seed);
  float n11 = corner(x0 + 1, y0 + 1, fx - 1, fy - 1, period, seed);
  float u = fade(fx), v = fade(fy);
  float a = n00 + (n10 - n00) * u, b = n01 + (n11 - n01) * u;
  // With unit gradients the blend reaches about 0.707 at a cell's centre; the factor stretches
  // that to about 1.
  return (a + (b - a) * v) * 1.4142f;
}

float fbm(float u, float v, int cells, int octaves, uint32_t seed, float gain) {
  float sum = 0.0f, amplitude = 1.0f, norm = 0.0f;
  int period = cells;
  for (int o = 0; o < octaves; ++o) {
    sum += amplitude * gradientNoise(u * period, v * period, period, seed + 977u * o);
    norm += amplitude;
    amplitude *= gain;
    period *= 2;
  }
  return norm > 0 ? sum / norm : 0.0f;
}

CellSample cellular(float u, float v, int cells, uint32_t seed) {
  float x = u * cells, y = v * cells;
  int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  CellSample out{1e9f, 1e9f, 0};
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      int ix = cx + dx, iy = cy + dy;
      uint32_t wx = static_cast<uint32_t>(wrap(ix, cells)), wy = static_cast<uint32_t>(wrap(iy, cells));
      // The offset is hashed from the wrapped cell but added to the unwrapped one, which keeps
      // distances right across the seam.
      float px = ix + hashUnit(wx, wy, seed), py = iy + hashUnit(wx, wy, seed + 1);
      float d = std::hypot(px - x, py - y);
      if (d < out.f1) {
        out.f2 = out.f1;
        out.f1 = d;
        out.id = hash32(wx, wy, seed + 2);
      } else if (d < out.f2) {
        out.f2 = d;
      }
    }
  }
  return out;
}

}  // namespace art
