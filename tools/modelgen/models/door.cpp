// The door: a stone frame filling a 2.0 wide gap of a wall line 0.5 thick and 2.0 high,
// with two iron-banded oak leaves hinged at the frame's sides. Closed at time 0, swung
// open away from the side the frame faces by time 2, held open through time 3.
#include <cmath>

#include "catalog.h"

namespace modelgen {

namespace {

constexpr float Jamb = 0.14f;    // width of the stone frame's sides
constexpr float Lintel = 0.22f;  // height of its top
constexpr float Swing = 95.0f;   // degrees a leaf turns to open

void addLeaf(ModelSpec& m, int leaf, float dir, int wood, int iron) {
  // The leaf runs from its hinge (the joint's origin) toward the middle of the gap.
  float width = 1.0f - Jamb;
  float height = 2.0f - Lintel;
  auto span = [&](float a, float b) { return dir > 0 ? Vec2{a, b} : Vec2{-b, -a}; };
  Vec2 x = span(0.0f, width);
  m.add(leaf, box({x.x, 0.0f, -0.05f}, {x.y, height, 0.05f}), wood);
  // Three iron bands across the planks, on both faces.
  for (float y : {0.3f, height * 0.5f, height - 0.3f}) {
    Vec2 bx = span(0.0f, width - 0.02f);
    m.add(leaf, box({bx.x, y - 0.06f, -0.07f}, {bx.y, y + 0.06f, 0.07f}), iron);
  }
  // A ring handle on each face near the middle of the gap.
  float hx = dir * (width - 0.16f);
  for (float z : {-0.09f, 0.09f}) {
    std::vector<Vec3> ring;
    std::vector<float> radii;
    for (int i = 0; i <= 12; ++i) {
      float a = 2 * Pi * i / 12;
      ring.push_back({hx + 0.09f * std::sin(a), 1.0f - 0.09f * std::cos(a) - 0.09f, z});
      radii.push_back(0.018f);
    }
    m.add(leaf, sweep(ring, radii, 6), iron);
    // The boss the ring hangs from, standing out of the face.
    m.add(leaf,
          transformed(cylinder(0.04f, 0.04f, 0.0f, 0.03f, 8), place({hx, 1.0f, z}, {z < 0 ? -90.0f : 90.0f, 0, 0})),
          iron);
  }
}

}  // namespace

ModelSpec makeDoor() {
  ModelSpec m;
  m.name = "door";
  m.textureSize = 512;
  int stone = m.addPaint(paint(hex(0x6f6a62), Pattern::Stone, hex(0x3a3530), 0.18f, 6.0f));
  Paint oak = paint(hex(0x6b4424), Pattern::Wood, hex(0x3e2512), 0.2f, 3.0f);
  oak.decal = [](const Texel& t, Rgb c, bool&) {
    // Dark seams between the planks, running up the leaf.
    float plank = std::fmod(std::fabs(t.position.x) * 5.5f, 1.0f);
    return c * (plank < 0.06f ? 0.45f : 1.0f);
  };
  int wood = m.addPaint(oak);
  int iron = m.addPaint(paint(hex(0x4a4a50), Pattern::Metal, {}, 0.2f, 5.0f));

  int root = m.joint("door", -1, {0, 0, 0});
  m.add(root, box({-1.0f, 0.0f, -0.27f}, {-1.0f + Jamb, 2.0f, 0.27f}), stone);
  m.add(root, box({1.0f - Jamb, 0.0f, -0.27f}, {1.0f, 2.0f, 0.27f}), stone);
  m.add(root, box({-1.0f + Jamb, 2.0f - Lintel, -0.27f}, {1.0f - Jamb, 2.0f, 0.27f}), stone);
  int left = m.joint("LeafLeft", root, {-1.0f + Jamb, 0.0f, 0.0f});
  int right = m.joint("LeafRight", root, {1.0f - Jamb, 0.0f, 0.0f});
  addLeaf(m, left, 1.0f, wood, iron);
  addLeaf(m, right, -1.0f, wood, iron);

  // The game stands a door in the middle of its gap, turned by its facing: 1 and 3 in
  // a wall line running east to west, 2 and 4 in one running north to south.
  m.placements = {{"FACING 1", gamePlacement({0, 0, 0}, {1, 1, 1}, 0, 0)},
                  {"FACING 2", gamePlacement({0, 0, 0}, {1, 1, 1}, 0, 90)},
                  {"FACING 3", gamePlacement({0, 0, 0}, {1, 1, 1}, 0, 180)}};
  m.keyTimes = {0, 1, 2, 3};
  m.clips = {{"OPEN", 0, 3}};
  m.pose = [](const ModelSpec&, int time) {
    Pose p(3);
    float open = time <= 0 ? 0.0f : time == 1 ? 0.45f : 1.0f;
    // Both leaves swing toward +z: the left one turning negative, the right positive.
    p[1].turn = fromEuler({0, -Swing * open, 0});
    p[2].turn = fromEuler({0, Swing * open, 0});
    return p;
  };
  return m;
}

}  // namespace modelgen
