// The small things of the floors: the key, the coin, the crystal and the save stone.
// Each is built for the world matrix the game draws it with.
#include <cmath>

#include "catalog.h"
#include "parts.h"

namespace modelgen {

namespace {

Paint goldPaint() { return paint(hex(0xe0b040), Pattern::Metal, {}, 0.12f, 6.0f); }

}  // namespace

// The key lies on the floor at scale (1, 0.5, 5) pitched 90 degrees, and floats up when
// taken at scale (1, 0.5, 3). It is modelled as seen lying at (1, 1, 1) and stored
// stretched by (1, 2, 0.2), so that the lying key is 0.8 long, its bow round, and its
// 0.1 thickness rests on the floor (it is drawn 0.05 up).
ModelSpec makeKey() {
  ModelSpec m;
  m.name = "key";
  m.textureSize = 256;
  int gold = m.addPaint(goldPaint());
  Paint gem = paint(hex(0x3070ff), Pattern::Glow, hex(0x90c0ff), 0.2f, 12.0f);
  int jewel = m.addPaint(gem);
  int root = m.joint("key", -1, {0, 0, 0});
  Shape key;
  // The bow: a ring at the top; the shaft down to the bit.
  std::vector<Vec3> ring;
  std::vector<float> radii;
  for (int i = 0; i <= 20; ++i) {
    float a = 2 * Pi * i / 20;
    ring.push_back({0.12f * std::sin(a), 0.26f + 0.12f * std::cos(a), 0});
    radii.push_back(0.035f);
  }
  append(key, transformed(sweep(ring, radii, 8), sys::scaling(1, 1, 1.4f)));
  append(key, transformed(cylinder(0.032f, 0.032f, -0.42f, 0.15f, 8), sys::scaling(1, 1, 1.4f)));
  append(key, blob({0, 0.13f, 0}, {0.05f, 0.04f, 0.05f}, 8, 5));
  // The bit: two teeth.
  append(key, block({0.06f, -0.36f, 0}, {0.1f, 0.05f, 0.06f}));
  append(key, block({0.05f, -0.27f, 0}, {0.08f, 0.045f, 0.06f}));
  sys::Matrix stored = sys::scaling(1.0f, 2.0f, 0.2f);
  m.add(root, transformed(key, stored), gold);
  m.add(root, transformed(blob({0, 0.26f, 0}, {0.05f, 0.05f, 0.045f}, 8, 6), stored), jewel);
  m.placements = {{"LYING", gamePlacement({-0.2f, 0.05f, -0.1f}, {1, 0.5f, 5}, 90, 45)},
                  {"TAKEN", gamePlacement({0, 2.0f, -0.2f}, {1, 0.5f, 3}, 0, 30), 0.7f},
                  {"TAKEN 90", gamePlacement({0, 2.0f, -0.2f}, {1, 0.5f, 3}, 0, 90)}};
  return m;
}

// The coin rises and spins when collected, drawn at scale (1, 0.5, 2): modelled as a
// round coin 0.6 across facing -z and stored stretched by (1, 2, 0.5).
ModelSpec makeCoin() {
  ModelSpec m;
  m.name = "coin";
  m.textureSize = 256;
  Paint face = goldPaint();
  face.decal = [](const Texel& t, Rgb c, bool&) {
    // A raised five-pointed star and a ring near the rim, on both faces.
    float x = t.position.x, y = t.position.y / 2.0f;
    float r = std::sqrt(x * x + y * y);
    float a = std::atan2(y, x) + Pi / 2;
    float star = 0.16f * (0.62f + 0.38f * std::cos(5.0f * a)) / (0.62f + 0.38f);
    if (r > 0.24f && r < 0.26f) return c * 0.7f;
    if (r < star * (0.55f + 0.45f * std::fabs(std::cos(2.5f * a)))) return c * 1.25f + Rgb{0.05f, 0.04f, 0.0f};
    return c;
  };
  int gold = m.addPaint(face);
  int root = m.joint("coin", -1, {0, 0, 0});
  Shape coin = turned({{0, -0.02f}, {0.27f, -0.02f}, {0.3f, -0.012f}, {0.3f, 0.012f}, {0.27f, 0.02f}, {0, 0.02f}}, 24,
                      {}, {90, 0, 0});
  m.add(root, transformed(coin, sys::scaling(1.0f, 2.0f, 0.5f)), gold);
  m.placements = {{"RISING", gamePlacement({0, 2.0f, -0.2f}, {1, 0.5f, 2}, 0, 0)},
                  {"SPIN 60", gamePlacement({0, 2.0f, -0.2f}, {1, 0.5f, 2}, 0, 60), 0.6f},
                  {"SPIN 90", gamePlacement({0, 2.0f, -0.2f}, {1, 0.5f, 2}, 0, 90)}};
  return m;
}

// The crystal hovers 0.5 to 1.1 above the floor, spinning, drawn half see-through;
// struck, it sinks to the floor and tips over on its point. Its origin is its lower point.
ModelSpec makeCrystal() {
  ModelSpec m;
  m.name = "cristal";
  m.textureSize = 256;
  int outer = m.addPaint(paint(hex(0x7ae0ff), Pattern::Crystal, hex(0xf0fcff), 0.1f, 3.0f));
  int core = m.addPaint(paint(hex(0xa0f0ff), Pattern::Glow, hex(0xffffff), 0.2f, 6.0f));
  int root = m.joint("cristal", -1, {0, 0, 0});
  Shape body = lathe({{0, 0}, {0.19f, 0.3f}, {0.2f, 0.6f}, {0, 1.0f}}, 6);
  body[0].creaseDegrees = 20.0f;
  m.add(root, body, outer);
  m.add(root, lathe({{0, 0.14f}, {0.08f, 0.34f}, {0.09f, 0.58f}, {0, 0.84f}}, 6), core);
  // Two small shards beside the big one.
  for (int i = 0; i < 2; ++i) {
    Shape shard = lathe({{0, 0}, {0.07f, 0.1f}, {0, 0.32f}}, 5);
    m.add(root,
          transformed(shard, place({i ? 0.14f : -0.13f, 0.18f, i ? 0.05f : -0.06f},
                                   {i ? -25.0f : 30.0f, 0, i ? -30.0f : 35.0f})),
          outer);
  }
  m.placements = {{"HOVER", gamePlacement({0, 0.8f, 0}, {1, 1, 1}, 0, 0), 0.5f},
                  {"HOVER OPAQUE", gamePlacement({0, 1.1f, 0}, {1, 1, 1}, 0, 40)},
                  {"FALLEN", gamePlacement({0, 0, 0}, {1, 1, 1}, 45, 25), 0.5f}};
  return m;
}

// The save stone, drawn at scale 0.5 with its origin 1.0 above the floor: modelled at
// twice its size, its foot at y = -2. A monolith on a plinth, runes glowing on its
// front (-z, which the game turns toward the stone's facing).
ModelSpec makeStone() {
  ModelSpec m;
  m.name = "stoon";
  m.textureSize = 512;
  int plinth = m.addPaint(paint(hex(0x5c5750), Pattern::Stone, hex(0x2e2a26), 0.18f, 3.0f));
  Paint face = paint(hex(0x6e6a66), Pattern::Stone, hex(0x3a3632), 0.12f, 1.6f);
  face.decal = [](const Texel& t, Rgb c, bool& glow) {
    // Runes on the front face only.
    if (t.normal.z > -0.7f) return c;
    float x = t.position.x, y = t.position.y;
    float r = std::sqrt(x * x + (y - 0.1f) * (y - 0.1f));
    Rgb light{0.45f, 0.8f, 1.0f};
    if (std::fabs(r - 0.42f) < 0.025f || std::fabs(r - 0.33f) < 0.012f) {
      glow = true;
      return light;
    }
    // A star of lines inside the ring, and rows of rune marks below it.
    float a = std::atan2(y - 0.1f, x);
    if (r < 0.33f && std::fabs(std::sin(3.0f * a)) * r < 0.018f) {
      glow = true;
      return light * 0.9f;
    }
    if (y < -0.45f && y > -1.45f && std::fabs(x) < 0.48f) {
      float row = std::fmod(-y + 0.45f, 0.25f);
      float col = std::fmod(x + 0.6f, 0.12f);
      uint32_t cellId = static_cast<uint32_t>((-y + 0.45f) / 0.25f) * 31u + static_cast<uint32_t>((x + 0.6f) / 0.12f);
      bool mark = row > 0.05f && row < 0.17f && col > 0.02f && col < 0.09f && ((cellId * 2654435761u) >> 29) != 0 &&
                  (std::fabs(col - 0.055f) < 0.012f || std::fabs(row - 0.11f) < 0.012f ||
                   ((cellId * 40503u) % 3 == 0 && std::fabs(row - 0.06f - (col - 0.02f)) < 0.012f));
      if (mark) {
        glow = true;
        return light * 0.75f;
      }
    }
    return c;
  };
  int stone = m.addPaint(face);
  int root = m.joint("stoon", -1, {0, 0, 0});
  m.add(root, block({0, -1.85f, 0}, {2.0f, 0.3f, 1.2f}), plinth);
  m.add(root, block({0, -1.62f, 0}, {1.7f, 0.16f, 1.0f}), plinth);
  // The monolith: straight sides and a rounded top, extruded front to back.
  std::vector<Vec2> outline = {{-0.7f, -1.54f}, {0.7f, -1.54f}, {0.62f, 0.35f}};
  for (int i = 1; i < 12; ++i) {
    float a = Pi * i / 12;
    outline.push_back({0.62f * std::cos(a), 0.35f + 0.45f * std::sin(a)});
  }
  outline.push_back({-0.62f, 0.35f});
  m.add(root, slab(outline, 0.6f), stone);
  m.placements = {{"FACING DOWN", gamePlacement({0, 1.0f, 0}, {0.5f, 0.5f, 0.5f}, 0, 0)},
                  {"FACING LEFT", gamePlacement({0, 1.0f, 0}, {0.5f, 0.5f, 0.5f}, 0, 90)},
                  {"FACING UP", gamePlacement({0, 1.0f, 0}, {0.5f, 0.5f, 0.5f}, 0, 180)}};
  return m;
}

}  // namespace modelgen
