#pragma once

#include <vector>

#include "paint.h"
#include "surface.h"
#include "sys/gfx/image.h"

namespace modelgen {

// One surface to be painted into the model's texture, in the model's standing pose.
struct ChartRequest {
  const FinishedSurface* surface;  // chart coordinates 0 to 1
  Vec3 offset;                     // from the surface's frame to the model
  float width, height;             // chart size in model units
  const Paint* paint;
};

// Where each chart went: texture coordinates of the chart's (0, 0) and its extent.
struct ChartPlace {
  float u0, v0, du, dv;
};

// Packs the charts into one square texture, paints each texel of each chart with its
// paint and the painted-in light, and fills the gaps around charts so filtering never
// picks up a neighbour's colour.
sys::Image bakeAtlas(const std::vector<ChartRequest>& charts, int size, std::vector<ChartPlace>& places);

}  // namespace modelgen
