/*
 * Builds the joints of a two-legged rig and poses them. addHumanoid creates the joint tree and
 * returns the joint numbers together with the size used; relaxArms and stride then turn those
 * joints through a Poser. Any resizing with scaled has to come before addHumanoid, because the
 * pivots are set from the size there.
 */
#include "humanoid.h"

#include <cmath>

namespace modelgen {

const Gait WalkGait{};
const Gait RunGait{40.0f, 95.0f, 12.0f, 38.0f, 75.0f, 14.0f, 8.0f, 10.0f};

// Each pivot is measured from its parent, so a parent has to be added before its children; limbs
// hang down along -y.
Humanoid addHumanoid(ModelSpec& m, const HumanoidSize& s) {
  Humanoid h;
  h.size = s;
  h.root = m.joint(m.name, -1, {0, 0, 0});
  h.hips = m.joint("Hips", h.root, {0, s.hip, 0});
  h.chest = m.joint("Chest", h.hips, {0, s.spine, 0});
  h.head = m.joint("Head", h.chest, {0, s.neck, 0});
  const char* side[2] = {"R", "L"};
  for (int i = 0; i < 2; ++i) {
    float x = i == Right ? -1.0f : 1.0f;
    std::string n = side[i];
    h.upperArm[i] = m.joint("UpperArm" + n, h.chest, {x * s.shoulderX, s.shoulderY, 0});
    h.forearm[i] = m.joint("Forearm" + n, h.upperArm[i], {0, -s.upperArm, 0});
    h.hand[i] = m.joint("Hand" + n, h.forearm[i], {0, -s.forearm, 0});
  }
  for (int i = 0; i < 2; ++i) {
    float x = i == Right ? -1.0f : 1.0f;
    std::string n = side[i];
    h.thigh[i] = m.joint("Thigh" + n, h.hips, {x * s.legSpread, 0, 0});
    h.shin[i] = m.joint("Shin" + n, h.thigh[i], {0, -s.thigh, 0});
    h.foot[i] = m.joint("Foot" + n, h.shin[i], {0, -s.shin, 0});
  }
  return h;
}

void relaxArms(Poser& p, const Humanoid& h, float out, float elbow) {
  for (int i = 0; i < 2; ++i) {
    float x = h.sideX(static_cast<Side>(i));
    p.turn(h.upperArm[i], {2.0f, 0, x * out});
    p.turn(h.forearm[i], {elbow, 0, 0});
  }
}

void stride(Poser& p, const Humanoid& h, float phase, const Gait& g) {
  for (int i = 0; i < 2; ++i) {
    // The left leg runs half a cycle behind the right: at phase 0.75 it gets 1.25, which the next
    // line wraps to 0.25.
    float ph = phase + (i == Right ? 0.0f : 0.5f);
    ph -= std::floor(ph);
    float swing = std::cos(2.0f * Pi * ph);  // 1: leg forward (foot coming down), -1: back
    // The leg bends most while it swings through, from toe-off to just before it lands.
    float knee = ph > 0.5f ? std::sin(Pi * (ph - 0.5f) / 0.5f) : 0.0f;
    float stance = ph <= 0.5f ? std::sin(Pi * ph / 0.5f) : 0.0f;
    float thigh = g.legSwing * swing + 0.35f * g.kneeBend * knee * 0.5f;
    float bend = g.kneeBend * knee + g.stanceBend * stance;
    p.turn(h.thigh[i], {thigh, 0, 0});
    p.turn(h.shin[i], {-bend, 0, 0});
    // Toes up as the heel lands, flat while standing, pointed as the foot leaves.
    p.turn(h.foot[i],
           {-(thigh - bend) * 0.6f + 8.0f * std::max(0.0f, swing) * (ph < 0.1f || ph > 0.9f ? 1.0f : 0.0f), 0, 0});
    float x = h.sideX(static_cast<Side>(i));
    float arm = -g.armSwing * swing;  // each arm swings against its own leg
    p.turn(h.upperArm[i], {arm, 0, x * g.armsOut});
    // The elbow bends further only while the arm is forward: an arm at 30 degrees adds 15, one
    // swung back adds nothing.
    p.turn(h.forearm[i], {g.elbowBend + std::max(0.0f, arm) * 0.5f, 0, 0});
  }
  // The turns add up along the joints: hips -1, chest +1.6 and head -0.6 times the twist. The
  // chest thus ends 0.6 against the hips' turn, and the head comes back to face ahead.
  float right = std::cos(2.0f * Pi * phase);
  p.turn(h.hips, {0, -g.twist * right, 0});
  p.turn(h.chest, {-g.lean, g.twist * 1.6f * right, 0});
  p.turn(h.head, {g.lean * 0.6f, -g.twist * 0.6f * right, 0});
}

}  // namespace modelgen

namespace modelgen {

// Works on its own copy and leaves the caller's size alone. A new length has to be added to this
// list, or it will keep its old value.
HumanoidSize scaled(HumanoidSize s, float k) {
  for (float* v : {&s.hip, &s.legSpread, &s.thigh, &s.shin, &s.spine, &s.neck, &s.shoulderX, &s.shoulderY, &s.upperArm,
                   &s.forearm})
    *v *= k;
  return s;
}

}  // namespace modelgen
