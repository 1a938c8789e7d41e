// The walking dead: the zombie, the mummy and the skeleton (also the opening's demo
// monster). Drawn at their kinds' scales 1.1, 1.1 and 1.2; all face -z.
#include <cmath>

#include "body.h"
#include "brute.h"
#include "catalog.h"
#include "noise.h"
#include "parts.h"

namespace modelgen {

namespace {

// Eyes that glow in a face facing -z: two spots either side of x = 0 at height y.
Paint withEyes(Paint p, float y, float z, float apart, float size, Rgb colour) {
  // Keep the old decal before p.decal is replaced below, so the new one can still call it. The
  // lambda holds its own copy.
  auto previous = p.decal;
  p.decal = [=](const Texel& t, Rgb c, bool& glow) {
    // The earlier decal runs first, so the eyes are painted over whatever it drew.
    if (previous) c = previous(t, c, glow);
    for (float x : {-apart, apart}) {
      float dx = t.position.x - x, dy = t.position.y - y;
      // The z test keeps the eyes off the back of the head. The factor 1.6 flattens them: at size
      // 0.02 a spot reaches 0.02 sideways but about 0.016 up and down.
      if (t.position.z < z && dx * dx + dy * dy * 1.6f < size * size) {
        glow = true;
        return colour;
      }
    }
    return c;
  };
  return p;
}

// Rags: cloth with torn holes showing what is under it.
Paint rags(Rgb cloth, Rgb under, uint32_t seed) {
  Paint p = paint(cloth, Pattern::Cloth, {}, 0.2f, 5.0f);
  p.seed = seed;
  p.decal = [under, seed](const Texel& t, Rgb c, bool&) {
    // One noise value decides both hole and edge: above 0.64 the layer beneath shows, and the
    // narrow band from 0.6 to 0.64 becomes a dark, frayed border. The higher threshold must be
    // tested first, or the holes would be painted as border.
    float n = fbm(t.position * 9.0f, seed + 40);
    if (n > 0.64f) return under;
    if (n > 0.6f) return c * 0.5f;
    // A coarser noise with another seed shades the cloth, so the stains don't follow the outline
    // of the holes.
    return c * (0.8f + 0.3f * fbm(t.position * 3.0f, seed + 41));
  };
  return p;
}

float headTop(const Humanoid& h) { return h.size.hip + h.size.spine + h.size.neck; }

}  // namespace

ModelSpec makeZombie() {
  ModelSpec m;
  m.name = "zombie";
  Humanoid h = addHumanoid(m, scaled(HumanoidSize{}, 0.92f));
  Rgb flesh = hex(0x7f9270), rot = hex(0x56663f);
  int skin = m.addPaint(paint(flesh, Pattern::Skin, rot, 0.2f, 7.0f));
  int shirt = m.addPaint(rags(hex(0x6a5a44), flesh * 0.9f, 3));
  int trousers = m.addPaint(rags(hex(0x3c4252), flesh * 0.85f, 4));
  float neckY = headTop(h);
  Paint facePaint =
      withEyes(paint(flesh, Pattern::Skin, rot, 0.25f, 9.0f), neckY + 0.12f, -0.06f, 0.036f, 0.02f, hex(0xff3020));
  // Copied out so that the wrapper assigned next can call the eye decal rather than itself.
  auto eyes = facePaint.decal;
  facePaint.decal = [eyes, neckY](const Texel& t, Rgb c, bool& glow) {
    c = eyes(t, c, glow);
    // The socket box below also covers the eye spots, so a glowing texel has to leave here or it
    // would be darkened with the socket.
    if (glow) return c;
    // Sunken sockets around the eyes, a gaping mouth.
    float dy = t.position.y - (neckY + 0.12f);
    // The outer fabs pair folds both sockets into one test: x = -0.05 and x = 0.05 both lie 0.014
    // from an eye's centre.
    if (t.position.z < -0.05f && std::fabs(std::fabs(t.position.x) - 0.036f) < 0.03f && std::fabs(dy) < 0.025f)
      return c * 0.35f;
    if (t.position.z < -0.05f && std::fabs(t.position.x) < 0.035f && std::fabs(dy + 0.075f) < 0.022f)
      return hex(0x1a0a08);
    return c;
  };
  int face = m.addPaint(facePaint);
  BodyLook look;
  look.torso = shirt;
  look.hips = trousers;
  look.upperArm = shirt;
  look.forearm = skin;
  look.hand = skin;
  look.thigh = trousers;
  look.shin = trousers;
  look.foot = skin;
  look.bareFeet = true;
  look.chestWidth = 0.17f;
  look.armThickness = 0.045f;
  look.legThickness = 0.065f;
  // The look covers the body from torso to feet. The head and claws are added separately
  // afterwards.
  addBody(m, h, look);
  m.add(h.head, limb(0.045f, 0.045f, 0.05f, 6), skin);
  m.add(h.head, blob({0, 0.12f, -0.005f}, {0.1f, 0.125f, 0.11f}, 12, 8), face);
  // A hanging jaw and tufts of hair.
  m.add(h.head, blob({0, 0.035f, -0.04f}, {0.06f, 0.03f, 0.05f}, 8, 5), skin);
  for (int i = 0; i < 4; ++i) {
    // The angles -1.2, -0.4, 0.4 and 1.2 all have a positive cosine, so the tufts stand round the
    // back of the head, away from the -z face.
    float a = -1.2f + 0.8f * i;
    m.add(h.head,
          spike({0.08f * std::sin(a), 0.2f, 0.07f * std::cos(a)}, {0.11f * std::sin(a), 0.27f, 0.12f * std::cos(a)},
                0.02f, 4),
          m.addPaint(paint(hex(0x3a3428), Pattern::Fur)));
  }
  // Clawed fingers.
  for (int side = 0; side < 2; ++side)
    for (int f = 0; f < 3; ++f) {
      // Gives -0.022, 0 and 0.022 across the hand; the tips use 1.4 times that, so the claws fan
      // out.
      float x = (f - 1) * 0.022f;
      m.add(h.hand[side], spike({x, -0.08f, -0.01f}, {x * 1.4f, -0.14f, -0.04f}, 0.012f, 4), skin);
    }
  BruteStyle style;
  // Assign the whole gait before changing its fields, as this line would overwrite them. The arm
  // swing is zero because reach holds the arms out in front.
  style.gait = WalkGait;
  style.gait.legSwing = 18;
  style.gait.kneeBend = 35;
  style.gait.armSwing = 0;
  style.hunch = 14;
  style.reach = 75;
  style.limp = 0.8f;
  style.strike = BruteStyle::Strike::Claw;
  style.fall = BruteStyle::Fall::Forward;
  int head = h.head;
  // Captures just the joint index, by value, because the lambda outlives this function. The sway
  // runs between 9 and 19 degrees and is 14 at both phase 0 and 1, so a looping clip doesn't jump.
  style.extra = [head](Poser& p, Motion motion, float phase) {
    // The head lolls to one side.
    if (motion == Motion::Walk || motion == Motion::Idle) p.turnBy(head, {0, 0, 14 + 5 * std::sin(2 * Pi * phase)});
  };
  // h and style are copied into the callback, since both locals are gone when the pose is asked
  // for. Set up style completely before this line; later changes wouldn't reach the copy.
  setMonsterMotion(m, CommonClips, 1.1f, [h, style](const ModelSpec& self, Motion motion, float phase) {
    return brutePose(self, h, style, motion, phase);
  });
  return m;
}

}  // namespace modelgen

namespace modelgen {

ModelSpec makeMummy() {
  ModelSpec m;
  m.name = "mummy";
  Humanoid h = addHumanoid(m, scaled(HumanoidSize{}, 0.93f));
  Rgb linen = hex(0xb8a888), grime = hex(0x6a5c44);
  Paint wrap = paint(linen, Pattern::Bandage, grime, 0.18f, 14.0f);
  int bandage = m.addPaint(wrap);
  float neckY = headTop(h);
  Paint facePaint = paint(linen, Pattern::Bandage, grime, 0.18f, 18.0f);
  facePaint.decal = [neckY](const Texel& t, Rgb c, bool& glow) {
    float dy = t.position.y - (neckY + 0.13f);
    // One eye glows out of a gap in the wrappings; the other is a dark slit.
    if (t.position.z < -0.06f && std::fabs(dy) < 0.03f && std::fabs(t.position.x) < 0.075f) {
      // The glowing eye is tested inside the slit and before the dark colour is returned. It is
      // centred on the +x side, about 0.019 in half-width and 0.013 in half-height.
      float dx = t.position.x - 0.035f;
      if (dx * dx + dy * dy * 2.0f < 0.00035f) {
        glow = true;
        return hex(0xffd040);
      }
      return hex(0x20160c);
    }
    return c;
  };
  int face = m.addPaint(facePaint);
  BodyLook look;
  look.torso = look.hips = look.upperArm = look.forearm = look.hand = look.thigh = look.shin = look.foot = bandage;
  look.bareFeet = true;
  look.chestWidth = 0.17f;
  look.armThickness = 0.052f;
  look.legThickness = 0.07f;
  addBody(m, h, look);
  m.add(h.head, limb(0.05f, 0.05f, 0.05f, 6), bandage);
  m.add(h.head, blob({0, 0.13f, 0}, {0.1f, 0.13f, 0.11f}, 12, 8), face);
  // Loose ends of bandage hanging from the arms and the waist.
  auto strip = [&](int joint, const Vec3& at, float len, float sway) {
    // A ribbon of five rows and two columns, 0.05 wide. Sway grows with the square of v, so the
    // top stays fixed at its joint, the middle moves a quarter of the sway and the loose end all
    // of it.
    m.add(joint,
          {grid(5, 2,
                [=](int row, int col) {
                  float v = row / 4.0f;
                  return at + Vec3{(col - 0.5f) * 0.05f + sway * v * v, -len * v, 0.02f * std::sin(v * 5.0f)};
                })},
          bandage);
  };
  // The joint picked here decides what the strip follows: this one moves with the forearm, the
  // last two with the hips.
  strip(h.forearm[Right], {0, -0.1f, 0.05f}, 0.28f, -0.05f);
  strip(h.upperArm[Left], {0.05f, -0.15f, 0.02f}, 0.3f, 0.06f);
  strip(h.hips, {0.08f, -0.08f, -0.12f}, 0.35f, 0.04f);
  strip(h.hips, {-0.1f, -0.08f, 0.1f}, 0.3f, -0.05f);
  BruteStyle style;
  // These fields adjust the gait that BruteStyle starts with, not WalkGait as for the zombie. The
  // knees bend 12 against the zombie's 35, for a stiffer walk.
  style.gait.legSwing = 14;
  style.gait.kneeBend = 12;
  style.gait.stanceBend = 2;
  style.gait.twist = 3;
  style.hunch = 4;
  style.reach = 85;
  style.strike = BruteStyle::Strike::Claw;
  style.fall = BruteStyle::Fall::Back;
  setMonsterMotion(m, CommonClips, 1.1f, [h, style](const ModelSpec& self, Motion motion, float phase) {
    return brutePose(self, h, style, motion, phase);
  });
  return m;
}

ModelSpec makeSkeleton() {
  ModelSpec m;
  m.name = "skeleton";
  Humanoid h = addHumanoid(m, scaled(HumanoidSize{}, 0.86f));
  // Bones are cut to these lengths so that they meet at the joints. Changing the scale above
  // resizes the long bones, but not the thicknesses and offsets written as plain numbers.
  const HumanoidSize& s = h.size;
  int bone = m.addPaint(paint(hex(0xd8cfb4), Pattern::Bone, hex(0x8a7c5c), 0.15f, 10.0f));
  float neckY = headTop(h);
  Paint skullPaint = paint(hex(0xdcd4bc), Pattern::Bone, hex(0x8a7c5c), 0.15f, 10.0f);
  skullPaint.decal = [neckY](const Texel& t, Rgb c, bool& glow) {
    Vec3 d = t.position - Vec3{0, neckY + 0.12f, 0};
    if (d.z < -0.05f) {
      for (float x : {-0.038f, 0.038f}) {
        float e = (d.x - x) * (d.x - x) + (d.y - 0.005f) * (d.y - 0.005f);
        // The glowing pupil, radius 0.01, lies inside the dark socket of radius about 0.024, so it
        // must be tested first.
        if (e < 0.0001f) {
          glow = true;
          return hex(0xff7030);
        }
        if (e < 0.0006f) return hex(0x140c08);
      }
      if (std::fabs(d.x) < 0.014f && d.y < -0.03f && d.y > -0.055f) return hex(0x140c08);  // the nose
      // Teeth: dark gaps 0.004 wide repeat every 0.016. Using the distance from the middle mirrors
      // them, and the 0.006 offset keeps a gap off the centre line: the first runs from 0.010 to
      // 0.014 on either side.
      if (d.y < -0.07f && d.y > -0.095f && std::fmod(std::fabs(d.x) + 0.006f, 0.016f) < 0.004f) return c * 0.4f;
    }
    return c;
  };
  int skull = m.addPaint(skullPaint);
  int rust = m.addPaint(paint(hex(0x8a6a52), Pattern::Metal, {}, 0.35f, 9.0f));
  int wood = m.addPaint(paint(hex(0x5a3c22), Pattern::Wood, hex(0x3a2414), 0.2f, 4.0f));
  // Spine, ribs, pelvis.
  m.add(h.hips, blob({0, -0.02f, 0}, {0.12f, 0.06f, 0.07f}, 10, 6), bone);
  // Runs from the hips, one spine length below the chest joint, to just short of the head joint.
  m.add(h.chest, cylinder(0.024f, 0.02f, -s.spine, s.neck * 0.98f, 6), bone);
  for (int i = 0; i < 4; ++i) {
    float y = s.neck * (0.35f + 0.15f * i);
    // The middle two ribs are the widest, 0.134 against 0.122 for the top and bottom ones.
    float r = 0.14f - 0.012f * std::fabs(i - 1.5f);
    std::vector<Vec3> rib;
    std::vector<float> radii;
    for (int k = 0; k <= 14; ++k) {
      // The sweep goes from -0.92 to 0.92 of a half turn, with angle 0 at the spine (+z). Stopping
      // short leaves the cage open in front, by about 0.067 on the widest ribs.
      float a = -Pi * 0.92f + 2 * Pi * 0.92f * k / 14;
      rib.push_back({r * std::sin(a), y - 0.02f * std::cos(a), r * 0.75f * std::cos(a) + 0.01f});
      // Sweep takes one radius per point, so push to both lists together.
      radii.push_back(0.016f);
    }
    m.add(h.chest, sweep(rib, radii, 5), bone);
  }
  // Collar bones and shoulder knobs.
  m.add(h.chest,
        transformed(cylinder(0.018f, 0.018f, -s.shoulderX, s.shoulderX, 5), place({0, s.shoulderY, 0}, {0, 0, 90})),
        bone);
  for (int side = 0; side < 2; ++side) {
    m.add(h.upperArm[side], limb(0.025f, 0.02f, s.upperArm, 6), bone);
    m.add(h.upperArm[side], blob({0, 0, 0}, {0.035f, 0.035f, 0.035f}, 6, 4), bone);
    m.add(h.forearm[side], limb(0.02f, 0.017f, s.forearm, 6), bone);
    m.add(h.hand[side], blob({0, -0.035f, 0}, {0.03f, 0.04f, 0.02f}, 6, 4), bone);
    for (int f = 0; f < 3; ++f)
      m.add(h.hand[side], spike({(f - 1) * 0.016f, -0.06f, 0}, {(f - 1) * 0.02f, -0.11f, -0.02f}, 0.008f, 4), bone);
    m.add(h.thigh[side], limb(0.03f, 0.024f, s.thigh, 6), bone);
    m.add(h.shin[side], blob({0, 0, 0}, {0.038f, 0.035f, 0.038f}, 6, 4), bone);
    m.add(h.shin[side], limb(0.024f, 0.02f, s.shin, 6), bone);
    // Measured down from the ankle joint: the block is 0.04 high and centred 0.025 above the
    // floor, so its sole clears the floor by 0.005.
    m.add(h.foot[side], block({0, -h.ankle() + 0.025f, -0.05f}, {0.06f, 0.04f, 0.17f}), bone);
  }
  // Skull with a jaw.
  m.add(h.head, limb(0.022f, 0.022f, 0.05f, 5), bone);
  m.add(h.head, blob({0, 0.13f, 0.005f}, {0.095f, 0.105f, 0.11f}, 12, 8), skull);
  m.add(h.head, blob({0, 0.045f, -0.045f}, {0.062f, 0.03f, 0.05f}, 8, 5), skull);
  // A notched, rusty sword hanging from the right fist and a battered wooden shield.
  int sword = m.joint("Sword", h.hand[Right], {0, -0.04f, 0});
  m.add(sword, block({0, 0.0f, 0}, {0.03f, 0.12f, 0.03f}), wood);
  m.add(sword, block({0, -0.07f, 0}, {0.16f, 0.025f, 0.04f}), rust);
  // The outline steps in and out along one edge to make the notches. The 90 degree turn about y
  // swings the blade's width from x to z, so an edge faces forward for the chop.
  m.add(sword,
        slab({{-0.035f, -0.08f},
              {0.035f, -0.08f},
              {0.03f, -0.45f},
              {0.012f, -0.5f},
              {0.03f, -0.56f},
              {0.0f, -0.72f},
              {-0.03f, -0.6f},
              {-0.03f, -0.3f},
              {-0.02f, -0.26f}},
             0.014f, {}, {0, 90, 0}),
        rust);
  int shield = m.joint("Shield", h.forearm[Left], {0.05f, -0.13f, 0});
  Paint shieldPaint = paint(hex(0x5a3c22), Pattern::Wood, hex(0x3a2414), 0.25f, 5.0f);
  shieldPaint.decal = [](const Texel& t, Rgb c, bool&) {
    if (t.chart.y > 0.7f) return hex(0x5a4a3e);
    if (t.chart.y < 0.18f) return hex(0x6a5a4e);
    return c;
  };
  // The profile is turned about y, then tipped so that its axis lies along x, with the bulging
  // face toward +x, away from the body on the left arm.
  m.add(shield, turned({{0, 0.03f}, {0.1f, 0.025f}, {0.17f, 0.01f}, {0.17f, -0.01f}, {0, -0.01f}}, 12, {}, {0, 0, -90}),
        m.addPaint(shieldPaint));
  BruteStyle style;
  style.gait.legSwing = 24;
  style.gait.armSwing = 14;
  style.gait.elbowBend = 20;
  style.hunch = 6;
  style.strike = BruteStyle::Strike::Chop;
  style.fall = BruteStyle::Fall::Heap;
  // Joint indices, not paints: brutePose gets them through style to find the sword and shield.
  style.weapon = sword;
  style.offhand = shield;
  int head = h.head;
  // The head turns twice for each sideways roll. Both sines are zero at phase 0 and 1, so the walk
  // loops without a jerk at the seam.
  style.extra = [head](Poser& p, Motion motion, float phase) {
    // A rattling, jerky head.
    if (motion == Motion::Walk) p.turnBy(head, {0, 8 * std::sin(4 * Pi * phase), 6 * std::sin(2 * Pi * phase)});
  };
  setMonsterMotion(m, CommonClips, 1.2f, [h, style](const ModelSpec& self, Motion motion, float phase) {
    return brutePose(self, h, style, motion, phase);
  });
  return m;
}

}  // namespace modelgen
