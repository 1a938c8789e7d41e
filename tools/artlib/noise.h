#pragma once

#include <cstdint>

namespace art {

// Gradient noise on a lattice that repeats every `period` cells, so textures built
// from it tile without a seam. Result roughly -1 to 1.
float gradientNoise(float x, float y, int period, uint32_t seed);

// Fractal sum of gradient noise over texture coordinates u, v in [0, 1): the first
// octave has `cells` lattice cells across, each further one twice as many at half
// the amplitude (times `gain`). Tiles over the unit square. Roughly -1 to 1.
float fbm(float u, float v, int cells, int octaves, uint32_t seed, float gain = 0.5f);

// Cellular noise over the unit square with `cells` x `cells` jittered points,
// tiling: f1 and f2 are the distances (in cells) to the nearest and second nearest
// point, id identifies the nearest one.
struct CellSample {
  float f1 = 0, f2 = 0;
  uint32_t id = 0;
};
CellSample cellular(float u, float v, int cells, uint32_t seed);

}  // namespace art
