// The magic circle: drawn without lighting and added onto the scene, at scale
// (0.8, 1, 0.8) and rising from 1.0 below the floor to 0.5 above it while the hero
// stands on it. The rune disc sits 0.45 below the model's origin, so it comes to rest
// just above the floor; the column of light above it is all under the floor while sunk.
#include <cmath>

#include "catalog.h"
#include "parts.h"

namespace modelgen {

namespace {

constexpr float DiscY = -0.45f;
constexpr float ColumnTop = 0.9f;

// Distance of a point to the nearest of the lines of an n-pointed star polygon drawn
// through a circle of radius r.
float starLines(float x, float z, float r, int points, int step) {
  float best = 1e9f;
  for (int i = 0; i < points; ++i) {
    float a0 = 2 * Pi * i / points, a1 = 2 * Pi * (i + step) / points;
    Vec2 p0{r * std::cos(a0), r * std::sin(a0)}, p1{r * std::cos(a1), r * std::sin(a1)};
    float dx = p1.x - p0.x, dz = p1.y - p0.y;
    float t = std::clamp(((x - p0.x) * dx + (z - p0.y) * dz) / (dx * dx + dz * dz), 0.0f, 1.0f);
    float ex = p0.x + t * dx - x, ez = p0.y + t * dz - z;
    best = std::min(best, std::sqrt(ex * ex + ez * ez));
  }
  return best;
}

}  // namespace

ModelSpec makeCircle() {
  ModelSpec m;
  m.name = "mahoujin";
  m.textureSize = 512;
  const Rgb light{0.45f, 0.85f, 1.0f};
  Paint disc = paint({0, 0, 0}, Pattern::Glow);
  disc.decal = [light](const Texel& t, Rgb, bool& glow) {
    glow = true;
    float x = t.position.x, z = t.position.z;
    float r = std::sqrt(x * x + z * z);
    float line = 1e9f;
    for (float ring : {0.97f, 0.9f, 0.62f, 0.56f}) line = std::min(line, std::fabs(r - ring));
    line = std::min(line, starLines(x, z, 0.9f, 6, 2));
    line = std::min(line, starLines(x, z, 0.56f, 5, 2));
    float a = std::atan2(z, x);
    // Rune marks in the band between the outer rings and between the inner ones.
    float rune = 0.0f;
    if (r > 0.66f && r < 0.86f) {
      float cellA = std::fmod(a + Pi, 2 * Pi / 24) / (2 * Pi / 24);
      float cellR = (r - 0.66f) / 0.2f;
      uint32_t id = static_cast<uint32_t>((a + Pi) / (2 * Pi / 24));
      bool bar = std::fabs(cellA - 0.5f) < 0.09f || std::fabs(cellR - (0.3f + 0.4f * ((id * 7) % 3) / 2.0f)) < 0.08f;
      rune = (cellR > 0.15f && cellR < 0.85f && cellA > 0.2f && cellA < 0.8f && bar) ? 0.9f : 0.0f;
    }
    float glowLine = std::max(1.0f - smoothstep(0.004f, 0.018f, line), rune);
    float haze = 0.18f * (1.0f - smoothstep(0.0f, 1.0f, r));
    return light * std::min(1.0f, glowLine + haze);
  };
  int discPaint = m.addPaint(disc);
  Paint column = paint({0, 0, 0}, Pattern::Glow);
  column.decal = [light](const Texel& t, Rgb, bool& glow) {
    glow = true;
    float h = clamp01((t.position.y - DiscY) / (ColumnTop - DiscY));
    // Bright at the foot, fading upward, with faint streaks running up.
    float streak = 0.6f + 0.4f * std::sin(t.chart.x * 2 * Pi * 18.0f + h * 3.0f);
    float fade = std::pow(1.0f - h, 2.2f);
    return light * (fade * (0.35f + 0.5f * streak));
  };
  int columnPaint = m.addPaint(column);
  Paint ringPaint = paint({0, 0, 0}, Pattern::Glow);
  ringPaint.decal = [light](const Texel& t, Rgb, bool& glow) {
    glow = true;
    float v = std::fabs(std::sin(t.chart.x * 2 * Pi * 12.0f));
    return light * (0.5f + 0.5f * v) * (Rgb{1.0f, 0.9f, 1.0f});
  };
  int ring = m.addPaint(ringPaint);

  int root = m.joint("mahoujin", -1, {0, 0, 0});
  m.add(root, lathe({{0, DiscY}, {1.0f, DiscY}}, 32), discPaint);
  m.add(root, lathe({{0.97f, DiscY}, {0.95f, ColumnTop}}, 32), columnPaint);
  m.add(root, lathe({{0.8f, DiscY + 0.55f}, {0.72f, DiscY + 0.6f}}, 32), ring);
  m.add(root, lathe({{0.6f, DiscY + 0.95f}, {0.55f, DiscY + 0.99f}}, 32), ring);
  m.placements = {{"SUNK", gamePlacement({0, -1.0f, 0}, {0.8f, 1, 0.8f}, 0, 0), 1.0f, true},
                  {"RISING", gamePlacement({0, -0.25f, 0}, {0.8f, 1, 0.8f}, 0, 20), 1.0f, true},
                  {"RISEN", gamePlacement({0, 0.5f, 0}, {0.8f, 1, 0.8f}, 0, 40), 1.0f, true}};
  return m;
}

}  // namespace modelgen
