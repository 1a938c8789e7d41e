/*
 * Poses a two-legged monster at a given phase of a motion, from one style that sets its stance,
 * gait, strike and fall. Standing and walking are worked out directly; attack, hurt and death
 * start from the standing pose, change copies of it into a few key poses and read the wanted phase
 * from a Keyed sequence. The style's extra function runs last, on the finished body. The creature
 * faces -z, and a negative pitch bends the chest forward.
 */
#include "brute.h"

#include <cmath>

namespace modelgen {

namespace {

using Strike = BruteStyle::Strike;
using Fall = BruteStyle::Fall;

// A negative weapon index means empty hands, so callers need not check. Pitch 0 leaves the weapon
// hanging along -y, in line with the arm.
void holdWeapon(Poser& p, const BruteStyle& s, float pitch) {
  if (s.weapon >= 0) p.turn(s.weapon, {pitch, 0, 0});
}

// The base of every motion but the walk, so a change here also shifts the start of the attack,
// hurt and death clips and the end of the first two.
Poser standPose(const ModelSpec& m, const Humanoid& h, const BruteStyle& s) {
  Poser p(m);
  relaxArms(p, h, 9.0f, 14.0f);
  // Added to the hanging arms that relaxArms has just set, so it must come after that call.
  for (int i = 0; i < 2; ++i) p.turnBy(h.upperArm[i], {s.reach, 0, 0});
  p.turn(h.chest, {-s.hunch, 0, 0});
  // The head takes back 0.6 of the hunch so the creature still looks ahead: a hunch of 20 leaves
  // the gaze only 8 degrees down.
  p.turn(h.head, {s.hunch * 0.6f, 0, 0});
  p.turn(h.thigh[Right], {3, 0, -3});
  p.turn(h.thigh[Left], {-3, 0, 3});
  holdWeapon(p, s, s.weaponRest);
  if (s.offhand >= 0) p.turn(h.forearm[Left], {40, 0, 0});
  return p;
}

Pose walkPose(const ModelSpec& m, const Humanoid& h, const BruteStyle& s, float phase) {
  Poser p(m);
  Gait g = s.gait;
  // Sets legs, arms, hips, chest and head first; the limp, hunch, sway and reach below then add to
  // those joints or replace them.
  stride(p, h, phase, g);
  if (s.limp > 0) {
    // The right leg stays stiff and drags; the body dips onto the left.
    float ph = phase;
    // Replaces the knee bend from stride, so the leg no longer folds as it swings through.
    p.turn(h.shin[Right], {-8.0f * s.limp, 0, 0});
    // Works against the leg's own swing: at phase 0 a gait swing of 26 with a limp of 1 comes down
    // to about 16 degrees.
    p.turnBy(h.thigh[Right], {-10.0f * s.limp * std::cos(2 * Pi * ph), 0, 4.0f * s.limp});
    p.turnBy(h.chest, {0, 0, 8.0f * s.limp * std::sin(2 * Pi * ph)});
  }
  p.turnBy(h.chest, {-s.hunch, 0, s.sway * std::sin(2 * Pi * phase)});
  p.turnBy(h.head, {s.hunch * 0.6f, 0, -s.sway * 0.5f * std::sin(2 * Pi * phase)});
  if (s.reach > 0) {
    for (int i = 0; i < 2; ++i) {
      float x = h.sideX(static_cast<Side>(i));
      // Half a cycle apart, so the arms bob in turn: at phase 0.25 with a reach of 60 the right is
      // at 66 and the left at 54.
      float bob = 6.0f * std::sin(2 * Pi * (phase + 0.5f * i));
      p.turn(h.upperArm[i], {s.reach + bob, 0, x * 8.0f});
      p.turn(h.forearm[i], {12, 0, 0});
    }
  }
  holdWeapon(p, s, s.weaponRest);
  // Has to follow both stride and the reach block, since each sets this forearm as well.
  if (s.offhand >= 0) p.turn(h.forearm[Left], {40, 0, 0});
  return p;
}

// Steps onto the right leg with the left trailing, scaled by amount. The right leg's pitches
// cancel, 30 - 25 - 5 = 0, which keeps that sole about level.
void lunge(Poser& p, const Humanoid& h, float amount) {
  p.turn(h.thigh[Right], {30 * amount, 0, -4});
  p.turn(h.shin[Right], {-25 * amount, 0, 0});
  p.turn(h.foot[Right], {-5 * amount, 0, 0});
  p.turn(h.thigh[Left], {-22 * amount, 0, 4});
  p.turn(h.shin[Left], {-12 * amount, 0, 0});
  p.turn(h.foot[Left], {28 * amount, 0, 0});
  // Forward is -z. Dividing by the default hip height scales the step with the body: 0.12 at hip
  // 0.86, 0.24 at 1.72.
  p.shift(h.root, {0, 0, -0.12f * amount * h.size.hip / 0.86f});
}

Pose attackPose(const ModelSpec& m, const Humanoid& h, const BruteStyle& s, float phase) {
  Poser ready = standPose(m, h, s);
  // Arm bones run along -y from their joints, so each is aimed by turning that axis to a
  // direction, with +y up and -z ahead. The upper arm goes first because the forearm hangs from
  // it.
  auto arm = [&](Poser& p, int side, const Vec3& upper, const Vec3& fore) {
    p.aim(h.upperArm[side], {0, -1, 0}, upper);
    p.aim(h.forearm[side], {0, -1, 0}, fore);
  };
  // All three start as the standing pose, so a joint that a strike does not mention stays as it
  // stands. Chest angles below repeat -s.hunch because they replace the standing chest turn.
  Poser windup = ready, strike = ready, follow = ready;
  switch (s.strike) {
    case Strike::Chop:
      arm(windup, Right, {-0.4f, 1, 0.35f}, {-0.2f, 0.6f, 1});
      holdWeapon(windup, s, 150);
      windup.turn(h.chest, {12 - s.hunch, 20, 0});
      arm(strike, Right, {-0.1f, -0.2f, -1}, {0, -0.5f, -1});
      holdWeapon(strike, s, 80);
      strike.turn(h.chest, {-18 - s.hunch, -5, 0});
      lunge(strike, h, 1.0f);
      // Copied only once the chest and lunge are set, so the follow-through keeps both and changes
      // just the arm and weapon.
      follow = strike;
      arm(follow, Right, {0.1f, -0.7f, -0.7f}, {0.1f, -0.9f, -0.4f});
      holdWeapon(follow, s, 70);
      break;
    case Strike::TwoHandChop:
      for (int side = 0; side < 2; ++side) {
        float x = side == Right ? -0.15f : 0.15f;
        arm(windup, side, {x, 1, 0.3f}, {x * 0.5f, 0.5f, 1});
        // The forearm's x has the opposite sign to the upper arm's, -0.15 against 0.09 on the
        // right, which brings the two fists together in front.
        arm(strike, side, {x, -0.1f, -1}, {-x * 0.6f, -0.4f, -1});
        arm(follow, side, {x, -0.6f, -0.8f}, {-x * 0.6f, -0.9f, -0.5f});
      }
      holdWeapon(windup, s, 160);
      holdWeapon(strike, s, 85);
      holdWeapon(follow, s, 70);
      windup.turn(h.chest, {14 - s.hunch, 0, 0});
      strike.turn(h.chest, {-24 - s.hunch, 0, 0});
      follow.turn(h.chest, {-28 - s.hunch, 0, 0});
      lunge(strike, h, 1.0f);
      lunge(follow, h, 1.0f);
      break;
    case Strike::Claw:
      for (int side = 0; side < 2; ++side) {
        float x = side == Right ? -0.5f : 0.5f;
        arm(windup, side, {x, 1, 0.1f}, {x * 0.6f, 1, -0.5f});
        arm(strike, side, {x * 0.4f, -0.1f, -1}, {-x * 0.2f, -0.7f, -0.8f});
        arm(follow, side, {x * 0.3f, -0.7f, -0.7f}, {-x * 0.3f, -1, -0.2f});
      }
      windup.turn(h.chest, {10 - s.hunch, 0, 0});
      windup.turn(h.head, {-10, 0, 0});
      strike.turn(h.chest, {-26 - s.hunch, 0, 0});
      follow.turn(h.chest, {-30 - s.hunch, 0, 0});
      lunge(strike, h, 0.9f);
      lunge(follow, h, 0.9f);
      break;
    case Strike::Sweep:
      for (int side = 0; side < 2; ++side) {
        // Both arms get the same directions, not mirrored ones, so they travel together from the
        // right side (-x) to the left while the chest yaws from 45 to -50.
        arm(windup, side, {-0.9f, 0.1f, 0.4f}, {-0.8f, 0.2f, -0.3f});
        arm(strike, side, {-0.2f, -0.1f, -1}, {0.4f, -0.1f, -1});
        arm(follow, side, {0.9f, -0.1f, -0.4f}, {0.9f, -0.1f, 0.2f});
      }
      holdWeapon(windup, s, -40);
      holdWeapon(strike, s, -60);
      holdWeapon(follow, s, -60);
      windup.turn(h.chest, {-s.hunch, 45, 0});
      strike.turn(h.chest, {-10 - s.hunch, 0, 0});
      follow.turn(h.chest, {-8 - s.hunch, -50, 0});
      // Only the strike lunges; the follow-through began as the standing pose, so the legs are
      // already back under the body by then.
      lunge(strike, h, 0.6f);
      break;
    case Strike::Cast:
      arm(windup, Right, {-0.3f, 1, 0.1f}, {-0.2f, 1, -0.1f});
      arm(windup, Left, {0.5f, 0.6f, -0.4f}, {0.2f, 0.8f, -0.6f});
      // The staff stands upright in the fist, so it points along the arm when turned
      // all the way over.
      holdWeapon(windup, s, 170);
      windup.turn(h.chest, {10 - s.hunch, 10, 0});
      windup.turn(h.head, {-15, 0, 0});
      arm(strike, Right, {-0.15f, 0.15f, -1}, {-0.05f, 0.25f, -1});
      arm(strike, Left, {0.4f, 0.1f, -1}, {0.1f, 0.3f, -1});
      holdWeapon(strike, s, 170);
      strike.turn(h.chest, {-14 - s.hunch, 0, 0});
      lunge(strike, h, 0.5f);
      // Same pose twice, so the cast is held from phase 0.5 to 0.68 before the arms come down.
      follow = strike;
      break;
    case Strike::Slam:
      for (int side = 0; side < 2; ++side) {
        float x = side == Right ? -0.25f : 0.25f;
        arm(windup, side, {x, 1, 0.25f}, {x * 0.4f, 0.6f, 0.8f});
        arm(strike, side, {x * 0.5f, -0.5f, -1}, {0, -1, -0.5f});
        arm(follow, side, {x * 0.5f, -0.75f, -0.8f}, {0, -1, -0.2f});
      }
      windup.turn(h.chest, {16 - s.hunch, 0, 0});
      strike.turn(h.chest, {-32 - s.hunch, 0, 0});
      follow.turn(h.chest, {-36 - s.hunch, 0, 0});
      // Both knees bend instead of one leg stepping out, and the follow-through repeats the crouch
      // so the legs do not straighten until the recovery.
      for (Poser* q : {&strike, &follow}) {
        q->turn(h.thigh[Right], {35, 0, -8});
        q->turn(h.shin[Right], {-45, 0, 0});
        q->turn(h.thigh[Left], {30, 0, 8});
        q->turn(h.shin[Left], {-40, 0, 0});
      }
      break;
  }
  // The strike sits at 0.5 because the blow lands at the middle of the clip. The ready pose at
  // both ends lets the clip join the standing pose without a jump.
  Keyed k{{{0.0f, ready}, {0.3f, windup}, {0.5f, strike}, {0.68f, follow}, {1.0f, ready}}};
  return k.at(phase);
}

Pose hurtPose(const ModelSpec& m, const Humanoid& h, const BruteStyle& s, float phase) {
  Poser ready = standPose(m, h, s);
  Poser hit = ready;
  hit.turn(h.hips, {8, 0, 0});
  // Only half the hunch is kept, so a bent creature is still thrown upright: a hunch of 20 goes
  // from -20 to 18.
  hit.turn(h.chest, {28 - s.hunch * 0.5f, 14, 8});
  hit.turn(h.head, {28, 0, 0});
  hit.turn(h.upperArm[Right], {-40, 0, -55});
  hit.turn(h.upperArm[Left], {-40, 0, 55});
  hit.turn(h.forearm[Right], {50, 0, 0});
  hit.turn(h.forearm[Left], {50, 0, 0});
  hit.turn(h.thigh[Right], {20, 0, -4});
  hit.turn(h.shin[Right], {-30, 0, 0});
  hit.shift(h.root, {0, 0, 0.08f});
  // Starts halfway into the blow so the flinch shows on the very first frame, peaks at 0.45, then
  // eases back to standing.
  Keyed k{{{0.0f, blend(ready, hit, 0.5f)}, {0.45f, hit}, {1.0f, ready}}};
  return k.at(phase);
}

// Every fall shares the reel and the kneel; only the last pose depends on the style.
Pose diePose(const ModelSpec& m, const Humanoid& h, const BruteStyle& s, float phase) {
  Poser ready = standPose(m, h, s);
  Poser reel = ready, kneel = ready, down = ready;
  reel.turn(h.chest, {24, 0, 8});
  reel.turn(h.head, {25, 0, 0});
  reel.turnBy(h.upperArm[Right], {-35, 0, -40});
  reel.turnBy(h.upperArm[Left], {-35, 0, 40});
  reel.shift(h.root, {0, 0, 0.08f});
  // Knees give.
  kneel.turn(h.thigh[Right], {70, 0, -6});
  kneel.turn(h.shin[Right], {-110, 0, 0});
  kneel.turn(h.thigh[Left], {55, 0, 8});
  kneel.turn(h.shin[Left], {-100, 0, 0});
  // The feet undo the pitch of thigh and shin, 70 - 110 + 40 and 55 - 100 + 45 both being 0, so
  // the soles stay level.
  kneel.turn(h.foot[Right], {40, 0, 0});
  kneel.turn(h.foot[Left], {45, 0, 0});
  kneel.turn(h.chest, {-20, 0, 10});
  kneel.turn(h.head, {-20, 0, 12});
  switch (s.fall) {
    case Fall::Back:
      // On its back, arms flung out along the floor.
      down.turn(h.root, {88, 0, 0});
      // The root lies at the soles, so tipping it swings the whole body out behind. The shift
      // ahead, scaled by hip height, brings it back over the spot where it stood; the forward
      // falls shift the other way.
      down.shift(h.root, {0, 0, -0.5f * h.size.hip / 0.86f});
      down.turn(h.thigh[Right], {25, 0, -10});
      down.turn(h.shin[Right], {-35, 0, 0});
      down.turn(h.thigh[Left], {5, 0, 12});
      down.turn(h.upperArm[Right], {0, 0, -80});
      down.turn(h.upperArm[Left], {-15, 0, 70});
      down.turn(h.forearm[Right], {10, 0, 0});
      down.turn(h.forearm[Left], {25, 0, 0});
      down.turn(h.head, {8, 35, 0});
      break;
    case Fall::Forward:
      // On its face, one arm out along the floor, the other bent under.
      down.turn(h.root, {-88, 0, 0});
      down.shift(h.root, {0, 0, 0.55f * h.size.hip / 0.86f});
      down.turn(h.thigh[Right], {-5, 0, -8});
      down.turn(h.thigh[Left], {10, 0, 10});
      down.turn(h.shin[Left], {-25, 0, 0});
      down.turn(h.upperArm[Right], {0, 0, -85});
      down.turn(h.upperArm[Left], {20, 0, 60});
      down.turn(h.forearm[Left], {-40, 0, 0});
      down.turn(h.head, {-10, -40, 0});
      break;
    case Fall::Heap:
      // Everything folds up where it stood.
      down = kneel;
      down.turn(h.thigh[Right], {95, 0, -25});
      down.turn(h.shin[Right], {-150, 0, 0});
      down.turn(h.thigh[Left], {90, 0, 30});
      down.turn(h.shin[Left], {-150, 0, 0});
      down.turn(h.hips, {-20, 0, 0});
      down.turn(h.chest, {-50, 20, 25});
      down.turn(h.head, {-30, 40, 30});
      down.turn(h.upperArm[Right], {20, 0, -80});
      down.turn(h.upperArm[Left], {10, 0, 85});
      down.turn(h.forearm[Right], {10, 0, 0});
      break;
    case Fall::Sink:
      // A robe slumps to the floor, bent double.
      down.turn(h.root, {-70, 0, 0});
      down.shift(h.root, {0, 0, 0.35f * h.size.hip / 0.86f});
      down.turn(h.chest, {-30, 0, 10});
      down.turn(h.upperArm[Right], {10, 0, -75});
      down.turn(h.upperArm[Left], {20, 0, 70});
      down.turn(h.head, {-30, 0, 20});
      break;
  }
  // The weapon drops in line with the arm, along the floor.
  if (s.weapon >= 0) down.turn(s.weapon, {s.weaponUpright ? 175.0f : 0.0f, 0, 0});
  // A heap never tips over, so it stays kneeling until 0.7 and then folds; the other falls pass
  // through a pose 45 percent of the way down.
  Poser topple = s.fall == Fall::Heap ? kneel : Poser(m, blend(kneel, down, 0.45f));
  // Down is listed twice so the body lies still for the last tenth of the clip.
  Keyed k{{{0.0f, ready}, {0.2f, reel}, {0.45f, kneel}, {0.7f, topple}, {0.9f, down}, {1.0f, down}}};
  return k.at(phase);
}

}  // namespace

Pose brutePose(const ModelSpec& m, const Humanoid& h, const BruteStyle& s, Motion motion, float phase) {
  Pose pose;
  switch (motion) {
    case Motion::Idle: pose = standPose(m, h, s); break;
    case Motion::Walk: pose = walkPose(m, h, s, phase); break;
    case Motion::Attack: pose = attackPose(m, h, s, phase); break;
    case Motion::Hurt: pose = hurtPose(m, h, s, phase); break;
    case Motion::Die: pose = diePose(m, h, s, phase); break;
  }
  // Runs after the body is posed, so it can add to or override what the motion did. Idle ignores
  // the phase, so this is the only source of movement in it.
  if (s.extra) {
    Poser p(m, pose);
    s.extra(p, motion, phase);
    pose = p.pose();
  }
  return pose;
}

}  // namespace modelgen
