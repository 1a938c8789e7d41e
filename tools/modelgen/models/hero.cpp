// The hero (x/hero.x) and the hero after all ten coins (x/hero2.x): one rig and one
// animation track, two looks. About 1.6 tall, facing -z, sword in the right hand
// (-x side), round shield on the left forearm, a cape from the shoulders.
#include <cmath>

#include "catalog.h"
#include "clip_times.h"
#include "humanoid.h"
#include "parts.h"

namespace modelgen {

namespace {

// The colours and finish of one hero. makeHeroLook passes it to buildHero, which turns the colours
// into paints and hangs painted shapes on the joints; heroPose never receives it, so both looks
// move alike. The tables below fill the fields by position and the twelve colours share one type,
// so swapping two fields here swaps their colours without a compile error.
struct HeroLook {
  const char* name;
  Rgb tunic, armour, trim, cape, capeLining, trousers, boots, skin, hair, blade, shieldFace, emblem;
  bool shining;  // the knight's look: polished plate, a lit blade, a circlet
};

const HeroLook Plain{"hero",        hex(0x2f4f94), hex(0x9ea3ab), hex(0x6b4a2a), hex(0x9c2424),
                     hex(0x5a1414), hex(0x5b4332), hex(0x3d2818), hex(0xe4b48c), hex(0x6e3b1c),
                     hex(0xc8ccd4), hex(0x7a2a22), hex(0xd8b45a), false};
// Skin and hair repeat the values of the plain look, so the same person shows under the new
// armour.
const HeroLook Shining{"hero2",       hex(0xe8e4da), hex(0xe6d48a), hex(0xb8902e), hex(0x2a4fb8),
                       hex(0xe8e2d0), hex(0x3c3a48), hex(0x8a7a50), hex(0xe4b48c), hex(0x6e3b1c),
                       hex(0xd8f0ff), hex(0x2a4fb8), hex(0xf0d878), true};

// The joint indexes that heroPose needs. buildHero fills them in and the pose callback keeps its
// own copy, so they must stay valid for the model they were built with.
struct HeroRig {
  Humanoid body;
  int sword, shield, cape;
};

// Height of the head's centre above the head joint. The head's shape, its hair and circlet, and
// the height given to facePaint all use it, so the painted eyes stay on the face if it changes.
constexpr float HeadCentreY = 0.12f;

// Paints the whole head with one decal: hair by default, with a window at the front for the
// features. headY is the head's centre measured from the model's origin, not from the head joint,
// because the decal compares it with the texel's position.
Paint facePaint(const HeroLook& look, float headY) {
  Paint p = paint(look.skin, Pattern::Skin, look.skin * 0.9f, 0.06f, 10.0f);
  Rgb hair = look.hair;
  p.decal = [hair, headY](const Texel& t, Rgb c, bool&) {
    Vec3 d = t.position - Vec3{0, headY, 0};
    // The face is the part in front (-z), less than 0.045 above the centre and within 0.088 of the
    // middle. All other texels become hair, streaked between 0.85 and 1.15 of its colour.
    bool face = d.z < -0.035f && d.y < 0.045f && std::fabs(d.x) < 0.088f;
    if (!face) return hair * (0.85f + 0.3f * std::fabs(std::sin(d.x * 60.0f + d.y * 25.0f)));
    // Squared distance from an eye's centre, scaled so that 1 is the rim of an ellipse 0.017 wide
    // and 0.024 high on each side of the centre. Below 0.18, about 0.42 of the way out, the eye is
    // light instead of dark.
    auto eye = [&](float x) { return std::pow((d.x - x) / 0.017f, 2.0f) + std::pow((d.y - 0.0f) / 0.024f, 2.0f); };
    for (float x : {-0.042f, 0.042f}) {
      float e = eye(x);
      if (e < 1.0f) return e < 0.18f && d.x * x > 0 ? Rgb{0.95f, 0.95f, 0.9f} : Rgb{0.12f, 0.08f, 0.06f};
    }
    // Brows run from 0.030 to 0.042 above the centre, which fits between the top of the eyes at
    // 0.024 and the hairline at 0.045. The mouth is the darker line below.
    if (std::fabs(d.y - 0.036f) < 0.006f && std::fabs(std::fabs(d.x) - 0.042f) < 0.022f) return hair * 0.6f;
    if (std::fabs(d.y + 0.062f) < 0.005f && std::fabs(d.x) < 0.022f) return c * 0.55f;
    return c;
  };
  return p;
}

// Builds the skeleton, then the paints, then the shapes, since each shape needs a joint and a
// paint index. The shining look adds shapes and changes patterns but adds no joints, so one set of
// poses serves both looks.
HeroRig buildHero(ModelSpec& m, const HeroLook& look) {
  HumanoidSize size;
  // Set before addHumanoid and before headY is summed, so that both work from the same neck
  // length.
  size.neck = 0.40f;
  HeroRig r;
  r.body = addHumanoid(m, size);
  const Humanoid& h = r.body;
  float headY = size.hip + size.spine + size.neck + HeadCentreY;

  int tunic = m.addPaint(paint(look.tunic, Pattern::Cloth, {}, 0.12f, 4.0f));
  int armour = m.addPaint(paint(look.armour, Pattern::Metal, {}, 0.12f, 6.0f));
  // Trim covers the belt, cuffs, gloves and sword grip, so this one choice turns all of them from
  // leather to metal in the shining look.
  int trim = m.addPaint(paint(look.trim, look.shining ? Pattern::Metal : Pattern::Leather, {}, 0.15f, 8.0f));
  int cape = m.addPaint(paint(look.cape, Pattern::Cloth, look.capeLining, 0.12f, 3.0f));
  int trousers = m.addPaint(paint(look.trousers, Pattern::Cloth, {}, 0.12f, 5.0f));
  int boots = m.addPaint(paint(look.boots, Pattern::Leather, {}, 0.2f, 8.0f));
  int skin = m.addPaint(paint(look.skin, Pattern::Skin, look.skin * 0.92f, 0.05f, 10.0f));
  int face = m.addPaint(facePaint(look, headY));
  int hair = m.addPaint(paint(look.hair, Pattern::Fur, look.hair * 0.7f, 0.15f, 6.0f));
  Paint bladePaint = paint(look.blade, look.shining ? Pattern::Glow : Pattern::Metal, look.blade * 0.85f, 0.08f, 10.0f);
  int blade = m.addPaint(bladePaint);
  Paint shieldPaint = paint(look.shieldFace, Pattern::Leather, {}, 0.12f, 6.0f);
  // Copied into locals so the decal holds its own colours and does not depend on the look after
  // this function returns.
  Rgb rim = look.armour, emblem = look.emblem;
  shieldPaint.decal = [rim, emblem](const Texel& t, Rgb c, bool&) {
    float v = t.chart.y, u = t.chart.x;
    if (v > 0.62f) return rim * (0.9f + 0.2f * std::sin(u * 60.0f));
    if (v < 0.16f) return rim * 1.1f;
    // The sine is zero at u = 0, 0.25, 0.5 and 0.75, which gives the emblem four arms. The limit
    // beside it grows from 0.13 at v = 0.62 to about 0.22 at v = 0.16, so the arms widen toward
    // low v.
    float arm = std::fabs(std::sin(2.0f * Pi * u * 2.0f));
    if (arm < 0.13f + 0.5f * (0.62f - v) * 0.4f) return emblem;
    return c;
  };
  int shieldFace = m.addPaint(shieldPaint);

  // Hips: belt and the tunic's skirt.
  m.add(h.hips, blob({0, -0.03f, 0}, {0.15f, 0.11f, 0.11f}), trousers);
  m.add(h.hips, turned({{0.158f, -0.01f}, {0.162f, 0.02f}, {0.158f, 0.06f}}, 14, {}, {}, 1.0f, 0.8f), trim);
  // The skirt's top point, radius 0.158 at -0.01, is also the belt's lowest point, so the two meet
  // without a gap. Change them together.
  m.add(h.hips, turned({{0.19f, -0.22f}, {0.175f, -0.1f}, {0.158f, -0.01f}}, 14, {}, {}, 1.0f, 0.82f), tunic);
  // Chest: tunic, breastplate, shoulder guards.
  m.add(
      h.chest,
      turned(
          {{0, -0.02f}, {0.15f, -0.02f}, {0.165f, 0.12f}, {0.185f, 0.27f}, {0.165f, 0.35f}, {0.09f, 0.40f}, {0, 0.41f}},
          12, {}, {}, 1.0f, 0.72f),
      tunic);
  // The breastplate is an open shell that must stay outside the tunic. At height 0.22 its radius
  // is 0.196 while the tunic's is about 0.178; near the top, at 0.385, it is 0.13 against about
  // 0.11. A wider tunic would poke through.
  m.add(
      h.chest,
      turned({{0.172f, 0.11f}, {0.196f, 0.22f}, {0.19f, 0.31f}, {0.13f, 0.385f}}, 12, {0, 0, -0.005f}, {}, 1.0f, 0.76f),
      armour);
  for (int side = 0; side < 2; ++side) {
    float x = h.sideX(static_cast<Side>(side));
    m.add(h.chest, blob({x * 0.205f, 0.355f, 0}, {0.095f, 0.07f, 0.095f}, 10, 6), armour);
  }
  if (look.shining) {
    // A high collar of plate.
    m.add(h.chest, turned({{0.1f, 0.37f}, {0.11f, 0.44f}}, 10, {}, {}, 1.0f, 0.9f), trim);
  }
  // Head: face and hair painted on, a crest of hair spikes.
  m.add(h.head, limb(0.05f, 0.05f, 0.06f, 8), skin);
  m.add(h.head, blob({0, HeadCentreY, 0}, {0.105f, 0.12f, 0.11f}, 14, 10), face);
  // Seven spikes fan out from -0.9 to 0.9 radians. The middle one, i = 3, has a = 0: it starts on
  // the centre line and its tip lies 0.07 higher and 0.09 further back. The outer ones lean
  // sideways and rise a little less.
  for (int i = 0; i < 7; ++i) {
    float a = -0.9f + 0.3f * i;
    Vec3 base{0.07f * std::sin(a), HeadCentreY + 0.08f, 0.05f * std::cos(a) - 0.01f};
    Vec3 tip = base + Vec3{0.06f * std::sin(a), 0.07f - 0.01f * std::fabs(a), 0.09f};
    m.add(h.head, spike(base, tip, 0.045f, 5), hair);
  }
  // The circlet covers heights 0.035 to 0.065 above the head's centre, so it lies over the painted
  // hairline at 0.045.
  if (look.shining)
    m.add(h.head, turned({{0.112f, HeadCentreY + 0.035f}, {0.114f, HeadCentreY + 0.065f}}, 14, {}, {}, 1.0f, 1.02f),
          trim);
  // Arms.
  for (int side = 0; side < 2; ++side) {
    m.add(h.upperArm[side], limb(0.052f, 0.044f, size.upperArm, 8), tunic);
    m.add(h.forearm[side], limb(0.044f, 0.038f, size.forearm * 0.45f, 8), skin);
    // The bare arm stops at 0.45 of the forearm and the cuff reaches up to 0.35, so they overlap
    // and no gap opens at the sleeve. The cuff is also the wider of the two there. The boot and
    // trouser leg below join the same way.
    m.add(h.forearm[side],
          turned({{0.047f, -size.forearm}, {0.052f, -size.forearm * 0.45f}, {0.046f, -size.forearm * 0.35f}}, 8, {}),
          trim);
    m.add(h.hand[side], blob({0, -0.045f, -0.005f}, {0.042f, 0.055f, 0.046f}, 8, 6), trim);
  }
  // Legs.
  for (int side = 0; side < 2; ++side) {
    m.add(h.thigh[side], limb(0.072f, 0.056f, size.thigh, 8), trousers);
    m.add(h.shin[side], limb(0.056f, 0.046f, size.shin * 0.45f, 8), trousers);
    m.add(h.shin[side], turned({{0.05f, -size.shin}, {0.058f, -size.shin * 0.6f}, {0.064f, -size.shin * 0.42f}}, 8, {}),
          boots);
    m.add(h.foot[side], block({0, -0.028f, -0.05f}, {0.094f, 0.066f, 0.22f}), boots);
  }
  // Sword, held in the right fist; its blade runs along -z from the fist.
  r.sword = m.joint("Sword", h.hand[Right], {0, -0.05f, 0});
  // The cylinder is made along y, so a quarter turn about x lays the grip along z, between the
  // guard at -0.085 and the pommel at 0.085.
  m.add(r.sword, transformed(cylinder(0.019f, 0.019f, -0.07f, 0.07f, 6), place({}, {90, 0, 0})), trim);
  m.add(r.sword, block({0, 0, -0.085f}, {0.2f, 0.03f, 0.035f}), look.shining ? trim : armour);
  m.add(r.sword, blob({0, 0, 0.085f}, {0.03f, 0.03f, 0.03f}, 6, 4), look.shining ? trim : armour);
  // The outline is drawn with its length along x. The quarter turn about y sends +x to -z, and the
  // offset starts the blade just past the guard: its point at 0.84 ends up at z = -0.94.
  m.add(r.sword,
        slab({{0.0f, 0.042f}, {0.74f, 0.036f}, {0.84f, 0.0f}, {0.74f, -0.036f}, {0.0f, -0.042f}}, 0.016f, {0, 0, -0.1f},
             {0, 90, 0}),
        blade);
  // Shield on the outside of the left forearm, facing out (+x).
  r.shield = m.joint("Shield", h.forearm[Left], {0.07f, -0.15f, 0});
  // The profile is turned about y, and the -90 about z swings +y round to +x, so the raised centre
  // at 0.05 faces away from the arm.
  m.add(r.shield,
        turned({{0.0f, 0.05f}, {0.09f, 0.043f}, {0.17f, 0.022f}, {0.215f, 0.004f}, {0.215f, -0.012f}, {0.0f, -0.012f}},
               16, {}, {0, 0, -90}),
        shieldFace);
  // Cape, from the shoulders down the back.
  r.cape = m.joint("Cape", h.chest, {0, 0.37f, 0.1f});
  m.add(r.cape,
        {grid(7, 9,
              [](int row, int col) {
                // Both divisors are one less than the grid's size, so v runs from 0 to 1 and u
                // from -0.5 to 0.5. Change them along with the 7 and the 9.
                float v = row / 6.0f, u = col / 8.0f - 0.5f;
                float half = 0.16f + 0.12f * v;
                // The half width grows from 0.16 to 0.28 on the way down. The cosine is 1 in the
                // middle and 0 at the sides, so the sides wrap 0.05 forward; at the hem the middle
                // is at z = 0.20 and the sides at 0.15.
                return Vec3{u * 2.0f * half, -0.95f * v, 0.02f + 0.18f * v * v + 0.05f * std::cos(u * Pi) - 0.05f};
              })},
        cape);
  return r;
}

// --- poses

void standing(Poser& p, const HeroRig& r) {
  const Humanoid& h = r.body;
  relaxArms(p, h, 8.0f, 14.0f);
  p.turn(h.forearm[Right], {28, 0, 0});
  // A turn of -90 about x would bring the blade from -z to -y, in line with the arm. At -42 it
  // points partly forward and partly down from the hand. The sword angles in the other poses read
  // the same way.
  p.turn(r.sword, {-42, 0, 0});
  p.turn(h.upperArm[Left], {8, 0, 10});
  p.turn(h.forearm[Left], {30, 0, 0});
  p.turn(h.thigh[Right], {2, 0, -2});
  p.turn(h.thigh[Left], {-2, 0, 2});
  p.turn(r.cape, {4, 0, 0});
}

// Ready to strike: knees soft, sword forward.
void ready(Poser& p, const HeroRig& r) {
  standing(p, r);
  const Humanoid& h = r.body;
  p.turn(h.thigh[Right], {12, 0, -4});
  p.turn(h.shin[Right], {-16, 0, 0});
  p.turn(h.thigh[Left], {-8, 0, 4});
  p.turn(h.shin[Left], {-10, 0, 0});
  p.turn(h.foot[Right], {4, 0, 0});
  p.turn(h.foot[Left], {18, 0, 0});
  p.turn(h.upperArm[Right], {28, 0, -10});
  p.turn(h.forearm[Right], {40, 0, 0});
  p.turn(r.sword, {-20, 0, 0});
}

// Starts from ready and raises the shield by amount, 0 to 1. At 0.5 the upper arm aims along
// (0.30, -0.625, -0.5) and the forearm is twisted by -45. The twist is needed because the shield
// faces +x on the forearm and has to end up facing forward.
void guard(Poser& p, const HeroRig& r, float amount) {
  const Humanoid& h = r.body;
  Poser base(p);
  ready(p, r);
  // The shield arm comes up across the chest, the shield facing forward.
  p.aim(h.upperArm[Left], {0, -1, 0}, lerp(Vec3{0.25f, -1, 0}, Vec3{0.35f, -0.25f, -1.0f}, amount));
  p.aim(h.forearm[Left], {0, -1, 0}, lerp(Vec3{0.1f, -1, -0.3f}, Vec3{-1.0f, 0.35f, -0.25f}, amount), -90.0f * amount);
  p.turn(h.chest, {-6 * amount, -12 * amount, 0});
  p.turn(h.head, {4 * amount, 8 * amount, 0});
  p.aim(h.upperArm[Right], {0, -1, 0}, {-0.35f, -1, 0.25f});
  p.turn(h.forearm[Right], {35, 0, 0});
  p.turn(r.sword, {-50, 0, 0});
}

void stepLunge(Poser& p, const HeroRig& r, float amount) {
  const Humanoid& h = r.body;
  p.turn(h.thigh[Right], {38 * amount + 8, 0, -4});
  p.turn(h.shin[Right], {-30 * amount - 10, 0, 0});
  p.turn(h.foot[Right], {-8 * amount, 0, 0});
  p.turn(h.thigh[Left], {-30 * amount, 0, 4});
  p.turn(h.shin[Left], {-14 * amount, 0, 0});
  p.turn(h.foot[Left], {35 * amount, 0, 0});
  p.turn(h.hips, {0, -10 * amount, 0});
  p.shift(h.root, {0, 0, -0.16f * amount});
}

// The sword arm swept through an arc: `from` and `to` are directions of the upper arm,
// `blade` the sword's turn at the wrist.
void swordArm(Poser& p, const HeroRig& r, const Vec3& upper, const Vec3& fore, const Euler& blade, float twist = 0) {
  const Humanoid& h = r.body;
  p.aim(h.upperArm[Right], {0, -1, 0}, upper, twist);
  p.aim(h.forearm[Right], {0, -1, 0}, fore, twist);
  p.turn(r.sword, blade);
}

// Gives the pose for one time on the shared track. Each range of times is one clip, or a group of
// clips, and times outside them fall through to standing. The ranges must agree with the clip
// table in makeHeroLook.
Pose heroPose(const ModelSpec& m, const HeroRig& r, int time) {
  const Humanoid& h = r.body;
  Poser p(m);
  auto at = [&](int t0) { return time - t0; };
  if (time <= 2) {
    standing(p, r);
  } else if (time >= 12 && time <= 18) {
    // Walk: the right foot comes down at 13, the left at 16.
    float phase = (time - 13) / 6.0f;
    // Taking away the floor keeps the phase between 0 and 1 before the landing at 13. Time 12
    // gives -1/6, which becomes 5/6, the same as time 18, so the walk loops without a jump. The
    // run does the same with 2/3 at 22 and 28.
    stride(p, h, phase - std::floor(phase), WalkGait);
    p.turn(h.forearm[Right], {30, 0, 0});
    p.turn(r.sword, {-45, 0, 0});
    p.turn(h.upperArm[Left], {8, 0, 10});
    p.turn(h.forearm[Left], {32, 0, 0});
    // The cosine goes round twice per stride, once for each footfall: the cape is at 12 degrees at
    // 13 and 16 and at 6 between them.
    p.turn(r.cape, {8 + 4 * std::cos(4 * Pi * phase), 0, 0});
  } else if (time >= 22 && time <= 28) {
    // Run: the right foot comes down at 24, the left at 27.
    float phase = (time - 24) / 6.0f;
    stride(p, h, phase - std::floor(phase), RunGait);
    p.turnBy(h.hips, {-6, 0, 0});
    p.turn(r.sword, {-70, 0, 0});
    p.turn(h.upperArm[Left], {10, 0, 14});
    p.turn(h.forearm[Left], {60, 0, 0});
    p.turn(r.cape, {38 + 8 * std::cos(4 * Pi * phase), 0, 0});
  } else if (time >= 30 && time <= 31) {
    // Hurt: thrown back, arms out, then back to standing at 32.
    standing(p, r);
    float k = time == 30 ? 0.55f : 1.0f;
    p.turn(h.chest, {22 * k, 0, 4 * k});
    p.turn(h.head, {18 * k, 0, 0});
    p.turn(h.upperArm[Right], {-20 * k, 0, -40 * k});
    p.turn(h.upperArm[Left], {-20 * k, 0, 40 * k});
    p.turn(h.thigh[Right], {18 * k, 0, 0});
    p.turn(h.shin[Right], {-30 * k, 0, 0});
    p.shift(h.root, {0, 0, 0.08f * k});
    p.turn(r.cape, {20 * k, 0, 0});
  } else if (time >= 32 && time <= 37) {
    standing(p, r);
    // Time 32 ends Hurt and begins Death, and k = 0 leaves the standing pose for both. The tests
    // are not exclusive: time 35 gives k = 3 and runs the first three stages in order, each
    // adjusting what the earlier ones set, so their order matters.
    int k = at(32);
    if (k >= 1) {  // reeling
      p.turn(h.chest, {24, 0, 6});
      p.turn(h.head, {24, 0, 0});
      p.turn(h.upperArm[Right], {-30, 0, -50});
      p.turn(h.upperArm[Left], {-30, 0, 50});
      p.turn(r.sword, {-80, 0, 0});
      p.shift(h.root, {0, 0, 0.1f});
    }
    if (k >= 2) {  // knees give
      p.turn(h.thigh[Right], {70, 0, -6});
      p.turn(h.shin[Right], {-110, 0, 0});
      p.turn(h.thigh[Left], {60, 0, 6});
      p.turn(h.shin[Left], {-100, 0, 0});
      p.turn(h.foot[Right], {40, 0, 0});
      p.turn(h.foot[Left], {40, 0, 0});
      p.turn(h.chest, {-10, 0, 8});
      p.turn(h.head, {-20, 0, 10});
      p.turn(h.upperArm[Right], {10, 0, -20});
      p.turn(h.upperArm[Left], {10, 0, 20});
    }
    if (k >= 3) {  // toppling back
      p.turn(h.root, {45, 0, 0});
      p.turn(h.chest, {10, 0, 6});
      p.turn(h.head, {20, 0, 0});
      p.turn(h.upperArm[Right], {-60, 0, -50});
      p.turn(h.upperArm[Left], {-60, 0, 50});
    }
    if (k >= 4) {  // on his back
      p.turn(h.root, {88, 0, 0});
      p.turn(h.thigh[Right], {30, 0, -10});
      p.turn(h.shin[Right], {-45, 0, 0});
      p.turn(h.thigh[Left], {8, 0, 10});
      p.turn(h.shin[Left], {-10, 0, 0});
      p.turn(h.foot[Right], {-10, 0, 0});
      p.turn(h.foot[Left], {-30, 0, 0});
      p.turn(h.chest, {2, 0, 0});
      p.turn(h.head, {10, 30, 0});
      // Arms flung out along the floor, the sword fallen in line with the right one.
      p.turn(h.upperArm[Right], {0, 0, -80});
      p.turn(h.upperArm[Left], {-10, 0, 75});
      p.turn(h.forearm[Right], {0, 0, 0});
      p.turn(h.forearm[Left], {20, 0, 0});
      p.turn(r.sword, {-90, 0, 0});
      p.turn(r.cape, {-10, 0, 0});
      // Lying back sends the head toward +z, so the body is moved the other way, toward -z.
      p.shift(h.root, {0, 0, -0.55f});
    }
    if (k >= 5) {  // still
      p.turn(h.thigh[Right], {20, 0, -10});
      p.turn(h.shin[Right], {-30, 0, 0});
      p.turn(h.head, {5, 40, 0});
    }
  } else if (time >= 47 && time <= 49) {
    // Half raised at 47 and fully raised at 48 and 49, so the guard is held at the end of the
    // clip.
    guard(p, r, time == 47 ? 0.5f : 1.0f);
  } else if (time >= 50 && time <= 81) {
    // The three swings: a lunge early, the blade across the front three units in, the
    // recovery after. 50, 60, 70 and 80 (and 81, past WalkSlash's last frame) are the
    // ready stance they share.
    ready(p, r);
    // Taken before the swing changes p, because the first unit of each swing is blended with it at
    // the end.
    Pose stance = p;
    // Turns the time into a swing and a step k within it: 63 gives start 60 and k = 3. Times 80
    // and 81 would open a fourth swing, so they are counted as step 10 of the last one, which is
    // the plain stance.
    int start = time >= 80 ? 70 : time >= 70 ? 70 : time >= 60 ? 60 : 50;
    int k = time - start;
    if (time == 80 || time == 81) k = 10;
    if (k == 0 || k == 10) return p;

    auto recover = [&](float lunge) {
      // Back toward ready from the end of the swing.
      stepLunge(p, r, lunge);
    };
    if (start == 50) {  // Slash: a wide sweep from right to left
      // The chest turns with the arm, from 35 degrees at the wind-up through -5 at the strike to
      // -40 at the end. Steps 8 and 9 leave the sword arm alone, so it rests where ready put it.
      switch (k) {
        case 1:
          swordArm(p, r, {-0.8f, 0.35f, 0.5f}, {-0.6f, 0.9f, 0.3f}, {40, 0, 0});
          p.turn(h.chest, {0, 35, 0});
          break;
        case 2:
          stepLunge(p, r, 0.7f);
          swordArm(p, r, {-1, 0.2f, 0.1f}, {-0.6f, 0.3f, -0.8f}, {10, 0, 0});
          p.turn(h.chest, {-8, 25, 0});
          break;
        case 3:
          stepLunge(p, r, 1.0f);
          swordArm(p, r, {-0.2f, 0.05f, -1}, {0.2f, 0.0f, -1}, {-5, -60, 0});
          p.turn(h.chest, {-12, -5, 0});
          break;
        case 4:
          stepLunge(p, r, 1.0f);
          swordArm(p, r, {0.6f, -0.1f, -0.8f}, {0.9f, -0.1f, -0.3f}, {-5, -70, 0});
          p.turn(h.chest, {-12, -35, 0});
          break;
        case 5:
          stepLunge(p, r, 0.95f);
          swordArm(p, r, {0.65f, -0.25f, -0.7f}, {0.95f, -0.25f, -0.1f}, {-10, -70, 0});
          p.turn(h.chest, {-10, -40, 0});
          break;
        case 6:
          recover(0.8f);
          swordArm(p, r, {0.4f, -0.6f, -0.6f}, {0.6f, -0.5f, -0.5f}, {-20, -40, 0});
          p.turn(h.chest, {-8, -28, 0});
          break;
        case 7:
          recover(0.55f);
          swordArm(p, r, {0.0f, -0.8f, -0.5f}, {0.1f, -0.4f, -0.9f}, {-20, -10, 0});
          p.turn(h.chest, {-5, -12, 0});
          break;
        case 8:
          recover(0.3f);
          p.turn(h.chest, {-2, -4, 0});
          break;
        case 9: recover(0.1f); break;
      }
    } else if (start == 60) {  // RunSlash: a leaping blow from overhead, the blade in line with the arm
      // The chest leans back 12 degrees at the wind-up and 32 forward at the blow. Step 2, with
      // the arm straight up, is time 62, which the lift in makeHeroLook raises off the ground.
      switch (k) {
        case 1:
          p.shift(h.root, {0, 0, 0.05f});
          swordArm(p, r, {-0.3f, 1, 0.4f}, {-0.1f, 0.5f, 1}, {-70, 0, 0});
          p.turn(h.chest, {12, 10, 0});
          p.turn(h.head, {-8, 0, 0});
          break;
        case 2:
          stepLunge(p, r, 0.8f);
          swordArm(p, r, {-0.2f, 1, -0.1f}, {-0.05f, 1, 0.2f}, {-80, 0, 0});
          p.turn(h.chest, {-4, 6, 0});
          break;
        case 3:
          stepLunge(p, r, 1.1f);
          swordArm(p, r, {-0.15f, 0.45f, -1}, {-0.05f, 0.3f, -1}, {-85, 0, 0});
          p.turn(h.chest, {-22, 0, 0});
          break;
        case 4:
          stepLunge(p, r, 1.1f);
          swordArm(p, r, {-0.1f, -0.4f, -1}, {0, -0.55f, -1}, {-80, 0, 0});
          p.turn(h.chest, {-32, 0, 0});
          break;
        case 5:
          stepLunge(p, r, 1.05f);
          swordArm(p, r, {-0.1f, -0.5f, -0.9f}, {0, -0.65f, -0.8f}, {-75, 0, 0});
          p.turn(h.chest, {-32, 0, 0});
          break;
        case 6:
          recover(0.9f);
          swordArm(p, r, {-0.1f, -0.6f, -0.7f}, {0, -0.6f, -0.8f}, {-60, 0, 0});
          p.turn(h.chest, {-22, 0, 0});
          break;
        case 7:
          recover(0.6f);
          p.turn(h.chest, {-12, 0, 0});
          break;
        case 8:
          recover(0.35f);
          p.turn(h.chest, {-5, 0, 0});
          break;
        case 9: recover(0.12f); break;
      }
    } else {  // WalkSlash: a rising cut from low left to high right
      // The upper arm climbs from y = -0.8 on the left to 0.65 on the right, while the chest turns
      // from -32 to 32 degrees, opposite to Slash.
      switch (k) {
        case 1:
          swordArm(p, r, {0.55f, -0.8f, 0.1f}, {0.8f, -0.7f, 0.2f}, {-80, 0, 0});
          p.turn(h.chest, {-6, -32, 0});
          break;
        case 2:
          stepLunge(p, r, 0.7f);
          swordArm(p, r, {0.5f, -0.7f, -0.5f}, {0.6f, -0.6f, -0.8f}, {-85, 0, 0});
          p.turn(h.chest, {-10, -22, 0});
          break;
        case 3:
          stepLunge(p, r, 1.0f);
          swordArm(p, r, {-0.05f, -0.1f, -1}, {-0.1f, 0.0f, -1}, {-85, 0, 0});
          p.turn(h.chest, {-12, 0, 0});
          break;
        case 4:
          stepLunge(p, r, 1.0f);
          swordArm(p, r, {-0.7f, 0.5f, -0.6f}, {-0.7f, 0.8f, -0.4f}, {-80, 0, 0});
          p.turn(h.chest, {-6, 28, 0});
          break;
        case 5:
          stepLunge(p, r, 0.95f);
          swordArm(p, r, {-0.7f, 0.65f, -0.4f}, {-0.6f, 1, -0.2f}, {-75, 0, 0});
          p.turn(h.chest, {-4, 32, 0});
          break;
        case 6:
          recover(0.8f);
          swordArm(p, r, {-0.6f, 0.3f, -0.4f}, {-0.4f, 0.5f, -0.6f}, {-50, 0, 0});
          p.turn(h.chest, {-4, 20, 0});
          break;
        case 7:
          recover(0.55f);
          p.turn(h.chest, {-2, 10, 0});
          break;
        case 8: recover(0.3f); break;
        case 9: recover(0.1f); break;
      }
    }
    // The first unit only gathers toward the wind-up: the last frame of one swing is
    // drawn a little into the next clip, which then hardly moves from the stance.
    if (k == 1) return blend(stance, p, 0.4f);
  } else {
    standing(p, r);
  }
  return p;
}

ModelSpec makeHeroLook(const HeroLook& look) {
  ModelSpec m;
  m.name = look.name;
  m.textureSize = 512;
  HeroRig rig = buildHero(m, look);
  // Neighbouring clips share their end key: 32, 60 and 70 each close one clip and open the next.
  // The pose at such a time has to suit both.
  m.clips = {{"STAND", 0, 2},   {"WALK", 12, 18},  {"RUN", 22, 28},      {"HURT", 30, 32},     {"DEATH", 32, 37},
             {"GUARD", 47, 49}, {"SLASH", 50, 60}, {"RUNSLASH", 60, 70}, {"WALKSLASH", 70, 80}};
  // One more key past WalkSlash: its last frame is drawn a little after 80.
  m.keyTimes = keyTimesOf(m.clips, {81});
  // The rig is captured by value because the callback is kept in the returned model, after the
  // local rig is gone.
  m.pose = [rig](const ModelSpec& self, int time) { return heroPose(self, rig, time); };
  // The game draws the hero 0.1 above the floor.
  m.groundY = -0.1f;
  m.lift = [](int time) {
    // Off the ground in the middle of a running stride and the leap of RunSlash.
    if (time == 23 || time == 26) return 0.05f;
    if (time == 62) return 0.08f;
    return 0.0f;
  };
  return m;
}

}  // namespace

ModelSpec makeHero() { return makeHeroLook(Plain); }
ModelSpec makeHero2() { return makeHeroLook(Shining); }

}  // namespace modelgen
