// The mushroom, drawn at scale 1.0: a waddling toadstool with a face on its stem, stubby
// arms and feet, and a broad spotted cap it butts with. Its clips are longer than the
// others': hurt 32 to 41 (it squashes and wobbles), dying 41 to 47, attack 61 to 70.
#include <cmath>

#include "catalog.h"
#include "monster.h"
#include "parts.h"
#include "posing.h"

namespace modelgen {

namespace {

// Builds the mushroom's joints, shapes and paints, and works out its pose for a motion and phase.
// makeMushroom records the joint indices here as it creates them, then copies the struct into the
// motion callback, which passes it on to mushroomPose. The indices select entries in a pose, so
// they go with the spec they came from. Element 0 of arm and foot is the -x side, named R; element
// 1 is the +x side, named L.
struct Mushroom {
  int root, stem, cap, arm[2], foot[2];
};

constexpr float StemY = 0.14f;

Pose mushroomPose(const ModelSpec& m, const Mushroom& s, Motion motion, float phase) {
  Poser p(m);
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? -1.0f : 1.0f;
    p.turn(s.arm[side], {10, 0, x * 25});
  }
  switch (motion) {
    case Motion::Idle: break;
    case Motion::Walk: {
      // A waddle: rocking from foot to foot, the cap bobbing.
      float rock = std::sin(2 * Pi * phase);
      p.turn(s.stem, {-6, 0, 10 * rock});
      // The cap hangs from the stem, so half the roll the other way leaves it tilting about 5
      // degrees while the stem tilts 10.
      p.turn(s.cap, {0, 0, -5 * rock});
      for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -1.0f : 1.0f;
        // The feet run half a cycle apart: at phase 0 one is at +30 degrees and the other at -30.
        float step = std::cos(2 * Pi * phase + (side ? Pi : 0));
        p.turn(s.foot[side], {30 * step, 0, 0});
        // Clamping the sine at zero keeps the foot from sinking through the floor. At phase 0.25
        // foot 0 is 0.04 up while foot 1 stays planted.
        p.shift(s.foot[side], {0, 0.04f * std::max(0.0f, std::sin(2 * Pi * phase + (side ? Pi : 0))), 0});
        p.turn(s.arm[side], {-25 * step, 0, x * 25});
      }
      break;
    }
    case Motion::Attack: {
      // Crouch, leap, butt with the cap at the middle, land and stand.
      Poser crouch(m, p), leap(m, p), butt(m, p), land(m, p);
      // Widening while flattening roughly keeps the volume: 1.15 * 0.78 * 1.15 is about 1.03. The
      // feet hang from the root, so they don't squash with the stem.
      crouch.pose()[static_cast<size_t>(s.stem)].scale = {1.15f, 0.78f, 1.15f};
      crouch.turn(s.stem, {12, 0, 0});
      leap.pose()[static_cast<size_t>(s.stem)].scale = {0.92f, 1.12f, 0.92f};
      leap.turn(s.stem, {-10, 0, 0});
      for (int side = 0; side < 2; ++side) leap.turn(s.arm[side], {-60, 0, side ? 50.0f : -50.0f});
      butt.turn(s.stem, {-38, 0, 0});
      butt.turn(s.cap, {-25, 0, 0});
      butt.shift(s.root, {0, 0, -0.25f});
      for (int side = 0; side < 2; ++side) butt.turn(s.arm[side], {-80, 0, side ? 70.0f : -70.0f});
      // Copy first, then shift: the assignment replaces the whole pose. The 0.12 is a halfway stop
      // between the butt's 0.25 forward and standing.
      land = crouch;
      land.shift(s.root, {0, 0, -0.12f});
      // The butt is keyed twice to hold it from 0.5 to 0.62, and both ends are p so the clip
      // starts and finishes standing.
      Keyed k{{{0.0f, p}, {0.18f, crouch}, {0.35f, leap}, {0.5f, butt}, {0.62f, butt}, {0.78f, land}, {1.0f, p}}};
      return k.at(phase);
    }
    case Motion::Hurt: {
      // Squashed flat, springs up too far, then wobbles back and forth to a stop.
      Poser squash(m, p), stretch(m, p), left(m, p), right(m, p);
      squash.pose()[static_cast<size_t>(s.stem)].scale = {1.25f, 0.65f, 1.25f};
      squash.turn(s.stem, {14, 0, 0});
      stretch.pose()[static_cast<size_t>(s.stem)].scale = {0.9f, 1.15f, 0.9f};
      left.turn(s.stem, {4, 0, 18});
      left.turn(s.cap, {0, 0, -10});
      right.turn(s.stem, {4, 0, -18});
      right.turn(s.cap, {0, 0, 10});
      // The wobble dies away by blending less of each lean into p: the stem's 18 degree roll
      // becomes about 9, then 6.3 the other way, then 2.7.
      Keyed k{{{0.0f, p},
               {0.11f, squash},
               {0.22f, stretch},
               {0.35f, left},
               {0.5f, right},
               {0.62f, blend(p, left, 0.5f)},
               {0.74f, blend(p, right, 0.35f)},
               {0.86f, blend(p, left, 0.15f)},
               {1.0f, p}}};
      return k.at(phase);
    }
    case Motion::Die: {
      // Wilts: the stem sags and shrinks, the cap droops to the floor and lies askew.
      Poser sag(m, p), droop(m, p), down(m, p);
      sag.pose()[static_cast<size_t>(s.stem)].scale = {1.1f, 0.8f, 1.1f};
      sag.turn(s.cap, {20, 0, 0});
      droop.pose()[static_cast<size_t>(s.stem)].scale = {1.15f, 0.5f, 1.15f};
      droop.turn(s.stem, {20, 0, 14});
      droop.turn(s.cap, {18, 0, 8});
      down.pose()[static_cast<size_t>(s.stem)].scale = {1.3f, 0.2f, 1.3f};
      down.turn(s.stem, {24, 0, 16});
      down.turn(s.cap, {4, 0, 6});
      down.pose()[static_cast<size_t>(s.cap)].scale = {1.1f, 0.6f, 1.1f};
      for (int side = 0; side < 2; ++side) {
        down.turn(s.arm[side], {10, 0, side ? 80.0f : -80.0f});
        down.turn(s.foot[side], {side ? 20.0f : -15.0f, 0, 0});
      }
      // Unlike the other clips this doesn't return to p. The repeated last key keeps the body
      // still on the floor from 0.85 on.
      Keyed k{{{0.0f, p}, {0.2f, sag}, {0.55f, droop}, {0.85f, down}, {1.0f, down}}};
      return k.at(phase);
    }
  }
  return p;
}

}  // namespace

ModelSpec makeMushroom() {
  ModelSpec m;
  m.name = "mushroom";
  Paint capPaint = paint(hex(0x8a2a5a), Pattern::Skin, hex(0x5a1a3a), 0.15f, 6.0f);
  capPaint.decal = [](const Texel& t, Rgb c, bool& glow) {
    // Pale spots on top that glow faintly; gills in ridges underneath.
    if (t.normal.y < -0.3f)
      return hex(0xc8b898) * (0.75f + 0.25f * std::fabs(std::sin(std::atan2(t.position.z, t.position.x) * 40.0f)));
    // Space is cut into cells a sixth of a unit wide, and f is the offset from the cell's centre.
    // A spot shows where the surface cuts a ball of radius 0.26 cells, about 0.044 units, so spots
    // differ in size.
    Vec3 q = t.position * 6.0f;
    Vec3 f{q.x - std::floor(q.x) - 0.5f, q.y - std::floor(q.y) - 0.5f, q.z - std::floor(q.z) - 0.5f};
    if (f.x * f.x + f.y * f.y + f.z * f.z < 0.07f) {
      glow = true;
      return hex(0xe8f0b0) * 0.85f;
    }
    return c;
  };
  int cap = m.addPaint(capPaint);
  Paint stemPaint = paint(hex(0xe0d4b0), Pattern::Skin, hex(0xb8a880), 0.1f, 8.0f);
  stemPaint.decal = [](const Texel& t, Rgb c, bool&) {
    // A grumpy face on the front of the stem.
    if (t.position.z > -0.1f) return c;
    float y = t.position.y;
    for (float x : {-0.06f, 0.06f}) {
      float e = std::pow(t.position.x - x, 2.0f) + std::pow(y - 0.42f, 2.0f);
      if (e < 0.0009f) return e < 0.0002f ? Rgb{0.95f, 0.95f, 0.9f} : hex(0x101010);
      // The brow's slope flips with the side, so both inner ends are low: 0.04 inward from the
      // eye's centre it is at 0.446, 0.04 outward at 0.494.
      if (std::fabs(y - 0.47f - (t.position.x - x) * (x > 0 ? 0.6f : -0.6f)) < 0.008f &&
          std::fabs(t.position.x - x) < 0.04f)
        return hex(0x3a2a1a);
    }
    // The mouth follows y = 0.33 - 5x², so its corners at x = 0.05 hang 0.0125 below the middle: a
    // frown.
    if (std::fabs(y - 0.33f + 0.5f * t.position.x * t.position.x * 10) < 0.01f && std::fabs(t.position.x) < 0.05f)
      return hex(0x3a1a10);
    return c;
  };
  int stem = m.addPaint(stemPaint);
  int limbs = m.addPaint(paint(hex(0xcabd98), Pattern::Skin, hex(0xa09070), 0.1f, 8.0f));
  Mushroom s;
  s.root = m.joint("mushroom", -1, {0, 0, 0});
  s.stem = m.joint("Stem", s.root, {0, StemY, 0});
  m.add(s.stem, lathe({{0, -0.02f}, {0.17f, -0.01f}, {0.2f, 0.12f}, {0.17f, 0.35f}, {0.13f, 0.55f}, {0, 0.58f}}, 12),
        stem);
  s.cap = m.joint("Cap", s.stem, {0, 0.52f, 0});
  m.add(
      s.cap,
      lathe({{0, -0.02f}, {0.38f, -0.02f}, {0.46f, 0.02f}, {0.44f, 0.12f}, {0.34f, 0.26f}, {0.16f, 0.34f}, {0, 0.36f}},
            16),
      cap);
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? -1.0f : 1.0f;
    s.arm[side] = m.joint(side ? "ArmL" : "ArmR", s.stem, {x * 0.17f, 0.28f, 0});
    m.add(s.arm[side], limb(0.035f, 0.03f, 0.16f, 6), limbs);
    m.add(s.arm[side], blob({0, -0.19f, 0}, {0.04f, 0.04f, 0.04f}, 6, 4), limbs);
    // Parented to the root rather than the stem, so the feet stay put when the stem leans or
    // squashes.
    s.foot[side] = m.joint(side ? "FootL" : "FootR", s.root, {x * 0.1f, StemY, 0});
    m.add(s.foot[side], blob({0, -StemY + 0.05f, -0.04f}, {0.07f, 0.05f, 0.11f}, 8, 5), limbs);
  }
  setMonsterMotion(
      m, MushroomClips, 1.0f,
      [s](const ModelSpec& self, Motion motion, float phase) { return mushroomPose(self, s, motion, phase); },
      [](Motion motion, float phase) {
        // Rises from phase 0.2, holds 0.25 between 0.4 and 0.5, and is back to zero at 0.75, just
        // before the landing key at 0.78.
        if (motion == Motion::Attack)
          return 0.25f * smoothstep(0.2f, 0.4f, phase) * (1.0f - smoothstep(0.5f, 0.75f, phase));
        return 0.0f;
      });
  return m;
}

}  // namespace modelgen
