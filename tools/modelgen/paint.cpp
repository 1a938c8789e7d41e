/*
 * Works out the colour of a single texel from a paint description. The shading function first asks
 * for the unlit colour, which comes from noise sampled either at the texel's place on the model or
 * along its chart, and which a decal may then repaint. Unless the result glows, fixed lights are
 * multiplied in and metal gets a highlight. The only state kept here is constant, so texels can be
 * shaded in any order.
 */
#include "paint.h"

#include <cmath>

#include "noise.h"

namespace modelgen {

namespace {

const Vec3 KeyDirection = sys::normalize({-0.35f, 0.85f, -0.4f});  // toward the light
const Vec3 FillDirection = sys::normalize({0.5f, 0.3f, 0.8f});
const Rgb KeyColor{1.0f, 0.86f, 0.66f};
const Rgb FillColor{0.55f, 0.6f, 0.75f};

// `glow` has to come in as false: only the Glow pattern and the decal write to it, and the other
// patterns leave it as it was.
Rgb albedo(const Paint& p, const Texel& t, bool& glow) {
  Vec3 q = t.position * p.scale;
  float n = fbm(q, p.seed);
  // Centres the noise on zero, so the grain runs from -roughness to +roughness. At roughness 0.15
  // a factor of 1 + grain stays within 0.85 to 1.15.
  float grain = (n - 0.5f) * 2.0f * p.roughness;
  Rgb c = p.base;
  switch (p.pattern) {
    case Pattern::Plain: c = c * (1.0f + grain); break;
    case Pattern::Stone: {
      Cells cl = cells(q * 0.6f, p.seed);
      // The two distances become equal on the border between cells, so their difference is 0 there
      // and gives the crack colour. From 0.08 upward the block's own tone shows alone.
      float crack = smoothstep(0.0f, 0.08f, cl.second - cl.nearest);
      float tone = 0.85f + 0.3f * random01(cl.id);
      c = mix(p.alt, p.base * tone, crack) * (1.0f + grain);
      break;
    }
    case Pattern::Wood: {
      float v = t.chartUnits.y * p.scale;
      float u = t.chartUnits.x * p.scale;
      // The noise that bends the rings changes more slowly along v than along u, which stretches
      // the grain lengthwise.
      float rings = 0.5f + 0.5f * std::sin(u * 9.0f + 3.0f * fbm({u * 0.5f, v * 0.15f, 0}, p.seed));
      c = mix(p.base, p.alt, rings * 0.55f) * (1.0f + grain);
      break;
    }
    case Pattern::Metal: {
      float streak = valueNoise({t.chartUnits.x * p.scale * 6.0f, t.chartUnits.y * 0.8f, 0}, p.seed);
      c = c * (0.9f + 0.2f * streak + grain * 0.5f);
      break;
    }
    case Pattern::Cloth: {
      float wu = std::sin(t.chartUnits.x * p.scale * 20.0f);
      float wv = std::sin(t.chartUnits.y * p.scale * 20.0f);
      c = c * (0.95f + 0.05f * wu * wv + grain);
      break;
    }
    case Pattern::Leather: c = c * (0.9f + 0.25f * (fbm(q * 3.0f, p.seed + 5) - 0.5f) + grain); break;
    case Pattern::Skin: c = mix(p.base, p.alt, smoothstep(0.35f, 0.75f, n)) * (1.0f + grain * 0.5f); break;
    case Pattern::Bone: {
      float pits = smoothstep(0.55f, 0.8f, fbm(q * 2.0f, p.seed + 9));
      c = mix(p.base, p.alt, pits * 0.6f) * (1.0f + grain);
      break;
    }
    case Pattern::Fur: {
      float strand = valueNoise({t.chartUnits.x * p.scale * 12.0f, t.chartUnits.y * p.scale * 1.5f, 0}, p.seed);
      float patch = smoothstep(0.4f, 0.7f, fbm(q * 0.5f, p.seed + 7));
      c = mix(p.base, p.alt, strand * 0.3f + patch * 0.35f) * (1.0f + grain);
      break;
    }
    case Pattern::Bandage: {
      // Strips wound slantwise, each its own shade, dark where they overlap.
      float strip = t.chartUnits.y * p.scale + t.chartUnits.x * 1.5f;
      // Floor, not a plain cast, because a cast rounds toward zero and would give strips -1 and 0
      // the same index and so the same shade.
      float index = std::floor(strip);
      // 0 in the middle of a strip and 1 at both borders: a strip value of 3.9 has index 3 and
      // edge 0.8.
      float edge = std::fabs((strip - index) - 0.5f) * 2.0f;
      float tone = 0.82f + 0.3f * random01(hash3(static_cast<int>(index), 0, 0, p.seed));
      float line = smoothstep(0.7f, 1.0f, edge);
      float grime = smoothstep(0.45f, 0.8f, fbm(q * 0.7f, p.seed + 3));
      // Takes the stronger of border and grime instead of their sum, so the alternate colour never
      // gets a share above 0.75.
      c = mix(p.base * tone, p.alt, std::max(line * 0.75f, grime * 0.6f)) * (1.0f + grain);
      break;
    }
    case Pattern::Scales: {
      Cells cl = cells({t.chartUnits.x * p.scale, t.chartUnits.y * p.scale * 1.4f, 0}, p.seed);
      float rim = smoothstep(0.0f, 0.25f, cl.second - cl.nearest);
      c = mix(p.alt, p.base * (0.9f + 0.2f * random01(cl.id)), rim) * (1.0f + grain);
      break;
    }
    case Pattern::Crystal: {
      float band = 0.5f + 0.5f * std::sin(t.position.y * p.scale * 3.0f + n * 4.0f);
      c = mix(p.base, p.alt, band * 0.5f);
      break;
    }
    case Pattern::Glow:
      c = mix(p.base, p.alt, n);
      glow = true;
      break;
  }
  // Runs last so that it paints over the finished pattern, and it can switch the glow on or off.
  if (p.decal) c = p.decal(t, c, glow);
  return c;
}

}  // namespace

Paint paint(Rgb base, Pattern pattern, Rgb alt, float roughness, float scale) {
  Paint p;
  p.base = base;
  p.pattern = pattern;
  p.alt = alt;
  p.roughness = roughness;
  p.scale = scale;
  return p;
}

Shaded shade(const Paint& p, const Texel& t) {
  bool glow = false;
  Rgb a = albedo(p, t, glow);
  if (glow) return {a, p.alpha};
  Vec3 n = sys::normalize(t.normal);
  float key = std::max(0.0f, sys::dot(n, KeyDirection));
  float fill = std::max(0.0f, sys::dot(n, FillDirection));
  float sky = 0.5f + 0.5f * n.y;
  // Dims the lights to 0.7 at height 0 and below, back to full from 0.5 up. The sky term is added
  // afterwards and so escapes this dimming.
  float ground = 0.7f + 0.3f * smoothstep(0.0f, 0.5f, t.position.y);
  Rgb light = (Rgb{0.3f, 0.28f, 0.27f} + KeyColor * (0.7f * key) + FillColor * (0.25f * fill)) * ground;
  light = light + Rgb{0.16f, 0.15f, 0.14f} * sky;
  Rgb c = a * light;
  if (p.pattern == Pattern::Metal) {
    // A painted highlight where the torch would glint, seen from above and in front.
    Vec3 view = sys::normalize({0.0f, 0.8f, -0.6f});
    Vec3 half = sys::normalize(KeyDirection + view);
    // The view direction is fixed, so the glint is part of the texture and does not move with the
    // camera.
    float spec = std::pow(std::max(0.0f, sys::dot(n, half)), 24.0f);
    c = c + KeyColor * (0.55f * spec);
  }
  // The colour is not clamped here. White paint facing the key light above height 0.5 gets a red
  // of about 1.15.
  return {c, p.alpha};
}

}  // namespace modelgen
