// The big ones: the stone golem, the golem of cooled lava, the club-swinging giant and
// the winged demon. Drawn at scales 1.1, 1.1, 1.1 and 1.0.
#include <cmath>

#include "body.h"
#include "brute.h"
#include "catalog.h"
#include "noise.h"
#include "parts.h"

namespace modelgen {

namespace {

// What sets one golem apart from another. `light` colours both the eyes and the veins; `lava`
// chooses the width of the veins, moss or crags, and the seeds of the rocks. `name` is a borrowed
// pointer, given as a string literal by both callers.
struct GolemLook {
  const char* name;
  Rgb rock, crevice, light;
  bool lava;
};

// Builds a golem from its look: the skeleton first, since the rocks hang from its joints, then the
// paints, the rocks and the motion. Both golems share these proportions, so a change to a size or
// a rock shows in both.
ModelSpec makeGolemLook(const GolemLook& g) {
  ModelSpec m;
  m.name = g.name;
  HumanoidSize size;
  size.hip = 0.66f;
  size.thigh = 0.3f;
  size.shin = 0.3f;
  size.legSpread = 0.16f;
  size.spine = 0.12f;
  // The head joint stands 0.62 above the chest joint, while the chest rock below, centred at 0.3
  // with a half height of 0.34, reaches about 0.64. That is what sinks the head between the
  // shoulders.
  size.neck = 0.62f;
  size.shoulderX = 0.4f;
  size.shoulderY = 0.5f;
  size.upperArm = 0.36f;
  size.forearm = 0.36f;
  Humanoid h = addHumanoid(m, size);
  Paint stone = paint(g.rock, Pattern::Stone, g.crevice, 0.2f, 5.0f);
  // Copied out of `g` so that the decal can hold them by value. `g` refers to a temporary of the
  // caller that is gone once this function has returned, so the decal must not keep a reference to
  // it.
  Rgb light = g.light;
  bool lava = g.lava;
  stone.decal = [light, lava](const Texel& t, Rgb c, bool& glow) {
    // Glowing veins: lava through every crack, or a few runes cut in the stone.
    float n = fbm(t.position * 4.0f, lava ? 77 : 78);
    // Smooth noise passes through 0.5 along thin winding curves, so a small distance from 0.5
    // draws veins rather than spots. The limit below sets their width.
    float vein = std::fabs(n - 0.5f);
    if (vein < (lava ? 0.035f : 0.012f)) {
      glow = true;
      // Lava is brightest in the middle of a vein and falls to 0.58 at its edge, 1 - 0.035 * 12. A
      // wider limit needs a smaller factor, or the edge turns black. The runes keep an even 0.9.
      return light * (lava ? 1.0f - vein * 12.0f : 0.9f);
    }
    // Moss grows in broad patches on surfaces that face upward. It is tested after the veins, so
    // the runes shine through it.
    if (!lava && fbm(t.position * 2.5f, 91) > 0.66f && t.normal.y > 0.2f) return mix(c, hex(0x4a6a34), 0.7f);  // moss
    return c;
  };
  int body = m.addPaint(stone);
  Paint eyes = paint(light, Pattern::Glow, light * 1.2f, 0.1f, 5.0f);
  int glowing = m.addPaint(eyes);
  // Each rock adds its own offset to this base. In the limb loop the offsets step by two and
  // `side` fills the number between, so left and right limbs get different seeds; a new limb rock
  // should take an unused pair, from 24 on.
  uint32_t seed = g.lava ? 20 : 10;
  // A great block of a chest, shoulders of boulders, a small head sunk between them.
  m.add(h.hips, rock({0, -0.02f, 0}, {0.24f, 0.14f, 0.18f}, seed + 1), body);
  m.add(h.chest, rock({0, 0.3f, 0}, {0.36f, 0.34f, 0.26f}, seed + 2), body);
  m.add(h.chest, rock({0, 0.06f, 0.02f}, {0.26f, 0.16f, 0.2f}, seed + 3), body);
  m.add(h.head, rock({0, 0.06f, -0.06f}, {0.13f, 0.11f, 0.12f}, seed + 4, 0.1f), body);
  // The eyes are centred almost on the surface of the head's ellipsoid, at z = -0.17, so about
  // half of each stands out of the rock. Moving or resizing the head can bury them.
  m.add(h.head, blob({-0.05f, 0.07f, -0.17f}, {0.025f, 0.018f, 0.015f}, 6, 4), glowing);
  m.add(h.head, blob({0.05f, 0.07f, -0.17f}, {0.025f, 0.018f, 0.015f}, 6, 4), glowing);
  if (g.lava) {
    // Crags of rock along the shoulders and back.
    for (int i = 0; i < 5; ++i) {
      // Five crags at x from -0.3 to 0.3. The middle one is the tallest, its tip at 0.78 against
      // about 0.7 at the ends, and they lean backward and outward.
      float x = -0.3f + 0.15f * i;
      m.add(h.chest,
            spike({x, 0.5f + 0.05f * std::fabs(x), 0.08f}, {x * 1.3f, 0.78f - 0.25f * std::fabs(x), 0.2f}, 0.07f, 5),
            body);
    }
  }
  for (int side = 0; side < 2; ++side) {
    float x = h.sideX(static_cast<Side>(side));
    m.add(h.upperArm[side], rock({x * 0.04f, 0.0f, 0}, {0.17f, 0.15f, 0.17f}, seed + 10 + side), body);
    m.add(h.upperArm[side], rock({0, -0.22f, 0}, {0.1f, 0.14f, 0.1f}, seed + 12 + side), body);
    // Limb rocks run from about one joint to the next and slightly past it: this one spans 0.02 to
    // -0.34 on a forearm of 0.36, and the thigh's reaches -0.31 on a length of 0.3. The overlap
    // keeps the limbs from looking cut apart at the joints.
    m.add(h.forearm[side], rock({0, -0.16f, 0}, {0.12f, 0.18f, 0.12f}, seed + 14 + side), body);
    m.add(h.hand[side], rock({0, -0.06f, -0.01f}, {0.13f, 0.12f, 0.13f}, seed + 16 + side), body);
    m.add(h.thigh[side], rock({0, -0.14f, 0}, {0.13f, 0.17f, 0.13f}, seed + 18 + side), body);
    m.add(h.shin[side], rock({0, -0.15f, 0}, {0.12f, 0.17f, 0.12f}, seed + 20 + side), body);
    m.add(h.foot[side], rock({0, -h.ankle() + 0.05f, -0.05f}, {0.13f, 0.07f, 0.17f}, seed + 22 + side, 0.1f), body);
  }
  BruteStyle style;
  style.gait.legSwing = 16;
  style.gait.kneeBend = 25;
  style.gait.armSwing = 14;
  style.gait.twist = 10;
  style.gait.armsOut = 14;
  style.sway = 6;
  style.hunch = 10;
  style.strike = BruteStyle::Strike::Slam;
  style.fall = BruteStyle::Fall::Forward;
  setMonsterMotion(m, CommonClips, 1.1f, [h, style](const ModelSpec& self, Motion motion, float phase) {
    return brutePose(self, h, style, motion, phase);
  });
  return m;
}

}  // namespace

ModelSpec makeGolem() { return makeGolemLook({"golem", hex(0x7a766c), hex(0x3a3832), hex(0x70d0ff), false}); }
ModelSpec makeGolem2() { return makeGolemLook({"golem2", hex(0x3a3230), hex(0x181412), hex(0xff7a1a), true}); }

ModelSpec makeGiant() {
  ModelSpec m;
  m.name = "giant";
  HumanoidSize size = scaled(HumanoidSize{}, 1.28f);
  // These factors come on top of the scale, making the shoulders about 1.47 times and the leg
  // spread about 1.66 times the default. They must be set before `addHumanoid`, which places the
  // joints from `size`.
  size.shoulderX *= 1.15f;
  size.legSpread *= 1.3f;
  Humanoid h = addHumanoid(m, size);
  float neckY = size.hip + size.spine + size.neck;
  Rgb hide = hex(0x8a7a52), hideDark = hex(0x5a4a30);
  int skin = m.addPaint(paint(hide, Pattern::Skin, hideDark, 0.15f, 5.0f));
  Paint facePaint = paint(hide, Pattern::Skin, hideDark, 0.15f, 5.0f);
  facePaint.decal = [neckY](const Texel& t, Rgb c, bool& glow) {
    float dy = t.position.y - (neckY + 0.14f);
    for (float x : {-0.045f, 0.045f})
      if (t.position.z < -0.08f && std::pow(t.position.x - x, 2.0f) + dy * dy < 0.0003f) {
        glow = true;
        return hex(0xffe060);
      }
    // One brow runs unbroken across both eyes. It starts at dy = 0.018, just above the eyes'
    // radius of 0.017, so the two do not overlap.
    if (t.position.z < -0.08f && std::fabs(dy - 0.03f) < 0.012f && std::fabs(t.position.x) < 0.09f) return c * 0.5f;
    if (t.position.z < -0.08f && std::fabs(dy + 0.08f) < 0.015f && std::fabs(t.position.x) < 0.05f)
      return hex(0x2a1208);
    return c;
  };
  int face = m.addPaint(facePaint);
  int loin = m.addPaint(paint(hex(0x5a3e24), Pattern::Leather, {}, 0.25f, 6.0f));
  int fur = m.addPaint(paint(hex(0x6a5038), Pattern::Fur, hex(0x3a2818), 0.2f, 5.0f));
  int wood = m.addPaint(paint(hex(0x5e4026), Pattern::Wood, hex(0x3a2614), 0.25f, 3.0f));
  int tusk = m.addPaint(paint(hex(0xe8dcc0), Pattern::Bone, hex(0x9a8a6a), 0.1f, 10.0f));
  BodyLook look;
  look.torso = skin;
  look.upperArm = skin;
  look.forearm = skin;
  look.hand = skin;
  look.thigh = skin;
  look.shin = skin;
  look.foot = skin;
  look.bareFeet = true;
  look.chestWidth = 0.27f;
  look.waistWidth = 0.25f;
  look.depth = 0.8f;
  look.armThickness = 0.105f;
  look.legThickness = 0.125f;
  look.handSize = 0.08f;
  look.footLength = 0.3f;
  addBody(m, h, look);
  // A great belly, a loincloth, a pelt over the left shoulder.
  m.add(h.chest, blob({0, 0.12f, -0.06f}, {0.28f, 0.26f, 0.24f}, 12, 8), skin);
  // The cloth flares downward, from radius 0.26 at the waist to 0.3 at its lower edge, to leave
  // room for the thighs.
  m.add(h.hips, turned({{0.3f, -0.34f}, {0.28f, -0.15f}, {0.26f, 0.02f}}, 12, {}, {}, 1.0f, 0.85f), loin);
  m.add(
      h.chest,
      transformed(blob({0, 0, 0}, {0.2f, 0.1f, 0.22f}, 10, 6), place({0.16f, size.shoulderY + 0.04f, 0}, {0, 0, -20})),
      fur);
  // A small head with tusks and a heavy brow.
  m.add(h.head, limb(0.08f, 0.08f, 0.06f, 8), skin);
  m.add(h.head, blob({0, 0.13f, -0.02f}, {0.12f, 0.14f, 0.13f}, 12, 8), face);
  for (float x : {-0.05f, 0.05f}) m.add(h.head, spike({x, 0.06f, -0.12f}, {x * 1.4f, 0.15f, -0.15f}, 0.018f, 5), tusk);
  for (float x : {-0.13f, 0.13f}) m.add(h.head, blob({x, 0.15f, 0}, {0.025f, 0.05f, 0.035f}, 6, 4), skin);
  // The club, hanging from the right fist.
  int club = m.joint("Club", h.hand[Right], {0, -0.07f, 0});
  // The origin is the grip: the club reaches 0.1 above it and 1.07 below, thickest at -0.95.
  // Radius 0 at both ends of the profile closes the solid.
  m.add(club,
        turned(
            {{0, 0.1f}, {0.04f, 0.08f}, {0.045f, -0.2f}, {0.1f, -0.75f}, {0.12f, -0.95f}, {0.08f, -1.05f}, {0, -1.07f}},
            9),
        wood);
  for (int i = 0; i < 7; ++i) {
    // Seven spikes evenly round the club, at heights cycling through -0.7, -0.78 and -0.86. Their
    // roots lie at radius 0.1, close to the club's surface there, so a thicker club would swallow
    // part of them.
    float a = 2 * Pi * i / 7, y = -0.7f - 0.04f * (i % 3) * 2;
    m.add(club,
          spike({0.1f * std::cos(a), y, 0.1f * std::sin(a)}, {0.18f * std::cos(a), y - 0.03f, 0.18f * std::sin(a)},
                0.025f, 4),
          tusk);
  }
  BruteStyle style;
  style.gait.legSwing = 20;
  style.gait.armSwing = 12;
  style.gait.twist = 9;
  style.sway = 5;
  style.hunch = 10;
  style.strike = BruteStyle::Strike::TwoHandChop;
  style.fall = BruteStyle::Fall::Back;
  style.weapon = club;
  style.weaponRest = 25;
  setMonsterMotion(m, CommonClips, 1.1f, [h, style](const ModelSpec& self, Motion motion, float phase) {
    return brutePose(self, h, style, motion, phase);
  });
  return m;
}

ModelSpec makeSatan() {
  ModelSpec m;
  m.name = "satan";
  HumanoidSize size = scaled(HumanoidSize{}, 1.25f);
  size.shoulderX *= 1.1f;
  Humanoid h = addHumanoid(m, size);
  float neckY = size.hip + size.spine + size.neck;
  Rgb red = hex(0xa02418), dark = hex(0x5a0c0a);
  int skin = m.addPaint(paint(red, Pattern::Skin, dark, 0.18f, 6.0f));
  Paint facePaint = paint(red, Pattern::Skin, dark, 0.15f, 6.0f);
  facePaint.decal = [neckY](const Texel& t, Rgb c, bool& glow) {
    float dy = t.position.y - (neckY + 0.13f);
    for (float x : {-0.04f, 0.04f})
      if (t.position.z < -0.07f && std::pow(t.position.x - x, 2.0f) + dy * dy * 3.0f < 0.0004f) {
        glow = true;
        return hex(0xffe040);
      }
    // A mouth 0.03 high with teeth 0.008 wide, one in every 0.02. The shift of 0.004 centres a
    // tooth on x = 0, where the mirrored halves meet.
    if (t.position.z < -0.07f && dy < -0.06f && dy > -0.09f && std::fabs(t.position.x) < 0.05f)
      return std::fmod(std::fabs(t.position.x) + 0.004f, 0.02f) < 0.008f ? hex(0xf0e8d0) : hex(0x200404);
    return c;
  };
  int face = m.addPaint(facePaint);
  int hornPaint = m.addPaint(paint(hex(0x2a2420), Pattern::Bone, hex(0x0e0c0a), 0.2f, 8.0f));
  int hoof = m.addPaint(paint(hex(0x1e1a18), Pattern::Leather, {}, 0.2f, 8.0f));
  Paint membrane = paint(hex(0x4a0c10), Pattern::Skin, hex(0x2a0608), 0.2f, 4.0f);
  membrane.decal = [](const Texel& t, Rgb c, bool&) {
    // Veins across the wing.
    float v = std::fabs(std::sin(t.chart.x * 30.0f + 4.0f * std::sin(t.chart.y * 6.0f)));
    return v < 0.08f ? c * 0.55f : c;
  };
  int wing = m.addPaint(membrane);
  BodyLook look;
  look.torso = skin;
  look.hips = hoof;
  look.upperArm = skin;
  look.forearm = skin;
  look.hand = skin;
  look.thigh = skin;
  look.shin = hoof;
  look.foot = hoof;
  look.chestWidth = 0.24f;
  look.waistWidth = 0.15f;
  look.armThickness = 0.065f;
  look.legThickness = 0.085f;
  look.handSize = 0.055f;
  addBody(m, h, look);
  m.add(h.chest, blob({0, size.neck * 0.62f, -0.05f}, {0.2f, 0.13f, 0.12f}, 10, 6), skin);  // the chest's muscle
  m.add(h.head, limb(0.06f, 0.06f, 0.05f, 6), skin);
  m.add(h.head, blob({0, 0.13f, -0.01f}, {0.1f, 0.125f, 0.11f}, 12, 8), face);
  for (int side = 0; side < 2; ++side) {
    float x = h.sideX(static_cast<Side>(side));
    std::vector<Vec3> path;
    for (int i = 0; i <= 7; ++i) {
      float t = i / 7.0f;
      // The horn rises in an arch, and its z first goes back to about 0.05, then forward to -0.08
      // at the tip, since the squared term overtakes the linear one. `x` mirrors it for the other
      // side.
      path.push_back(
          {x * (0.06f + 0.16f * t), 0.2f + 0.12f * t + 0.1f * std::sin(Pi * t), 0.02f + 0.18f * t - 0.28f * t * t});
    }
    m.add(h.head, horn(path, 0.05f, 6), hornPaint);
    for (int f = 0; f < 3; ++f)
      m.add(h.hand[side], spike({(f - 1) * 0.025f, -0.09f, 0}, {(f - 1) * 0.035f, -0.19f, -0.04f}, 0.014f, 4),
            hornPaint);
  }
  // Wings folded half open behind the shoulders.
  for (int side = 0; side < 2; ++side) {
    float x = h.sideX(static_cast<Side>(side));
    // The joint's names are looked up again further down to drive the wings, so renaming one here
    // means renaming it there.
    int j = m.joint(side == Right ? "WingR" : "WingL", h.chest, {x * 0.1f, size.neck * 0.8f, 0.12f});
    // From the root along the top edge to the tip at (0.85, 0.42), then back along the scalloped
    // lower edge. The first four points are repeated as the path of the wing's bone; change both
    // lists together.
    std::vector<Vec2> outline = {{0.0f, 0.0f},    {0.25f, 0.35f},  {0.7f, 0.5f},    {0.85f, 0.42f}, {0.72f, 0.1f},
                                 {0.62f, -0.25f}, {0.45f, -0.05f}, {0.32f, -0.35f}, {0.18f, -0.1f}, {0.05f, -0.3f}};
    for (auto& p : outline) p.x *= x;
    // The same turn is applied to the membrane and its bone, so they stay joined. Its sign follows
    // the side, which mirrors the pair.
    sys::Matrix spread = place({}, {0, x * 25.0f, 0});
    m.add(j, transformed(slab(outline, 0.02f), spread), wing);
    // The wing's bone along its top edge.
    std::vector<Vec3> arm = {{0, 0, 0}, {x * 0.25f, 0.35f, 0}, {x * 0.7f, 0.5f, 0}, {x * 0.85f, 0.42f, 0}};
    m.add(j, transformed(horn(arm, 0.03f, 5), spread), hornPaint);
  }
  // A long tail with a barbed end.
  int tail = m.joint("Tail", h.hips, {0, -0.05f, 0.14f});
  std::vector<Vec3> path;
  for (int i = 0; i <= 8; ++i) {
    float t = i / 8.0f;
    path.push_back({0.1f * std::sin(3.0f * t), -0.35f * t + 0.2f * t * t, 0.6f * t});
  }
  std::vector<float> radii;
  // One radius for each of the nine path points, from 0.04 down to 0.012; the two loops must keep
  // the same count. The barb's base of 0.05 is far wider than the tail's end, which makes it stand
  // out.
  for (int i = 0; i <= 8; ++i) radii.push_back(0.04f * (1.0f - 0.7f * i / 8.0f));
  m.add(tail, sweep(path, radii, 6), skin);
  m.add(tail, spike(path.back(), path.back() + Vec3{0.03f, 0.02f, 0.14f}, 0.05f, 4), hornPaint);
  BruteStyle style;
  style.gait.legSwing = 24;
  style.gait.armSwing = 16;
  style.hunch = 6;
  style.strike = BruteStyle::Strike::Claw;
  style.fall = BruteStyle::Fall::Forward;
  int wingR = m.find("WingR"), wingL = m.find("WingL"), tailJoint = tail;
  // Set before `style` is copied into the pose function below; an `extra` assigned after that copy
  // would have no effect on the motion.
  style.extra = [wingR, wingL, tailJoint](Poser& p, Motion motion, float phase) {
    // Walking beats the wings 10 degrees either way once a cycle; an attack sweeps them out to 35
    // at mid-clip and back. Both start and end at 0, so the clips join without a jump.
    float beat = motion == Motion::Walk     ? 10 * std::sin(2 * Pi * phase)
                 : motion == Motion::Attack ? 35 * std::sin(Pi * phase)
                                            : 0;
    p.turn(wingR, {0, -beat, 0});
    p.turn(wingL, {0, beat, 0});
    if (motion == Motion::Die) {
      // The wings spread out flat on the floor as it falls on its face.
      float k = smoothstep(0.3f, 0.9f, phase);
      // The left wing mirrors the right: the pitch about x keeps its sign while the turns about y
      // and z flip. The beat is 0 in this clip, so the turns above add nothing to it.
      p.turn(wingR, {-20 * k, 30 * k, -75 * k});
      p.turn(wingL, {-20 * k, -30 * k, 75 * k});
    }
    // Lying on its face, the tail is laid along the floor behind it.
    float tailPitch = motion == Motion::Die ? 60 * smoothstep(0.3f, 0.9f, phase) : 5 * std::sin(2 * Pi * phase);
    // The tail sways 15 degrees sideways and 5 up and down once a cycle. In death the sway stops
    // and the pitch grows from 0 to 60 between phases 0.3 and 0.9, in step with the wings.
    p.turn(tailJoint, {tailPitch, motion == Motion::Die ? 0 : 15 * std::sin(2 * Pi * phase), 0});
  };
  setMonsterMotion(m, CommonClips, 1.0f, [h, style](const ModelSpec& self, Motion motion, float phase) {
    return brutePose(self, h, style, motion, phase);
  });
  return m;
}

}  // namespace modelgen
