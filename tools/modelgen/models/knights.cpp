// The knight and the dark knight who guards floor 50. Both are drawn at scale 1.1; the
// dark knight is built a good deal bigger, in black plate with horns, spikes and a
// two-handed blade that glows.
#include <cmath>

#include "body.h"
#include "brute.h"
#include "catalog.h"
#include "parts.h"

namespace modelgen {

namespace {

// One knight's size, colours and build. makeKnightLook multiplies its measures by size, and boss
// picks between two sets of parts: horns, spikes, cape and long glowing blade, or plume and kite
// shield. The colours are filled in by position, so their order matters.
struct KnightLook {
  const char* name;
  float size;
  Rgb plate, trim, cloth, emblem, eyes, blade;
  bool boss;
};

// A visored helm: a rounded drum over the head with a dark slit across the eyes.
Paint helmPaint(Rgb plate, float slitY, Rgb eyes, bool glowingEyes) {
  Paint p = paint(plate, Pattern::Metal, {}, 0.12f, 6.0f);
  p.decal = [=](const Texel& t, Rgb c, bool& glow) {
    if (t.position.z < -0.05f && std::fabs(t.position.y - slitY) < 0.017f && std::fabs(t.position.x) < 0.085f) {
      // Each glowing eye reaches 0.018 either side of x = 0.04 or -0.04, inside the slit's half
      // width of 0.085. Without glowingEyes the eye colour is not used.
      if (glowingEyes && std::fabs(std::fabs(t.position.x) - 0.04f) < 0.018f) {
        glow = true;
        return eyes;
      }
      return hex(0x080808);
    }
    if (t.position.z < -0.05f && std::fabs(t.position.x) < 0.012f && t.position.y < slitY) return c * 0.55f;  // breaths
    return c;
  };
  return p;
}

ModelSpec makeKnightLook(const KnightLook& k) {
  ModelSpec m;
  m.name = k.name;
  HumanoidSize size = scaled(HumanoidSize{}, k.size);
  // Widened before addHumanoid, so that the skeleton is built with the broader shoulders.
  size.shoulderX *= k.boss ? 1.15f : 1.05f;
  Humanoid h = addHumanoid(m, size);
  float s = k.size;
  int plate = m.addPaint(paint(k.plate, Pattern::Metal, {}, 0.12f, 6.0f));
  int trim = m.addPaint(paint(k.trim, Pattern::Metal, {}, 0.1f, 8.0f));
  Paint tabard = paint(k.cloth, Pattern::Cloth, {}, 0.12f, 4.0f);
  Rgb emblem = k.emblem;
  tabard.decal = [emblem, s](const Texel& t, Rgb c, bool&) {
    // A cross on the front of the surcoat.
    float x = t.position.x / s, y = t.position.y / s;
    if (t.position.z < 0 &&
        ((std::fabs(x) < 0.025f && y > 1.05f && y < 1.28f) || (std::fabs(y - 1.2f) < 0.022f && std::fabs(x) < 0.08f)))
      return emblem;
    return c;
  };
  int cloth = m.addPaint(tabard);
  BodyLook look;
  look.torso = plate;
  look.hips = plate;
  look.upperArm = plate;
  look.forearm = plate;
  look.hand = trim;
  look.thigh = plate;
  look.shin = plate;
  look.foot = plate;
  look.chestWidth = 0.2f * s;
  look.waistWidth = 0.16f * s;
  look.armThickness = 0.058f * s;
  look.legThickness = 0.075f * s;
  look.handSize = 0.05f * s;
  look.footLength = 0.24f * s;
  addBody(m, h, look);
  // Surcoat over the chest and a skirt of plates at the hips.
  m.add(h.chest, turned({{0.17f * s, -0.02f}, {0.19f * s, 0.15f * s}, {0.205f * s, 0.3f * s}}, 12, {}, {}, 1.0f, 0.76f),
        cloth);
  m.add(h.hips, turned({{0.22f * s, -0.2f * s}, {0.2f * s, -0.1f * s}, {0.17f * s, 0.0f}}, 12, {}, {}, 1.0f, 0.85f),
        cloth);
  m.add(h.hips, turned({{0.172f * s, -0.01f}, {0.175f * s, 0.04f * s}}, 12, {}, {}, 1.0f, 0.8f), trim);
  // Pauldrons, knee and elbow cops.
  for (int side = 0; side < 2; ++side) {
    float x = h.sideX(static_cast<Side>(side));
    m.add(h.upperArm[side],
          blob({x * 0.02f * s, 0.01f, 0}, Vec3{0.1f, 0.08f, 0.1f} * s * (k.boss ? 1.35f : 1.0f), 10, 6), plate);
    if (k.boss)
      for (int i = 0; i < 3; ++i)
        m.add(h.upperArm[side],
              spike({x * (0.05f + 0.03f * i) * s, 0.06f * s, (i - 1) * 0.05f * s},
                    {x * (0.12f + 0.05f * i) * s, 0.2f * s, (i - 1) * 0.07f * s}, 0.03f * s, 5),
              trim);
    m.add(h.forearm[side], blob({0, 0, 0}, Vec3{0.065f, 0.06f, 0.07f} * s, 8, 5), trim);
    m.add(h.shin[side], blob({0, 0, -0.02f * s}, Vec3{0.075f, 0.07f, 0.07f} * s, 8, 5), trim);
  }
  // The helm.
  float slit = 0.13f * s;
  Shape helm = turned({{0, -0.01f},
                       {0.105f * s, 0.0f},
                       {0.115f * s, 0.1f * s},
                       {0.11f * s, 0.19f * s},
                       {0.07f * s, 0.245f * s},
                       {0, 0.26f * s}},
                      12);
  // The helm's shape is placed from the head joint, but its decal works from the model's origin,
  // so the joint's height is added to the slit's.
  m.add(h.head, helm, m.addPaint(helmPaint(k.plate, size.hip + size.spine + size.neck + slit, k.eyes, k.boss)));
  // The band ends at 0.09 of the size, below the slit at 0.13, so it does not cover the eyes.
  m.add(h.head, turned({{0.118f * s, 0.06f * s}, {0.122f * s, 0.09f * s}}, 12), trim);
  if (k.boss) {
    // Horns sweeping out and up.
    for (int side = 0; side < 2; ++side) {
      float x = h.sideX(static_cast<Side>(side));
      std::vector<Vec3> path;
      for (int i = 0; i <= 6; ++i) {
        float t = i / 6.0f;
        // The squared term bends the horn upward: the height goes from 0.17 at the root to 0.25
        // halfway and 0.44 at the tip, while x moves out evenly from 0.09 to 0.29. All are then
        // scaled.
        path.push_back(Vec3{x * (0.09f + 0.2f * t), 0.17f + 0.05f * t + 0.22f * t * t, 0.02f - 0.06f * t} * s);
      }
      m.add(h.head, horn(path, 0.045f * s, 6),
            m.addPaint(paint(hex(0xd8c8a0), Pattern::Bone, hex(0x6a5a3a), 0.2f, 8.0f)));
    }
  } else {
    // A plume along the crest.
    for (int i = 0; i < 5; ++i)
      m.add(h.head,
            spike({0, 0.22f * s, (-0.06f + 0.04f * i) * s}, {0, (0.36f - 0.02f * i) * s, (0.02f + 0.07f * i) * s},
                  0.035f * s, 5),
            m.addPaint(paint(k.cloth * 1.2f, Pattern::Fur, k.cloth * 0.7f, 0.2f, 8.0f)));
  }
  // The sword, hanging along -y from the right fist.
  int sword = m.joint("Sword", h.hand[Right], {0, -0.045f * s, 0});
  float blade = k.boss ? 1.15f : 0.78f;
  float width = k.boss ? 0.07f : 0.04f;
  m.add(sword, cylinder(0.02f * s, 0.02f * s, -0.02f, (k.boss ? 0.22f : 0.1f) * s, 6),
        m.addPaint(paint(hex(0x3a2418), Pattern::Leather)));
  m.add(sword, block({0, -0.04f * s, 0}, Vec3{k.boss ? 0.32f : 0.22f, 0.035f, 0.045f} * s), trim);
  Paint bladePaint = paint(k.blade, Pattern::Metal, {}, 0.08f, 10.0f);
  if (k.boss) {
    Rgb edge = k.eyes;
    bladePaint.decal = [edge](const Texel& t, Rgb c, bool& glow) {
      // A red light running along both edges.
      float across = std::fabs(t.chart.x - 0.5f) * 2.0f;
      if (across > 0.75f) {
        glow = true;
        return edge * (0.7f + 0.3f * across);
      }
      return c;
    };
  }
  std::vector<Vec2> outline;
  int waves = k.boss ? 6 : 1;
  for (int i = 0; i <= waves; ++i) {
    // The multiplication by a float comes before the division; i / waves on its own would be an
    // integer division. For the dark knight y runs from -0.06 to -1.09 in six steps, with odd
    // steps 18 percent wider, which makes the wavy edge. The plain blade has one straight step to
    // -0.72.
    float y = -0.06f - (blade - 0.12f) * i / waves;
    outline.push_back({width * (k.boss ? 1.0f + 0.18f * (i % 2) : 1.0f), y});
  }
  outline.push_back({0.0f, -0.06f - blade});
  // Goes back up the other side in reverse order, so the points form one ring: down one edge,
  // round the tip, up the other.
  for (int i = waves; i >= 0; --i) {
    float y = -0.06f - (blade - 0.12f) * i / waves;
    outline.push_back({-width * (k.boss ? 1.0f + 0.18f * (i % 2) : 1.0f), y});
  }
  for (auto& p : outline) p = {p.x * s, p.y * s};
  m.add(sword, slab(outline, 0.018f * s, {}, {0, 90, 0}), m.addPaint(bladePaint));
  // Stays -1 for the dark knight, who carries no shield, and is passed on as the offhand joint.
  int shield = -1;
  if (!k.boss) {
    // A kite shield on the left forearm, its face outward (+x).
    shield = m.joint("Shield", h.forearm[Left], {0.07f * s, -0.12f * s, 0});
    Paint face = paint(k.cloth, Pattern::Leather, {}, 0.1f, 6.0f);
    Rgb rim = k.trim, mark = k.emblem;
    face.decal = [rim, mark](const Texel& t, Rgb c, bool&) {
      float u = t.chart.x, v = t.chart.y;
      if (u < 0.07f || u > 0.93f || v < 0.05f) return rim;
      if ((std::fabs(u - 0.5f) < 0.07f && v < 0.8f) || (std::fabs(v - 0.3f) < 0.06f && u > 0.2f && u < 0.8f))
        return mark;
      return c;
    };
    int facePaint = m.addPaint(face);
    Shape kite =
        slab({{-0.16f, 0.2f}, {0.16f, 0.2f}, {0.15f, -0.05f}, {0.0f, -0.36f}, {-0.15f, -0.05f}}, 0.03f, {}, {0, 90, 0});
    // The kite's outline is in unscaled measures, unlike the joint's offset above, so the size is
    // applied here.
    m.add(shield, transformed(kite, sys::scaling(s, s, s)), facePaint);
  } else {
    // A long, ragged cape from the shoulders.
    int cape = m.joint("Cape", h.chest, {0, size.shoulderY + 0.02f, 0.12f * s});
    m.add(cape,
          {grid(8, 10,
                [s](int row, int col) {
                  float v = row / 7.0f, u = col / 9.0f - 0.5f;
                  float half = (0.2f + 0.16f * v) * s;
                  // Moves the points of the last row by -0.06, 0 and 0.06 in turn, which makes the
                  // hem ragged. The 7 must stay the grid's last row.
                  float hem = row == 7 ? 0.06f * ((col % 3) - 1) : 0.0f;
                  return Vec3{u * 2.0f * half, (-1.28f * v + hem) * s,
                              (0.03f + 0.2f * v * v + 0.06f * std::cos(u * Pi) - 0.06f) * s};
                })},
          m.addPaint(paint(hex(0x5a0c12), Pattern::Cloth, {}, 0.15f, 3.0f)));
  }
  BruteStyle style;
  style.strike = k.boss ? BruteStyle::Strike::TwoHandChop : BruteStyle::Strike::Chop;
  style.fall = k.boss ? BruteStyle::Fall::Forward : BruteStyle::Fall::Back;
  style.weapon = sword;
  style.weaponRest = k.boss ? 20.0f : 40.0f;
  style.offhand = shield;
  style.sway = k.boss ? 4.0f : 0.0f;
  style.gait.armSwing = 14;
  if (k.boss) {
    // The cape's index was local to the block that made it, so it is looked up by name; the two
    // names must match.
    int cape = m.find("Cape");
    style.extra = [cape](Poser& p, Motion motion, float phase) {
      // The cape swings between 8 and 20 degrees in the walk, twice per cycle. In an attack it
      // rises from 0 to 20 at the middle and falls back, and in death it drifts from 6 to 10.
      float flow = motion == Motion::Walk     ? 14 + 6 * std::cos(4 * Pi * phase)
                   : motion == Motion::Attack ? 20 * std::sin(Pi * phase)
                                              : 6;
      if (motion == Motion::Die) flow = 6 + 4 * phase;
      p.turn(cape, {flow, 0, 0});
    };
  }
  // The callback keeps copies of the skeleton and the style, so every field of style has to be set
  // before this point.
  setMonsterMotion(m, CommonClips, 1.1f, [h, style](const ModelSpec& self, Motion motion, float phase) {
    return brutePose(self, h, style, motion, phase);
  });
  return m;
}

}  // namespace

ModelSpec makeKnight() {
  return makeKnightLook(
      {"knight", 0.95f, hex(0xa4a8b2), hex(0xc0a060), hex(0x7a1e1e), hex(0xe0c060), {}, hex(0xd0d4dc), false});
}

ModelSpec makeKnight2() {
  return makeKnightLook({"knight2", 1.25f, hex(0x34323c), hex(0xa8402c), hex(0x3a0a10), hex(0xc03020), hex(0xff2a10),
                         hex(0x2a2830), true});
}

}  // namespace modelgen
