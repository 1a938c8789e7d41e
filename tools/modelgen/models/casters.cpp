// The robed ones: the wizard, who casts fireballs from his staff, and Death with its
// scythe, who floats above the floor. Both are drawn at scale 1.0.
#include <cmath>

#include "body.h"
#include "brute.h"
#include "catalog.h"
#include "parts.h"

namespace modelgen {

namespace {

// A robe from the waist to near the floor, with a hem that zigzags when `ragged`.
Shape robe(float waist, float hem, float top, float bottom, float depth, bool ragged) {
  // Seventeen columns make sixteen steps round the circle: the modulo sends column 16 back to
  // angle 0, exactly onto column 0, so the robe closes without a gap. Keep `cols` odd, since the
  // ragged hem alternates by parity and both seam columns must move the same way.
  const int cols = 17, rows = 6;
  Surface s = grid(rows, cols, [=](int row, int col) {
    float v = row / static_cast<float>(rows - 1);
    float a = 2.0f * Pi * (col % (cols - 1)) / (cols - 1);
    // Row 0 is the hem, the last row the waist. The power 0.8 draws the cloth in faster near the
    // hem: on row 1, v is 0.2 and the radius has gone about 28% of the way to the waist, where a
    // plain cone would have gone 20%.
    float r = mix(hem, waist, std::pow(v, 0.8f));
    float y = mix(bottom, top, v);
    // Odd columns rise by 0.07 and even ones drop by 0.021, so a ragged hem hangs slightly lower
    // than `bottom`: one set at 0.16 above the floor reaches down to about 0.139.
    if (ragged && row == 0) y += 0.07f * ((col % 2) ? 1.0f : -0.3f);
    return Vec3{r * std::cos(a), y, r * std::sin(a) * depth};
  });
  return {s};
}

}  // namespace

ModelSpec makeWizard() {
  ModelSpec m;
  m.name = "wizard";
  // The scale reaches the joints and the lengths read from `size`. The head, hat and staff below
  // are given in absolute units, so a change here does not resize them.
  HumanoidSize size = scaled(HumanoidSize{}, 0.95f);
  Humanoid h = addHumanoid(m, size);
  float neckY = size.hip + size.spine + size.neck;
  Paint robePaint = paint(hex(0x3a2a6a), Pattern::Cloth, {}, 0.14f, 4.0f);
  // This paint also covers the torso, sleeves and hat, so the hem band needs the height limit as
  // well as the chart test; without it, the band could appear on pieces far above the floor.
  robePaint.decal = [](const Texel& t, Rgb c, bool&) {
    // Gold stars scattered over the cloth and a gold band at the hem.
    if (t.chart.y < 0.08f && t.position.y < 0.4f) return hex(0xc8a040);
    // Space is cut into cubes 1/9 of a unit wide, and f is the offset from the cube's centre.
    // Floor, unlike truncation, keeps the cubes on either side of zero apart: q.x = -0.3 lies in
    // cube -1 with f.x = 0.2.
    Vec3 q = t.position * 9.0f;
    Vec3 f{q.x - std::floor(q.x) - 0.5f, q.y - std::floor(q.y) - 0.5f, q.z - std::floor(q.z) - 0.5f};
    uint32_t id =
        static_cast<uint32_t>(static_cast<int>(std::floor(q.x)) * 73 + static_cast<int>(std::floor(q.y)) * 151 +
                              static_cast<int>(std::floor(q.z)) * 283);
    // The wrapping multiply mixes the cube's number and the shift keeps its top four bits, 0 to
    // 15, so roughly 3 cubes in 16 hold a star. The star is a ball of radius 0.17 cubes, about
    // 0.019 units.
    if ((id * 2654435761u >> 28) < 3 && f.x * f.x + f.y * f.y + f.z * f.z < 0.03f) return hex(0xe8c860);
    return c;
  };
  int cloth = m.addPaint(robePaint);
  int skin = m.addPaint(paint(hex(0xd8a884), Pattern::Skin, hex(0xb88060), 0.08f, 10.0f));
  Paint facePaint = paint(hex(0xd8a884), Pattern::Skin, hex(0xb88060), 0.08f, 10.0f);
  facePaint.decal = [neckY](const Texel& t, Rgb c, bool& glow) {
    // Texel positions are in model space, not relative to the head joint, hence `neckY`. The 0.13
    // matches the centre of the head blob added below; move the two together or the eyes slide off
    // their place.
    float dy = t.position.y - (neckY + 0.13f);
    for (float x : {-0.035f, 0.035f})
      if (t.position.z < -0.07f && std::pow(t.position.x - x, 2.0f) + dy * dy * 2.0f < 0.00022f) {
        glow = true;
        return hex(0x9ae0ff);
      }
    // The front of the face looks toward -z. The nested fabs mirrors one brow to both sides,
    // covering |x| from 0.01 to 0.06, so a gap of 0.02 remains between them.
    if (t.position.z < -0.06f && std::fabs(dy - 0.03f) < 0.01f && std::fabs(std::fabs(t.position.x) - 0.035f) < 0.025f)
      return hex(0xe8e8e8);  // bushy brows
    return c;
  };
  int face = m.addPaint(facePaint);
  int beard = m.addPaint(paint(hex(0xdcdcd8), Pattern::Fur, hex(0x9a9a98), 0.15f, 8.0f));
  int wood = m.addPaint(paint(hex(0x5a3a1e), Pattern::Wood, hex(0x3a2210), 0.2f, 4.0f));
  int orb = m.addPaint(paint(hex(0xff8a30), Pattern::Glow, hex(0xffe080), 0.3f, 10.0f));
  int leather = m.addPaint(paint(hex(0x4a3020), Pattern::Leather));
  BodyLook look;
  look.torso = cloth;
  look.upperArm = cloth;
  look.hand = skin;
  look.foot = leather;
  look.chestWidth = 0.17f;
  look.armThickness = 0.055f;
  addBody(m, h, look);
  // The robe, hanging from the hips to just above the floor; wide sleeves.
  m.add(h.hips, robe(0.17f, 0.3f, 0.02f, -size.hip + 0.07f, 0.85f, false), cloth);
  for (int side = 0; side < 2; ++side)
    m.add(h.forearm[side], turned({{0.11f, -size.forearm * 0.95f}, {0.07f, -size.forearm * 0.4f}, {0.055f, 0.0f}}, 10),
          cloth);
  m.add(h.chest, turned({{0.2f, size.neck * 0.8f}, {0.14f, size.neck * 0.97f}}, 12, {}, {}, 1.0f, 0.8f),
        m.addPaint(paint(hex(0xc8a040), Pattern::Metal)));
  // Head, beard and the tall hat.
  m.add(h.head, limb(0.045f, 0.045f, 0.05f, 6), skin);
  m.add(h.head, blob({0, 0.13f, -0.005f}, {0.095f, 0.115f, 0.1f}, 12, 8), face);
  m.add(h.head, spike({0, 0.1f, -0.06f}, {0, -0.22f, -0.1f}, 0.085f, 8), beard);
  // The profile starts and ends at radius 0, which closes the brim into a solid disc instead of an
  // open ring.
  m.add(h.head, turned({{0, 0.19f}, {0.22f, 0.195f}, {0.2f, 0.215f}, {0, 0.215f}}, 14), cloth);
  std::vector<Vec3> tip;
  for (int i = 0; i <= 6; ++i) {
    float t = i / 6.0f;
    // The cube keeps the hat nearly upright at first and bends it late: z is 0.03 at the base,
    // about 0.05 halfway up and 0.21 at the tip.
    tip.push_back({0, 0.2f + 0.38f * t, 0.03f + 0.18f * t * t * t});
  }
  m.add(h.head, horn(tip, 0.12f, 10), cloth);
  // The staff, upright in the right fist, an orb of fire at its head.
  int staff = m.joint("Staff", h.hand[Right], {0, -0.05f, 0});
  m.add(staff, cylinder(0.022f, 0.026f, -0.7f, 0.85f, 6), wood);
  m.add(staff, blob({0, 0.93f, 0}, {0.075f, 0.075f, 0.075f}, 10, 7), orb);
  // Three prongs, 120 degrees apart, start inside the shaft's end, bulge to radius 0.07 at height
  // 0.9, where the orb is about 0.069 wide, and close in above it. Changing the orb's size or
  // height means reshaping them.
  for (int i = 0; i < 3; ++i) {
    float a = 2 * Pi * i / 3;
    m.add(staff,
          horn({{0.02f * std::cos(a), 0.82f, 0.02f * std::sin(a)},
                {0.07f * std::cos(a), 0.9f, 0.07f * std::sin(a)},
                {0.05f * std::cos(a), 1.0f, 0.05f * std::sin(a)}},
               0.015f, 4),
          wood);
  }
  BruteStyle style;
  style.gait.legSwing = 20;
  style.gait.armSwing = 10;
  style.hunch = 8;
  style.strike = BruteStyle::Strike::Cast;
  style.fall = BruteStyle::Fall::Back;
  style.weapon = staff;
  style.weaponRest = -6;
  style.weaponUpright = true;
  // The pose function copies `h` and `style`, and gets the model as `self`, so it holds no
  // reference to this function's locals.
  setMonsterMotion(m, CommonClips, 1.0f, [h, style](const ModelSpec& self, Motion motion, float phase) {
    return brutePose(self, h, style, motion, phase);
  });
  return m;
}

ModelSpec makeDeath() {
  ModelSpec m;
  m.name = "death";
  HumanoidSize size = scaled(HumanoidSize{}, 1.02f);
  Humanoid h = addHumanoid(m, size);
  float neckY = size.hip + size.spine + size.neck;
  int cloth = m.addPaint(paint(hex(0x24222a), Pattern::Cloth, {}, 0.2f, 3.0f));
  int bone = m.addPaint(paint(hex(0xcfc6ac), Pattern::Bone, hex(0x7a6c50), 0.15f, 10.0f));
  Paint skull = paint(hex(0x8a8474), Pattern::Bone, hex(0x4a4438), 0.15f, 10.0f);
  skull.decal = [neckY](const Texel& t, Rgb c, bool& glow) {
    float dy = t.position.y - (neckY + 0.13f);
    for (float x : {-0.034f, 0.034f}) {
      // The squared distance gives two nested discs: a glowing pupil of radius 0.011 inside a dark
      // socket of radius 0.022. The smaller must be tested first, or the socket would cover it.
      float e = std::pow(t.position.x - x, 2.0f) + dy * dy;
      if (t.position.z < -0.06f && e < 0.00012f) {
        glow = true;
        return hex(0xff2a18);
      }
      if (t.position.z < -0.06f && e < 0.0005f) return hex(0x100808);
    }
    // Dark gaps between teeth, 0.004 wide in every 0.015. The shift of 0.005 puts the first gaps
    // at |x| = 0.010 to 0.014, leaving a tooth centred on the middle of the jaw.
    if (t.position.z < -0.06f && dy < -0.06f && std::fmod(std::fabs(t.position.x) + 0.005f, 0.015f) < 0.004f)
      return c * 0.35f;
    return c;
  };
  int face = m.addPaint(skull);
  int wood = m.addPaint(paint(hex(0x3a2a1c), Pattern::Wood, hex(0x20160e), 0.25f, 4.0f));
  int steel = m.addPaint(paint(hex(0x9aa0a8), Pattern::Metal, {}, 0.2f, 8.0f));
  BodyLook look;
  look.torso = cloth;
  look.upperArm = cloth;
  look.hand = bone;
  look.chestWidth = 0.19f;
  look.armThickness = 0.06f;
  addBody(m, h, look);
  // The robe, hanging in rags a little above the floor; no feet beneath it.
  m.add(h.hips, robe(0.19f, 0.34f, 0.03f, -size.hip + 0.16f, 0.9f, true), cloth);
  for (int side = 0; side < 2; ++side) {
    m.add(h.forearm[side], turned({{0.1f, -size.forearm * 0.9f}, {0.075f, -size.forearm * 0.4f}, {0.06f, 0.0f}}, 10),
          cloth);
    for (int f = 0; f < 3; ++f)
      m.add(h.hand[side], spike({(f - 1) * 0.018f, -0.07f, 0}, {(f - 1) * 0.025f, -0.15f, -0.03f}, 0.01f, 4), bone);
  }
  // A skull deep in a hood.
  m.add(h.head, blob({0, 0.13f, -0.02f}, {0.085f, 0.1f, 0.1f}, 12, 8), face);
  Shape hood = lathe({{0, 0.0f}, {0.16f, 0.02f}, {0.15f, 0.17f}, {0.1f, 0.27f}, {0.0f, 0.3f}}, 12, 1.0f, 1.05f);
  // Open the hood's front: drop the triangles facing forward around the face.
  Surface& hs = hood[0];
  std::vector<std::array<uint32_t, 3>> kept;
  for (const auto& tri : hs.triangles) {
    Vec3 c = (hs.positions[tri[0]] + hs.positions[tri[1]] + hs.positions[tri[2]]) * (1.0f / 3.0f);
    // A triangle goes when its centroid falls in this box. The vertices stay in place, so the
    // indices of the kept triangles remain valid.
    if (!(c.z < -0.05f && c.y > 0.03f && c.y < 0.25f && std::fabs(c.x) < 0.11f)) kept.push_back(tri);
  }
  hs.triangles = kept;
  // The hood moves back after the cut, since the box above is measured in the hood's own
  // coordinates; moving it first would shift the opening.
  m.add(h.head, transformed(hood, sys::translation(0, 0.0f, 0.03f)), cloth);
  m.add(h.chest, turned({{0.21f, size.neck * 0.75f}, {0.16f, size.neck * 1.02f}}, 12, {}, {}, 1.0f, 0.85f), cloth);
  // The scythe, held across the body in the right fist: a long shaft, the blade at its top.
  int scythe = m.joint("Scythe", h.hand[Right], {0, -0.05f, 0});
  m.add(scythe, cylinder(0.022f, 0.022f, -0.75f, 1.05f, 6), wood);
  std::vector<Vec2> crescent;
  for (int i = 0; i <= 10; ++i) {
    float t = i / 10.0f;
    crescent.push_back({0.02f + 0.62f * t, 0.06f * std::sin(Pi * t) - 0.22f * t * t});
  }
  // The lower edge is walked back from tip to shaft so that the outline runs round the blade
  // without crossing itself. The blade is 0.115 deep at the shaft and narrows to 0.005 at the tip.
  for (int i = 10; i >= 0; --i) {
    float t = i / 10.0f;
    crescent.push_back({0.02f + 0.62f * t, 0.06f * std::sin(Pi * t) - 0.22f * t * t - 0.11f * (1.0f - t) - 0.005f});
  }
  m.add(scythe, slab(crescent, 0.015f, {0, 1.0f, 0}, {0, 90, 0}), steel);
  BruteStyle style;
  style.gait.legSwing = 10;
  style.gait.kneeBend = 15;
  style.gait.armSwing = 8;
  style.hunch = 10;
  style.strike = BruteStyle::Strike::Sweep;
  style.fall = BruteStyle::Fall::Sink;
  style.weapon = scythe;
  style.weaponRest = -15;
  style.weaponUpright = true;
  setMonsterMotion(
      m, CommonClips, 1.0f,
      [h, style](const ModelSpec& self, Motion motion, float phase) {
        return brutePose(self, h, style, motion, phase);
      },
      [](Motion motion, float phase) {
        // Floats, bobbing as it goes; lies on the floor once it has sunk.
        switch (motion) {
          // The bob runs between 0.08 and 0.16 and is 0.12 at phases 0 and 1, so the walk loops
          // smoothly and meets the fixed height of the other clips.
          case Motion::Walk: return 0.12f + 0.04f * std::sin(2 * Pi * phase);
          // Holds 0.12 until phase 0.3, passes 0.06 at phase 0.6 and reaches the floor at 0.9.
          case Motion::Die: return 0.12f * (1.0f - smoothstep(0.3f, 0.9f, phase));
          default: return 0.12f;
        }
      });
  return m;
}

}  // namespace modelgen
