#pragma once

#include "humanoid.h"

namespace modelgen {

// The plain body of a two-legged creature on the humanoid rig: which paint goes where
// and how stout each piece is. Creatures add their own heads, clothes and gear.
struct BodyLook {
  int torso = -1, hips = -1, upperArm = -1, forearm = -1, hand = -1, thigh = -1, shin = -1, foot = -1;
  float chestWidth = 0.18f;  // half widths of the chest and waist
  float waistWidth = 0.15f;
  float depth = 0.72f;  // front to back, against the width
  float armThickness = 0.05f;
  float legThickness = 0.07f;
  float handSize = 0.045f;
  float footLength = 0.22f;
  bool bareFeet = false;  // toes instead of a boot
};

void addBody(ModelSpec& m, const Humanoid& h, const BodyLook& look);

}  // namespace modelgen
