#pragma once

#include <functional>

#include "humanoid.h"
#include "monster.h"

namespace modelgen {

// How a two-legged monster moves: its gait, how it holds itself, how it strikes and
// how it falls. The strike lands at the middle of the attack clip.
struct BruteStyle {
  Gait gait = WalkGait;
  float hunch = 0.0f;  // chest bent forward, degrees
  float reach = 0.0f;  // arms held out in front while walking, degrees
  float limp = 0.0f;   // 0..1: the right leg drags
  float sway = 0.0f;   // side to side rock of a heavy body, degrees
  enum class Strike { Chop, TwoHandChop, Claw, Sweep, Cast, Slam } strike = Strike::Chop;
  enum class Fall { Back, Forward, Heap, Sink } fall = Fall::Back;
  int weapon = -1;             // joint held in the right hand, hanging along -y when not turned
  float weaponRest = 40.0f;    // its pitch while walking (tip forward and down)
  bool weaponUpright = false;  // a staff held upright: its head is up, above the fist
  int offhand = -1;            // shield or the like on the left forearm
  // Anything else to pose (capes, tails, wings, jaws), after the body.
  std::function<void(Poser&, Motion, float phase)> extra;
};

Pose brutePose(const ModelSpec& m, const Humanoid& h, const BruteStyle& s, Motion motion, float phase);

}  // namespace modelgen
