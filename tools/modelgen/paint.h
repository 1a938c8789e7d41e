#pragma once

#include <cstdint>
#include <functional>

#include "vec.h"

namespace modelgen {

// What the painter knows about one texel: where it lies on the model in its standing
// pose (model units, y up, the model facing -z), which way the surface faces there, and
// where it lies on its own chart (0 to 1, and in model units along the chart's sides).
struct Texel {
  Vec3 position;
  Vec3 normal;
  Vec2 chart;
  Vec2 chartUnits;
};

enum class Pattern {
  Plain,
  Stone,  // rough blocks and cracks
  Wood,   // grain along the chart's v
  Metal,  // brushed, with a painted highlight
  Cloth,  // weave
  Leather,
  Skin,
  Bone,
  Fur,      // strands along the chart's v
  Bandage,  // wrapped strips along the chart's u
  Scales,
  Crystal,  // clear bands and bright facet edges
  Glow,     // light of its own: no shading painted over it
};

// The colouring of one part of a model. Light and shade are painted in by the baker
// (a warm torch light from above and in front), except for glowing paints.
struct Paint {
  Rgb base;
  Rgb alt;
  Pattern pattern = Pattern::Plain;
  float roughness = 0.15f;  // strength of the noise
  float scale = 8.0f;       // features per model unit
  uint32_t seed = 1;
  float alpha = 1.0f;
  // Extra painting after the pattern (eyes, emblems, runes): gets the texel and the
  // colour so far, returns the new colour. Glow set by a decal skips the shading.
  std::function<Rgb(const Texel&, Rgb, bool& glow)> decal;
};

Paint paint(Rgb base, Pattern pattern = Pattern::Plain, Rgb alt = {}, float roughness = 0.15f, float scale = 8.0f);

// The lit colour of a texel and its alpha.
struct Shaded {
  Rgb color;
  float alpha;
};
// The painted-in light: a warm key from above and in front, a dim cool fill from behind,
// darker toward the ground; metals get a glint.
Shaded shade(const Paint& p, const Texel& t);

}  // namespace modelgen
