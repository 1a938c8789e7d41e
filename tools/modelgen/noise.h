#pragma once

#include <cstdint>

#include "vec.h"

namespace modelgen {

// Deterministic value noise and its sums; the same inputs give the same texture on
// every run and every machine.
uint32_t hash3(int x, int y, int z, uint32_t seed);
float valueNoise(const Vec3& p, uint32_t seed);            // 0 to 1, smooth
float fbm(const Vec3& p, uint32_t seed, int octaves = 4);  // 0 to 1
// Distance to the nearest of a jittered grid of points, and to the second nearest:
// stone blocks, scales, cobbles.
struct Cells {
  float nearest;
  float second;
  uint32_t id;
};
Cells cells(const Vec3& p, uint32_t seed);
float random01(uint32_t h);
// Value noise and its sum on a plane that repeats every `period` lattice cells along
// both axes: for textures that tile.
float tileNoise(float x, float y, int period, uint32_t seed);
float tileFbm(float x, float y, int period, uint32_t seed, int octaves = 4);

}  // namespace modelgen
