// The scorpion, drawn at scale 0.7: low and long, eight legs, two pincers reaching
// forward (-z) and a tail arched over its back that stings forward over its head.
// Its dying and its flinching share one clip (30 to 32), which ends flat on the floor.
#include <cmath>

#include "catalog.h"
#include "monster.h"
#include "parts.h"
#include "posing.h"

namespace modelgen {

namespace {

struct Scorpion {
  int root, body, abdomen;
  int tail[5];
  int sting;
  int arm[2], claw[2], finger[2];
  int hip[8], knee[8];  // legs 0..3 on the right (-x), 4..7 on the left, front to back
};

constexpr float BodyY = 0.3f;

float sideOf(int leg) { return leg < 4 ? -1.0f : 1.0f; }

Pose scorpionPose(const ModelSpec& m, const Scorpion& s, Motion motion, float phase) {
  Poser p(m);
  // Standing: the tail arched up and forward, claws held out.
  const Euler tailRest[5] = {{-55, 0, 0}, {-40, 0, 0}, {-35, 0, 0}, {-35, 0, 0}, {-30, 0, 0}};
  for (int i = 0; i < 5; ++i) p.turn(s.tail[i], tailRest[i]);
  p.turn(s.sting, {-30, 0, 0});
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? -1.0f : 1.0f;
    p.turn(s.arm[side], {0, x * 30, 0});
    p.turn(s.claw[side], {0, -x * 55, 0});
    p.turn(s.finger[side], {0, -x * 20, 0});
  }
  auto legs = [&](float lift, float swing, int leg) {
    float x = sideOf(leg);
    // Rolling the right legs (-x) the negative way raises them, the left ones the positive way.
    p.turn(s.hip[leg], {0, swing * x, x * lift});
    p.turn(s.knee[leg], {0, 0, -x * lift * 0.5f});
  };
  for (int leg = 0; leg < 8; ++leg) legs(0, 0, leg);
  switch (motion) {
    case Motion::Idle: break;
    case Motion::Walk: {
      // Two sets of four legs take turns: each leg lifts as it swings forward.
      for (int leg = 0; leg < 8; ++leg) {
        int set = (leg + (leg >= 4 ? 1 : 0)) % 2;
        float ph = phase + 0.5f * set;
        float swing = 16.0f * std::cos(2 * Pi * ph);
        float lift = std::max(0.0f, std::sin(2 * Pi * ph)) * 18.0f;
        legs(lift, swing, leg);
      }
      p.turn(s.body, {0, 4 * std::sin(2 * Pi * phase), 0});
      for (int i = 0; i < 5; ++i) p.turnBy(s.tail[i], {0, 0, 4 * std::sin(2 * Pi * phase + i * 0.6f)});
      break;
    }
    case Motion::Attack: {
      // The tail cocks back, then whips over so the sting strikes ahead at the middle.
      float cock = smoothstep(0.0f, 0.3f, phase) * (1.0f - smoothstep(0.3f, 0.5f, phase));
      float strike = smoothstep(0.3f, 0.5f, phase) * (1.0f - smoothstep(0.68f, 1.0f, phase));
      for (int i = 0; i < 5; ++i) p.turnBy(s.tail[i], {15.0f * cock - 24.0f * strike * (i < 2 ? 0.7f : 1.3f), 0, 0});
      p.turnBy(s.sting, {-50.0f * strike, 0, 0});
      p.turn(s.body, {10.0f * cock - 8.0f * strike, 0, 0});
      p.shift(s.root, {0, 0, -0.08f * strike});
      for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -1.0f : 1.0f;
        p.turnBy(s.arm[side], {-15.0f * cock, x * 15.0f * cock, 0});
        p.turn(s.finger[side], {0, -x * (20.0f + 25.0f * cock - 20.0f * strike), 0});
      }
      break;
    }
    case Motion::Hurt:
    case Motion::Die: {
      // Rears up, then drops flat: legs splayed, tail and claws laid on the floor.
      float rear = smoothstep(0.0f, 0.5f, phase) * (1.0f - smoothstep(0.5f, 1.0f, phase));
      float flat = smoothstep(0.45f, 1.0f, phase);
      p.turn(s.body, {20.0f * rear - 4.0f * flat, 0, 8.0f * flat});
      p.turn(s.abdomen, {-6.0f * flat, 0, 0});
      for (int i = 0; i < 5; ++i)
        p.turn(s.tail[i], lerp(tailRest[i], Euler{i == 0 ? 18.0f : -4.0f, 12.0f, 0}, flat) + Euler{14.0f * rear, 0, 0});
      p.turn(s.sting, {-30 + 30 * flat, 0, 0});
      for (int leg = 0; leg < 8; ++leg) {
        // The legs give way and splay out flat along the floor.
        float x = sideOf(leg);
        p.turn(s.hip[leg], {0, (leg % 4 - 1.5f) * 8.0f * flat * x, x * (20.0f * rear - 22.0f * flat)});
        p.turn(s.knee[leg], {0, 0, x * (-10.0f * rear + 75.0f * flat)});
      }
      for (int side = 0; side < 2; ++side) {
        float x = side == 0 ? -1.0f : 1.0f;
        p.turn(s.arm[side], {-30.0f * rear + 10.0f * flat, x * (30 + 20 * flat), 0});
        p.turn(s.finger[side], {0, -x * 40.0f * flat, 0});
      }
      break;
    }
  }
  return p;
}

}  // namespace

ModelSpec makeSasori() {
  ModelSpec m;
  m.name = "sasori";
  Paint shell = paint(hex(0x6a3418), Pattern::Scales, hex(0x2a1008), 0.15f, 9.0f);
  int chitin = m.addPaint(shell);
  int dark = m.addPaint(paint(hex(0x3a1a0c), Pattern::Plain, {}, 0.2f, 9.0f));
  int venom = m.addPaint(paint(hex(0x70ff50), Pattern::Glow, hex(0xc0ff80), 0.2f, 12.0f));
  Paint eyesPaint = paint(hex(0xff3010), Pattern::Glow, hex(0xffa040), 0.2f, 20.0f);
  int eyes = m.addPaint(eyesPaint);
  Scorpion s;
  s.root = m.joint("sasori", -1, {0, 0, 0});
  s.body = m.joint("Body", s.root, {0, BodyY, 0});
  m.add(s.body, blob({0, 0.0f, -0.05f}, {0.27f, 0.11f, 0.33f}, 12, 7), chitin);
  m.add(s.body, blob({-0.06f, 0.09f, -0.3f}, {0.025f, 0.025f, 0.025f}, 6, 4), eyes);
  m.add(s.body, blob({0.06f, 0.09f, -0.3f}, {0.025f, 0.025f, 0.025f}, 6, 4), eyes);
  s.abdomen = m.joint("Abdomen", s.body, {0, 0.0f, 0.25f});
  for (int i = 0; i < 4; ++i)
    m.add(s.abdomen, blob({0, 0.01f * i, 0.08f + 0.13f * i}, {0.24f - 0.03f * i, 0.1f - 0.01f * i, 0.09f}, 10, 6),
          chitin);
  // Tail: five segments curling up from the end of the abdomen.
  int parent = s.abdomen;
  Vec3 at{0, 0.04f, 0.5f};
  for (int i = 0; i < 5; ++i) {
    s.tail[i] = m.joint("Tail" + std::to_string(i + 1), parent, at);
    float r = 0.075f - 0.008f * i;
    m.add(s.tail[i], blob({0, 0, 0.075f}, {r, r * 0.9f, 0.1f}, 8, 6), chitin);
    parent = s.tail[i];
    at = {0, 0, 0.15f};
  }
  s.sting = m.joint("Sting", parent, {0, 0, 0.16f});
  m.add(s.sting, blob({0, 0, 0.06f}, {0.06f, 0.055f, 0.08f}, 8, 6), chitin);
  m.add(s.sting, spike({0, -0.01f, 0.12f}, {0, -0.13f, 0.16f}, 0.03f, 6), venom);
  // Pincers reaching forward.
  for (int side = 0; side < 2; ++side) {
    float x = side == 0 ? -1.0f : 1.0f;
    std::string n = side == 0 ? "R" : "L";
    s.arm[side] = m.joint("Arm" + n, s.body, {x * 0.18f, 0.0f, -0.28f});
    m.add(s.arm[side], transformed(limb(0.045f, 0.04f, 0.28f, 7), place({}, {90, 0, 0})), chitin);
    s.claw[side] = m.joint("Claw" + n, s.arm[side], {0, 0, -0.28f});
    m.add(s.claw[side], transformed(limb(0.04f, 0.05f, 0.14f, 7), place({}, {90, 0, 0})), chitin);
    m.add(s.claw[side], blob({0, 0, -0.2f}, {0.085f, 0.06f, 0.12f}, 10, 6), chitin);
    m.add(s.claw[side], spike({-x * 0.03f, 0, -0.28f}, {-x * 0.01f, 0, -0.45f}, 0.035f, 5), dark);
    s.finger[side] = m.joint("Finger" + n, s.claw[side], {x * 0.04f, 0, -0.28f});
    m.add(s.finger[side], spike({0, 0, 0}, {-x * 0.03f, 0, -0.17f}, 0.03f, 5), dark);
  }
  // Legs: out to the side and up to the knee, then down to the floor.
  for (int leg = 0; leg < 8; ++leg) {
    float x = sideOf(leg);
    int k = leg % 4;
    float z = -0.17f + 0.12f * k;
    std::string n = (leg < 4 ? "R" : "L") + std::to_string(k + 1);
    s.hip[leg] = m.joint("Leg" + n, s.body, {x * 0.2f, -0.02f, z});
    Vec3 knee{x * 0.22f, 0.1f, (k - 1.5f) * 0.05f};
    m.add(s.hip[leg], spike({0, 0, 0}, knee, 0.03f, 5), dark);
    m.add(s.hip[leg], blob(knee, {0.03f, 0.03f, 0.03f}, 5, 4), dark);
    s.knee[leg] = m.joint("Knee" + n, s.hip[leg], knee);
    m.add(s.knee[leg], spike({0, 0, 0}, {x * 0.14f, -BodyY - 0.08f, (k - 1.5f) * 0.06f}, 0.025f, 5), dark);
  }
  setMonsterMotion(m, SasoriClips, 0.7f, [s](const ModelSpec& self, Motion motion, float phase) {
    return scorpionPose(self, s, motion, phase);
  });
  return m;
}

}  // namespace modelgen
