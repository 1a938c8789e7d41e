/*
 * Makes repeatable noise from integer lattice hashes, with no stored state. hash3 scrambles a
 * lattice cell and a seed, random01 turns the bits into a float, and the noise functions blend or
 * compare those values around a point. The two fbm sums add octaves of rising frequency and
 * halving weight, and the tile versions wrap the lattice so the result repeats.
 */
#include "noise.h"

#include <cmath>

namespace modelgen {

// The rotations between the multiplies make the order of the axes matter, so (1, 2, 0) and (2, 1,
// 0) hash apart. The closing shifts and multiplies spread every input bit into the low ones that
// random01 reads.
uint32_t hash3(int x, int y, int z, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h = (h << 17) | (h >> 15);
  h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Keeps 24 bits, as many as a float holds exactly; both 0 and 1 can come out.
float random01(uint32_t h) { return static_cast<float>(h & 0xFFFFFF) / static_cast<float>(0xFFFFFF); }

float valueNoise(const Vec3& p, uint32_t seed) {
  // Floor, not truncation, keeps cells even below zero: -0.25 lies in cell -1 at 0.75.
  float fx = std::floor(p.x), fy = std::floor(p.y), fz = std::floor(p.z);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy), iz = static_cast<int>(fz);
  float tx = p.x - fx, ty = p.y - fy, tz = p.z - fz;
  // Smooths the fraction so the slope is zero at lattice points and no creases show between cells.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  tz = tz * tz * (3 - 2 * tz);
  float c[2][2][2];
  for (int dz = 0; dz < 2; ++dz)
    for (int dy = 0; dy < 2; ++dy)
      for (int dx = 0; dx < 2; ++dx) c[dz][dy][dx] = random01(hash3(ix + dx, iy + dy, iz + dz, seed));
  float x00 = mix(c[0][0][0], c[0][0][1], tx), x10 = mix(c[0][1][0], c[0][1][1], tx);
  float x01 = mix(c[1][0][0], c[1][0][1], tx), x11 = mix(c[1][1][0], c[1][1][1], tx);
  return mix(mix(x00, x10, ty), mix(x01, x11, ty), tz);
}

// Dividing by the summed weights (0.9375 for four octaves) keeps the result in 0 to 1. It needs at
// least one octave.
float fbm(const Vec3& p, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  Vec3 q = p;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * valueNoise(q, seed + static_cast<uint32_t>(i) * 101u);
    norm += amp;
    amp *= 0.5f;
    // Slightly off 2, so the octaves' lattice points do not line up.
    q = q * 2.03f;
  }
  return sum / norm;
}

Cells cells(const Vec3& p, uint32_t seed) {
  int ix = static_cast<int>(std::floor(p.x)), iy = static_cast<int>(std::floor(p.y)),
      iz = static_cast<int>(std::floor(p.z));
  Cells out{1e9f, 1e9f, 0};
  for (int dz = -1; dz <= 1; ++dz)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        uint32_t h = hash3(ix + dx, iy + dy, iz + dz, seed);
        // The point's y and z come from rescrambling the cell's one hash, which also serves as its
        // id.
        Vec3 c{ix + dx + random01(h), iy + dy + random01(h * 747796405u + 1u),
               iz + dz + random01(h * 2891336453u + 7u)};
        float d = length(c - p);
        // A new nearest pushes the old one down to second, so both stay right in one pass.
        if (d < out.nearest) {
          out.second = out.nearest;
          out.nearest = d;
          out.id = h;
        } else if (d < out.second) {
          out.second = d;
        }
      }
  return out;
}

float tileNoise(float x, float y, int period, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto at = [&](int cx, int cy) {
    // The remainder of a negative number is negative, hence the second step: -1 with period 4
    // gives -1, then 3.
    cx = ((cx % period) + period) % period;
    cy = ((cy % period) + period) % period;
    return random01(hash3(cx, cy, 0, seed));
  };
  return mix(mix(at(ix, iy), at(ix + 1, iy), tx), mix(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
}

float tileFbm(float x, float y, int period, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * tileNoise(x, y, period, seed + static_cast<uint32_t>(i) * 101u);
    norm += amp;
    amp *= 0.5f;
    x *= 2.0f;
    y *= 2.0f;
    // The period doubles with the coordinates, so each octave still repeats over the caller's
    // original period.
    period *= 2;
  }
  return sum / norm;
}

}  // namespace modelgen
