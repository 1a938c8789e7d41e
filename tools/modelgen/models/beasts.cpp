// The four-legged ones, both drawn at scale 0.9 with the same clip times (walk 11 to
// 16, attack 50 to 56, hurt 30 to 32, dying 32 to 37): the killer rabbit, which hops and
// bites, and the friendly dog of floor 50, which trots, jumps up to play and lies down.
#include <cmath>

#include "catalog.h"
#include "monster.h"
#include "parts.h"
#include "posing.h"

namespace modelgen {

namespace {

// Joint indices of one animal, filled in by addBeast. In the paired arrays 0 is the right side
// (-x) and 1 the left.
struct Beast {
  int root, body, neck, head, tail, ear[2];
  int frontUpper[2], frontLower[2], hindUpper[2], hindLower[2], hindFoot[2];
  float shoulderY, hipY;
};

// Filled by position in makeDog and makeRabbit, so reordering the fields would reshape both
// animals without a compile error.
struct BeastSize {
  float length;     // shoulder to hip along z
  float shoulderY;  // shoulder height
  float hipY;       // hip height
  float width;      // legs either side
  float frontLeg;   // each of the two front segments
  float hindUpper, hindLower, hindFoot;
};

// Builds the same joint tree for either animal, so that both pose functions can address it through
// Beast. Pivots are relative to the parent joint, and a parent is added before its children
// because they need its index.
Beast addBeast(ModelSpec& m, const BeastSize& b) {
  Beast s;
  s.shoulderY = b.shoulderY;
  s.hipY = b.hipY;
  s.root = m.joint(m.name, -1, {0, 0, 0});
  // The body turns about the hips, half the length behind the model's middle; the neck then goes a
  // whole length forward. For the dog that puts the hips at z = 0.25 and the shoulders at z =
  // -0.25.
  s.body = m.joint("Body", s.root, {0, b.hipY, b.length * 0.5f});
  s.neck = m.joint("Neck", s.body, {0, b.shoulderY - b.hipY, -b.length});
  s.head = m.joint("Head", s.neck, {0, 0.12f, -0.08f});
  s.tail = m.joint("Tail", s.body, {0, 0.04f, 0.04f});
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? -b.width : b.width;
    std::string n = side == 0 ? "R" : "L";
    s.ear[side] = m.joint("Ear" + n, s.head, {x * 0.5f, 0.1f, 0.02f});
    // Subtracting hipY undoes the body's own height, so the leg starts 0.03 below the shoulder: at
    // 0.45 for the dog.
    s.frontUpper[side] = m.joint("FrontLeg" + n, s.body, {x, b.shoulderY - b.hipY - 0.03f, -b.length + 0.04f});
    s.frontLower[side] = m.joint("FrontPaw" + n, s.frontUpper[side], {0, -b.frontLeg, 0});
    // The dog's hind segments add up to 0.18 + 0.16 + 0.1 = 0.44, exactly the pivot's height of
    // 0.46 - 0.02, so straight legs reach the floor. The rabbit's add up to 0.58 against 0.32 and
    // have to be folded.
    s.hindUpper[side] = m.joint("HindLeg" + n, s.body, {x, -0.02f, 0.0f});
    s.hindLower[side] = m.joint("HindShin" + n, s.hindUpper[side], {0, -b.hindUpper, 0.0f});
    s.hindFoot[side] = m.joint("HindFoot" + n, s.hindLower[side], {0, -b.hindLower, 0});
  }
  return s;
}

// The dog: trots on diagonal pairs, tail up and wagging.
Pose dogPose(const ModelSpec& m, const Beast& s, Motion motion, float phase) {
  // The standing pose comes first and the switch then replaces the joints that move. The angles
  // given there therefore include the standing one, like the 18 in 18 + 25 * hind.
  Poser p(m);
  p.turn(s.tail, {-50, 0, 0});
  p.turn(s.head, {8, 0, 0});
  for (int side = 0; side < 2; ++side) {
    // Turns about x add up down the chain: 18 - 40 + 22 = 0, so the foot segment hangs upright.
    p.turn(s.hindUpper[side], {18, 0, 0});
    p.turn(s.hindLower[side], {-40, 0, 0});
    p.turn(s.hindFoot[side], {22, 0, 0});
    p.turn(s.ear[side], {0, 0, side ? -20.0f : 20.0f});
  }
  // Two full wags per cycle, at zero at both ends so that a repeated walk joins up.
  float wag = std::sin(2 * Pi * phase * 2.0f);
  switch (motion) {
    case Motion::Idle: p.turn(s.tail, {-55, 25, 0}); break;
    case Motion::Walk:
      for (int side = 0; side < 2; ++side) {
        // The two sides are half a cycle apart and hind is the opposite of front. At phase 0 the
        // right front and left hind legs both get +1 and the other two -1, which makes the
        // diagonal pairs.
        float front = std::cos(2 * Pi * (phase + (side ? 0.5f : 0.0f)));
        float hind = -front;
        // Cutting off the negative half keeps the lower leg from bending the other way. The right
        // front and left hind legs bend from phase 0 to 0.5, the other pair from 0.5 to 1.
        float liftF = std::max(0.0f, std::sin(2 * Pi * (phase + (side ? 0.5f : 0.0f))));
        float liftH = std::max(0.0f, -std::sin(2 * Pi * (phase + (side ? 0.5f : 0.0f))));
        p.turn(s.frontUpper[side], {28 * front, 0, 0});
        p.turn(s.frontLower[side], {-40 * liftF, 0, 0});
        p.turn(s.hindUpper[side], {18 + 25 * hind, 0, 0});
        p.turn(s.hindLower[side], {-40 - 30 * liftH, 0, 0});
      }
      p.turn(s.tail, {-50, 30 * wag, 0});
      p.turn(s.head, {8 + 4 * std::sin(4 * Pi * phase), 0, 0});
      p.shift(s.root, {0, 0.02f * std::fabs(std::sin(2 * Pi * phase)), 0});
      break;
    case Motion::Attack: {
      // Up on its hind legs to play, paws out at the middle, then down again.
      float up = smoothstep(0.0f, 0.5f, phase) * (1.0f - smoothstep(0.6f, 1.0f, phase));
      // The rise is complete at phase 0.5, holds to 0.6 and is gone at 1. The neck takes back most
      // of the body's turn: at the top the head is pitched 40 - 30 + 18 = 28 degrees, against 8
      // when standing.
      p.turn(s.body, {40 * up, 0, 0});
      p.turn(s.neck, {-30 * up, 0, 0});
      p.turn(s.head, {8 + 10 * up, 0, 0});
      for (int side = 0; side < 2; ++side) {
        p.turn(s.frontUpper[side], {30 * up, 0, side ? -10.0f * up : 10.0f * up});
        p.turn(s.frontLower[side], {-30 * up, 0, 0});
        p.turn(s.hindUpper[side], {18 - 30 * up, 0, 0});
        p.turn(s.hindLower[side], {-40 - 10 * up, 0, 0});
        p.turn(s.hindFoot[side], {22 + 30 * up, 0, 0});
      }
      p.turn(s.tail, {-60, 40 * wag, 0});
      break;
    }
    case Motion::Hurt: {
      // Strongest at phase 0.5 and zero at both ends; the tail swings from -50 to 30 and back.
      float cower = std::sin(Pi * phase);
      p.turn(s.body, {8 * cower, 0, 0});
      p.turn(s.neck, {-20 * cower, 0, 0});
      p.turn(s.tail, {-50 + 80 * cower, 0, 0});
      for (int side = 0; side < 2; ++side) p.turn(s.ear[side], {30 * cower, 0, side ? -40.0f * cower : 40.0f * cower});
      break;
    }
    case Motion::Die: {
      // Lies down on its side.
      float down = smoothstep(0.0f, 0.8f, phase);
      // Turning the root topples the whole rig about its origin at floor level. The fall is over
      // at phase 0.8 and the last fifth lies still.
      p.turn(s.root, {0, 0, 85 * down});
      p.turn(s.neck, {-10 * down, 0, -10 * down});
      p.turn(s.tail, {-50 + 50 * down, 0, 0});
      for (int side = 0; side < 2; ++side) {
        p.turn(s.frontUpper[side], {30 * down, 0, 0});
        p.turn(s.hindUpper[side], {18 - 30 * down, 0, 0});
      }
      break;
    }
  }
  return p;
}

// The rabbit: hops with its big hind legs, bites with a leap.
Pose rabbitPose(const ModelSpec& m, const Beast& s, Motion motion, float phase) {
  Poser p(m);
  p.turn(s.body, {-28, 0, 0});
  p.turn(s.neck, {22, 0, 0});
  for (int side = 0; side < 2; ++side) {
    // The long hind legs are folded into a crouch. With the body's -28 the chain adds up to -28 +
    // 75 - 140 + 92 = -1, so the last segment is within a degree of upright.
    p.turn(s.hindUpper[side], {75, 0, 0});
    p.turn(s.hindLower[side], {-140, 0, 0});
    p.turn(s.hindFoot[side], {92, 0, 0});
    p.turn(s.frontUpper[side], {22, 0, 0});
    p.turn(s.ear[side], {-8, 0, side ? -10.0f : 10.0f});
  }
  // Opens the crouch by k: 0 gives the angles set above, 1 the full reach, with the hind thighs at
  // 75 - 80 = -5 and the shins at -50. Keep its constants equal to the crouch's, or the pose jumps
  // when a motion begins.
  auto stretchOut = [&](float k) {
    p.turn(s.body, {-28 + 22 * k, 0, 0});
    for (int side = 0; side < 2; ++side) {
      p.turn(s.hindUpper[side], {75 - 80 * k, 0, 0});
      p.turn(s.hindLower[side], {-140 + 90 * k, 0, 0});
      p.turn(s.hindFoot[side], {92 - 40 * k, 0, 0});
      p.turn(s.frontUpper[side], {22 + 40 * k, 0, 0});
      p.turn(s.ear[side], {-8 + 35 * k, 0, side ? -10.0f : 10.0f});
    }
  };
  switch (motion) {
    case Motion::Idle: break;
    // One hop per cycle, both sides together: gathered at 0 and 1, fully stretched at 0.5.
    case Motion::Walk: stretchOut(std::sin(Pi * phase)); break;
    case Motion::Attack: {
      float leap = smoothstep(0.15f, 0.5f, phase) * (1.0f - smoothstep(0.6f, 0.95f, phase));
      stretchOut(leap);
      // turnBy takes only the change, on top of the standing 22, so the neck is at 2 degrees at
      // full leap.
      p.turnBy(s.neck, {-20 * leap, 0, 0});
      p.shift(s.root, {0, 0, -0.35f * leap});
      break;
    }
    case Motion::Hurt: {
      float k = std::sin(Pi * phase);
      p.turnBy(s.body, {-20 * k, 0, 0});
      p.turnBy(s.neck, {-15 * k, 0, 0});
      for (int side = 0; side < 2; ++side) p.turn(s.ear[side], {40 * k, 0, side ? -50.0f * k : 50.0f * k});
      break;
    }
    case Motion::Die: {
      float down = smoothstep(0.1f, 0.8f, phase);
      // Only part of the stretch, so the legs stay half drawn up: the hind thighs end at 75 - 48 =
      // 27 degrees.
      stretchOut(0.6f * down);
      p.turn(s.root, {0, 0, -88 * down});
      for (int side = 0; side < 2; ++side) p.turn(s.ear[side], {60 * down, 0, side ? -30.0f : 30.0f});
      break;
    }
  }
  return p;
}

}  // namespace

ModelSpec makeDog() {
  ModelSpec m;
  m.name = "dog";
  BeastSize size{0.5f, 0.48f, 0.46f, 0.09f, 0.2f, 0.18f, 0.16f, 0.1f};
  Beast s = addBeast(m, size);
  Paint coat = paint(hex(0xc08a48), Pattern::Fur, hex(0x8a5a28), 0.15f, 6.0f);
  coat.decal = [](const Texel& t, Rgb c, bool&) {
    if (t.normal.y < -0.2f && t.position.z < 0.1f) return mix(c, hex(0xf0e6d0), 0.8f);  // pale chest and belly
    return c;
  };
  int fur = m.addPaint(coat);
  int paws = m.addPaint(paint(hex(0xeee2c8), Pattern::Fur, hex(0xc0a888), 0.1f, 8.0f));
  int dark = m.addPaint(paint(hex(0x6a3e1c), Pattern::Fur, hex(0x4a2a10), 0.1f, 8.0f));
  // Copied for the coat's colours and pattern; the decal is then replaced, so the pale underside
  // does not carry over to the head.
  Paint facePaint = coat;
  facePaint.decal = [](const Texel& t, Rgb c, bool&) {
    // Kind eyes, a black nose at the end of the muzzle.
    Vec3 d = t.position - Vec3{0, 0.64f, -0.1f};
    for (float x : {-0.05f, 0.05f})
      if (d.z < -0.05f && std::pow(d.x - x, 2.0f) + std::pow(d.y - 0.02f, 2.0f) < 0.00025f) return hex(0x1a0e08);
    return c;
  };
  int face = m.addPaint(facePaint);
  int nose = m.addPaint(paint(hex(0x181010), Pattern::Plain));
  int collar = m.addPaint(paint(hex(0xc02020), Pattern::Leather));
  int bell = m.addPaint(paint(hex(0xe8c040), Pattern::Metal));
  // Centred halfway between hips and shoulders; its half length of 0.34 reaches 0.09 past each.
  m.add(s.body, blob({0, 0.0f, -size.length * 0.5f}, {0.13f, 0.13f, 0.34f}, 12, 8), fur);
  m.add(s.neck, transformed(limb(0.08f, 0.075f, 0.14f, 8), place({0, 0.0f, 0}, {-150, 0, 0})), fur);
  m.add(s.neck, turned({{0.085f, 0.06f}, {0.088f, 0.09f}}, 10, {0, 0, 0}, {-30, 0, 0}), collar);
  m.add(s.neck, blob({0, 0.04f, -0.09f}, {0.025f, 0.025f, 0.025f}, 6, 4), bell);
  m.add(s.head, blob({0, 0.04f, 0}, {0.1f, 0.09f, 0.1f}, 10, 7), face);
  m.add(s.head, blob({0, 0.0f, -0.11f}, {0.05f, 0.045f, 0.08f}, 8, 5), paws);
  m.add(s.head, blob({0, 0.02f, -0.19f}, {0.022f, 0.018f, 0.015f}, 6, 4), nose);
  for (int side = 0; side < 2; ++side) {
    // Floppy ears hanging from the top of the head.
    m.add(s.ear[side], blob({side ? 0.02f : -0.02f, -0.06f, 0}, {0.025f, 0.07f, 0.05f}, 8, 5), dark);
    // As long as the offset to the next joint, so the lower segment starts where this one ends.
    m.add(s.frontUpper[side], limb(0.04f, 0.033f, size.frontLeg, 7), fur);
    m.add(s.frontLower[side], limb(0.033f, 0.03f, size.frontLeg, 7), paws);
    m.add(s.frontLower[side], blob({0, -size.frontLeg - 0.015f, -0.02f}, {0.035f, 0.025f, 0.05f}, 6, 4), paws);
    m.add(s.hindUpper[side], limb(0.06f, 0.045f, size.hindUpper, 7), fur);
    m.add(s.hindLower[side], limb(0.04f, 0.032f, size.hindLower, 7), fur);
    m.add(s.hindFoot[side], limb(0.03f, 0.03f, size.hindFoot, 6), paws);
    m.add(s.hindFoot[side], blob({0, -size.hindFoot, -0.02f}, {0.035f, 0.025f, 0.05f}, 6, 4), paws);
  }
  m.add(s.tail, transformed(limb(0.03f, 0.015f, 0.28f, 6), place({}, {-90, 0, 0})), fur);
  setMonsterMotion(
      m, RabbitClips, 0.9f,
      [s](const ModelSpec& self, Motion motion, float phase) { return dogPose(self, s, motion, phase); },
      [](Motion motion, float phase) {
        // A small jump inside the rearing up: zero until phase 0.3, 0.08 at 0.5, zero again from
        // 0.7. The clamp keeps the sine from going negative outside that span.
        if (motion == Motion::Attack) return 0.08f * std::sin(Pi * std::clamp((phase - 0.3f) / 0.4f, 0.0f, 1.0f));
        return 0.0f;
      });
  return m;
}

ModelSpec makeRabbit() {
  ModelSpec m;
  m.name = "rabbit";
  BeastSize size{0.36f, 0.42f, 0.34f, 0.1f, 0.14f, 0.2f, 0.18f, 0.2f};
  Beast s = addBeast(m, size);
  int fur = m.addPaint(paint(hex(0xd8d4cc), Pattern::Fur, hex(0x9a948a), 0.15f, 7.0f));
  Paint facePaint = paint(hex(0xd8d4cc), Pattern::Fur, hex(0x9a948a), 0.12f, 7.0f);
  facePaint.decal = [](const Texel& t, Rgb c, bool& glow) {
    // Mad red eyes on the sides of the head, fangs at the mouth.
    for (float x : {-0.075f, 0.075f}) {
      // Measured in the standing model, not in the head's frame: the head's pivot is at y = 0.54,
      // z = -0.26, so the eyes lie 0.075 above it and 0.1 in front.
      Vec3 d = t.position - Vec3{x, 0.615f, -0.36f};
      // A squared distance: the eye's radius is about 0.022.
      if (sys::dot(d, d) < 0.0005f) {
        glow = true;
        return hex(0xff2010);
      }
    }
    return c;
  };
  int face = m.addPaint(facePaint);
  int pink = m.addPaint(paint(hex(0xd89090), Pattern::Skin, hex(0xb07070), 0.1f, 8.0f));
  int tooth = m.addPaint(paint(hex(0xf0ece0), Pattern::Bone, hex(0xc0b8a0), 0.05f, 10.0f));
  int blood = m.addPaint(paint(hex(0x7a1010), Pattern::Skin, hex(0x4a0808), 0.2f, 10.0f));
  m.add(s.body, blob({0, 0.03f, -size.length * 0.5f}, {0.18f, 0.19f, 0.27f}, 12, 8), fur);
  // Hangs on the body; the rabbit gives the Tail joint no shape of its own.
  m.add(s.body, blob({0, 0.06f, 0.1f}, {0.06f, 0.06f, 0.06f}, 8, 5), fur);  // the tail's puff
  m.add(s.neck, blob({0, 0.04f, 0}, {0.1f, 0.1f, 0.1f}, 8, 6), fur);
  m.add(s.head, blob({0, 0.05f, -0.04f}, {0.11f, 0.11f, 0.13f}, 10, 7), face);
  m.add(s.head, blob({0, 0.0f, -0.15f}, {0.05f, 0.035f, 0.03f}, 6, 4), pink);
  for (float x : {-0.018f, 0.018f}) m.add(s.head, block({x, -0.045f, -0.155f}, {0.03f, 0.05f, 0.012f}), tooth);
  m.add(s.head, blob({0, -0.07f, -0.15f}, {0.035f, 0.012f, 0.01f}, 6, 3), blood);
  for (int side = 0; side < 2; ++side) {
    // Long ears standing up.
    m.add(s.ear[side], transformed(limb(0.035f, 0.03f, 0.3f, 7, 1.0f, 0.45f), place({}, {180, 0, side ? -8.0f : 8.0f})),
          fur);
    m.add(s.frontUpper[side], limb(0.035f, 0.03f, size.frontLeg, 6), fur);
    m.add(s.frontLower[side], limb(0.03f, 0.028f, size.frontLeg, 6), fur);
    m.add(s.frontLower[side], blob({0, -size.frontLeg - 0.01f, -0.02f}, {0.03f, 0.02f, 0.045f}, 6, 4), fur);
    // Runs from 0.15 of the thigh's length above its pivot to 0.05 past the next joint, so both
    // joints stay covered when the leg folds.
    m.add(s.hindUpper[side], blob({0, -size.hindUpper * 0.45f, 0}, {0.07f, size.hindUpper * 0.6f, 0.1f}, 8, 6), fur);
    m.add(s.hindLower[side], limb(0.04f, 0.03f, size.hindLower, 6), fur);
    m.add(s.hindFoot[side], limb(0.035f, 0.035f, size.hindFoot, 6, 1.0f, 0.7f), fur);
  }
  setMonsterMotion(
      m, RabbitClips, 0.9f,
      [s](const ModelSpec& self, Motion motion, float phase) { return rabbitPose(self, s, motion, phase); },
      [](Motion motion, float phase) {
        // Uses the same sine as the walk's stretchOut, and the attack below the same span as its
        // leap, so the rabbit is highest when it is stretched furthest. Change the timing in
        // rabbitPose and here together.
        if (motion == Motion::Walk) return 0.22f * std::sin(Pi * phase);
        if (motion == Motion::Attack)
          return 0.3f * smoothstep(0.15f, 0.5f, phase) * (1.0f - smoothstep(0.6f, 0.95f, phase));
        return 0.0f;
      });
  return m;
}

}  // namespace modelgen
