// The opening's backdrop (x/OpBack.x): a round underground hall of flagstones, pillars
// with torches, a ring wall and a vault above, with a sealed gate glowing at its north
// end. The game draws it unlit at scale 25 turned 290 degrees, centred at (2.5, 0, 0),
// and looks at it from the opening's and the title's cameras, which turn all the way
// round; so it is built here in those world units and turned back into the model.
// Big surfaces carry repeating stone textures lit by vertex colours (torch light);
// small things are painted into the model's own texture.
#include <cmath>

#include "catalog.h"
#include "noise.h"
#include "parts.h"

namespace modelgen {

namespace {

constexpr float Scale = 25.0f;
constexpr int Yaw = 290;
const Vec3 Centre{2.5f, 0.0f, 0.0f};
constexpr float FloorY = -0.1f;  // the opening's figures stand 0.1 into their own feet
constexpr float WallRadius = 21.0f;
constexpr float WallHeight = 15.0f;
constexpr float VaultTop = 24.0f;
constexpr float PillarRing = 9.5f;
constexpr int Pillars = 8;
constexpr float PillarHeight = 11.0f;

// The game's scenery placement, and its undoing.
sys::Matrix modelToWorld() { return gamePlacement(Centre, {Scale, Scale, Scale}, 0, Yaw); }
sys::Matrix worldToModel() {
  return sys::translation(-Centre.x, -Centre.y, -Centre.z) * sys::rotationY(radians(static_cast<float>(-Yaw))) *
         sys::scaling(1 / Scale, 1 / Scale, 1 / Scale);
}
Vec3 toWorld(const Vec3& m) { return transformPoint(m, modelToWorld()); }
Vec3 dirToWorld(const Vec3& m) { return sys::normalize(transformDirection(m, modelToWorld())); }

// Directions in the world, from the hall's centre, as angles about y: 90 is north (+z).
Vec3 around(float degrees, float radius, float y) {
  float a = radians(degrees);
  return Centre + Vec3{radius * std::cos(a), y, radius * std::sin(a)};
}

struct Light {
  Vec3 at;
  Rgb colour;
  float reach;
};

std::vector<Light> lights() {
  std::vector<Light> out;
  const Rgb torch{1.0f, 0.62f, 0.3f};
  for (int i = 0; i < Pillars; i += 2) out.push_back({around(22.5f + 45.0f * i, PillarRing - 0.7f, 3.2f), torch, 6.0f});
  // Two braziers behind the fighters, and the gate's cold glow.
  out.push_back({Centre + Vec3{-2.0f, 1.4f, 4.0f}, torch * 1.3f, 5.0f});
  out.push_back({Centre + Vec3{6.0f, 1.4f, 4.0f}, torch * 1.3f, 5.0f});
  out.push_back({around(90.0f, WallRadius - 1.0f, 4.0f), Rgb{0.35f, 0.5f, 1.0f}, 9.0f});
  return out;
}

Rgb lightAt(const Vec3& p, const Vec3& n) {
  static const std::vector<Light> all = lights();
  Rgb sum{0.16f, 0.15f, 0.17f};
  for (const auto& l : all) {
    Vec3 d = l.at - p;
    float dist = length(d);
    float facing = std::max(0.25f, sys::dot(n, d * (1.0f / std::max(dist, 1e-3f))));
    float fall = 1.0f / (1.0f + (dist * dist) / (l.reach * l.reach));
    sum = sum + l.colour * (fall * facing * 1.1f);
  }
  return {std::min(sum.r, 1.0f), std::min(sum.g, 1.0f), std::min(sum.b, 1.0f)};
}

// --- repeating textures

Rgb flagstones(float u, float v) {
  // Two rows of two slabs, the second row shifted half a slab; dark grout between.
  float row = std::floor(v * 2.0f);
  float x = u * 2.0f + (static_cast<int>(row) % 2 ? 0.5f : 0.0f);
  float col = std::floor(x);
  float fx = x - col, fy = v * 2.0f - row;
  float edge = std::min({fx, 1 - fx, fy, 1 - fy});
  uint32_t id = hash3(static_cast<int>(col) % 2, static_cast<int>(row), 0, 5);
  float tone = 0.78f + 0.3f * random01(id);
  float grain = tileFbm(u * 16, v * 16, 16, 7);
  Rgb stone = hex(0x7a7068) * (tone * (0.8f + 0.4f * grain));
  float crack = std::fabs(tileFbm(u * 6, v * 6, 6, 9) - 0.5f);
  if (crack < 0.012f) stone = stone * 0.6f;
  return edge < 0.03f ? hex(0x201c1a) : stone * (0.85f + 0.15f * smoothstep(0.03f, 0.12f, edge));
}

Rgb ashlar(float u, float v) {
  float row = std::floor(v * 4.0f);
  float x = u * 2.0f + (static_cast<int>(row) % 2 ? 0.5f : 0.0f);
  float col = std::floor(x);
  float fx = x - col, fy = v * 4.0f - row;
  float edge = std::min({fx * 0.5f, (1 - fx) * 0.5f, fy, 1 - fy});
  uint32_t id = hash3(static_cast<int>(col) % 2, static_cast<int>(row), 1, 11);
  float grain = tileFbm(u * 12, v * 12, 12, 13);
  Rgb stone = hex(0x6a645e) * ((0.75f + 0.35f * random01(id)) * (0.8f + 0.4f * grain));
  return edge < 0.05f ? hex(0x1a1816) : stone;
}

Rgb columnStone(float u, float v) {
  float flute = 0.75f + 0.25f * std::fabs(std::sin(u * Pi * 8.0f));
  float grain = tileFbm(u * 8, v * 8, 8, 17);
  return hex(0x807870) * (flute * (0.8f + 0.35f * grain));
}

Rgb vaultRock(float u, float v) {
  float grain = tileFbm(u * 6, v * 6, 6, 19);
  float cells = tileFbm(u * 3, v * 3, 3, 23);
  return hex(0x3a3632) * (0.6f + 0.6f * grain) * (0.8f + 0.4f * cells);
}

float angleOf(const Vec3& w) { return std::atan2(w.z - Centre.z, w.x - Centre.x); }

}  // namespace

ModelSpec makeBackdrop() {
  ModelSpec m;
  m.name = "OpBack";
  m.textureSize = 256;
  auto light = [](const Vec3& p, const Vec3& n) { return lightAt(toWorld(p), dirToWorld(n)); };
  m.tiles.push_back({"floor", 256, flagstones,
                     [](const Vec3& p, const Vec3&) {
                       Vec3 w = toWorld(p);
                       return Vec2{w.x / 2.0f, w.z / 2.0f};
                     },
                     light});
  m.tiles.push_back({"wall", 256, ashlar,
                     [](const Vec3& p, const Vec3&) {
                       Vec3 w = toWorld(p);
                       return Vec2{angleOf(w) * WallRadius / 4.0f, -w.y / 4.0f};
                     },
                     light});
  m.tiles.push_back({"pillar", 256, columnStone,
                     [](const Vec3& p, const Vec3&) {
                       Vec3 w = toWorld(p);
                       // Around the nearest pillar, once per turn.
                       float best = 1e9f, a = 0;
                       for (int i = 0; i < Pillars; ++i) {
                         Vec3 c = around(22.5f + 45.0f * i, PillarRing, w.y);
                         float d = length(c - w);
                         if (d < best) {
                           best = d;
                           a = std::atan2(w.z - c.z, w.x - c.x);
                         }
                       }
                       return Vec2{a / (2 * Pi), -w.y / 2.5f};
                     },
                     light});
  m.tiles.push_back({"vault", 256, vaultRock,
                     [](const Vec3& p, const Vec3&) {
                       Vec3 w = toWorld(p);
                       float r = length(Vec3{w.x - Centre.x, 0, w.z - Centre.z});
                       return Vec2{angleOf(w) * 4.0f / Pi, r / 5.0f};
                     },
                     light});
  enum { FloorTile, WallTile, PillarTile, VaultTile };

  int root = m.joint("OpBack", -1, {0, 0, 0});
  sys::Matrix toModel = worldToModel();
  auto add = [&](const Shape& worldShape, int tile) { m.addTiled(root, transformed(worldShape, toModel), tile); };
  auto paintWorld = [&](const Shape& worldShape, int paintIndex) {
    m.add(root, transformed(worldShape, toModel), paintIndex);
  };

  // The floor: rings around the middle, closer together near it where the figures stand.
  {
    const std::vector<float> rings = {0, 1.2f, 2.5f, 4, 5.5f, 7.5f, 9.5f, 12, 15, 18, WallRadius};
    const int segments = 28;
    Shape floor = {grid(static_cast<int>(rings.size()), segments + 1, [&](int row, int col) {
      return around(360.0f * (col % segments) / segments, rings[static_cast<size_t>(row)], FloorY);
    })};
    add(floor, FloorTile);
  }
  // The ring wall and the vault closing over it.
  add({grid(5, 33,
            [&](int row, int col) {
              return around(360.0f * (col % 32) / 32, WallRadius, FloorY + WallHeight * row / 4.0f);
            })},
      WallTile);
  add({grid(4, 33,
            [&](int row, int col) {
              float t = row / 3.0f;
              float r = WallRadius * std::cos(t * Pi * 0.5f);
              float y = WallHeight + (VaultTop - WallHeight) * std::sin(t * Pi * 0.5f);
              return around(360.0f * (col % 32) / 32, std::max(r, 0.0f), y);
            })},
      VaultTile);
  // Pillars: fluted columns on square plinths, with a capital block.
  for (int i = 0; i < Pillars; ++i) {
    Vec3 c = around(22.5f + 45.0f * i, PillarRing, FloorY);
    add(transformed(lathe({{0.75f, 0.6f}, {0.6f, 1.2f}, {0.55f, PillarHeight * 0.5f}, {0.6f, PillarHeight - 0.8f}}, 8,
                          1, 1, 22.5f),
                    sys::translation(c.x, c.y, c.z)),
        PillarTile);
    add(transformed(box({-0.85f, 0, -0.85f}, {0.85f, 0.6f, 0.85f}), sys::translation(c.x, c.y, c.z)), PillarTile);
    add(transformed(box({-0.85f, PillarHeight - 0.8f, -0.85f}, {0.85f, PillarHeight, 0.85f}),
                    sys::translation(c.x, c.y, c.z)),
        PillarTile);
  }
  // Torches on every other pillar, facing the middle; braziers behind the fighters.
  int iron = m.addPaint(paint(hex(0x3a3430), Pattern::Metal, {}, 0.2f, 0.4f));
  Paint firePaint = paint(hex(0xff9a30), Pattern::Glow, hex(0xffe070), 0.3f, 0.5f);
  firePaint.decal = [](const Texel& t, Rgb c, bool& glow) {
    glow = true;
    return mix(c, hex(0xffe8a0), 1.0f - t.chart.y);
  };
  int fire = m.addPaint(firePaint);
  for (int i = 0; i < Pillars; i += 2) {
    float a = 22.5f + 45.0f * i;
    Vec3 at = around(a, PillarRing - 0.65f, 3.0f);
    paintWorld(block(at, {0.2f, 0.5f, 0.2f}), iron);
    paintWorld(transformed(lathe({{0, 0}, {0.22f, 0.15f}, {0.16f, 0.5f}, {0, 0.9f}}, 6),
                           sys::translation(at.x, at.y + 0.3f, at.z)),
               fire);
  }
  for (float x : {-2.0f, 6.0f}) {
    Vec3 at = Centre + Vec3{x, FloorY, 4.0f};
    paintWorld(
        transformed(
            lathe({{0, 0}, {0.35f, 0}, {0.12f, 0.25f}, {0.1f, 0.9f}, {0.5f, 1.1f}, {0.55f, 1.25f}, {0, 1.2f}}, 8),
            sys::translation(at.x, at.y, at.z)),
        iron);
    paintWorld(transformed(lathe({{0, 0}, {0.45f, 0.1f}, {0.3f, 0.7f}, {0, 1.3f}}, 7),
                           sys::translation(at.x, at.y + 1.2f, at.z)),
               fire);
  }
  // The sealed gate in the north wall: a great arch, its doors glowing with runes.
  {
    Vec3 at = around(90.0f, WallRadius - 0.3f, FloorY);
    std::vector<Vec2> arch = {{-3.0f, 0.0f}, {3.0f, 0.0f}, {3.0f, 5.5f}};
    for (int i = 1; i < 8; ++i) {
      float t = Pi * i / 8;
      arch.push_back({3.0f * std::cos(t), 5.5f + 2.6f * std::sin(t)});
    }
    arch.push_back({-3.0f, 5.5f});
    Paint gatePaint = paint(hex(0x2a3870), Pattern::Glow, hex(0x6a90ff), 0.3f, 1.0f);
    gatePaint.decal = [](const Texel& t, Rgb c, bool& glow) {
      glow = true;
      float u = t.chart.x, v = t.chart.y;
      float seam = std::fabs(u - 0.5f) < 0.01f ? 1.0f : 0.0f;
      float runes = (std::fabs(std::sin(u * 40.0f) * std::sin(v * 25.0f)) > 0.8f && v > 0.3f) ? 0.8f : 0.0f;
      return c * (0.5f + 0.5f * (1.0f - v)) + hex(0x90b0ff) * std::max(seam, runes);
    };
    int gate = m.addPaint(gatePaint);
    paintWorld(transformed(extrude(arch, -0.2f, 0.2f), sys::translation(at.x, at.y, at.z)), gate);
    std::vector<Vec2> frame = {{-3.8f, 0.0f}, {3.8f, 0.0f}, {3.8f, 9.2f}, {-3.8f, 9.2f}};
    add(transformed(extrude(frame, 0.25f, 0.9f), sys::translation(at.x, at.y, at.z)), WallTile);
  }
  m.placements = {{"BACKDROP", gamePlacement(Centre, {Scale, Scale, Scale}, 0, Yaw)}};
  m.views = {{"OPENING", {3.8f, 1.5f, -10.0f}, {4.5f, 1.0f, 0.0f}},
             {"OPENING CREEP", {3.8f, 1.5f, -4.5f}, {4.5f, 1.0f, 0.0f}},
             {"ORBIT EAST", {9.0f, 1.5f, 0.0f}, {4.5f, 1.0f, 0.0f}},
             {"ORBIT NORTH-EAST",
              {4.3f + 4.7f * std::cos(radians(50)), 1.5f, 4.7f * std::sin(radians(50))},
              {4.5f, 1.0f, 0.0f}},
             {"TITLE", {3.8f, 1.5f, -4.5f}, {4.5f, 1.0f, 0.0f}},
             {"TITLE TURNING WEST", {3.8f, 1.0f, -4.5f}, {3.7f, 1.0f, -4.5f}},
             {"TITLE TURNED",
              {3.8f, 1.0f, -4.5f},
              {3.8f + 0.1f * std::cos(radians(260)), 1.0f, -4.5f + 0.1f * std::sin(radians(260))}},
             {"TITLE TURNING EAST", {3.8f, 1.0f, -4.5f}, {3.9f, 1.0f, -4.5f}},
             {"UP", {3.8f, 1.0f, -4.5f}, {3.8f, 11.0f, -3.0f}}};
  return m;
}

}  // namespace modelgen
