#pragma once

#include <string>

#include "model_design.h"
#include "posing.h"

namespace modelgen {

// The two-legged rig the hero and most monsters share. Sizes in model units, measured
// from the soles; the creature faces -z, its right side is -x.
struct HumanoidSize {
  float hip = 0.86f;        // hip joints above the soles
  float legSpread = 0.09f;  // hip joints to either side
  float thigh = 0.40f;
  float shin = 0.40f;
  float spine = 0.10f;      // hips to the chest's pivot
  float neck = 0.42f;       // chest pivot to the head's pivot
  float shoulderX = 0.20f;  // shoulder joints to either side of the chest's pivot
  float shoulderY = 0.36f;  // and above it
  float upperArm = 0.27f;
  float forearm = 0.26f;
};

enum Side { Right = 0, Left = 1 };

struct Humanoid {
  HumanoidSize size;
  int root, hips, chest, head;
  int upperArm[2], forearm[2], hand[2];
  int thigh[2], shin[2], foot[2];
  float ankle() const { return size.hip - size.thigh - size.shin; }
  float sideX(Side s) const { return s == Right ? -1.0f : 1.0f; }
};

// Adds the rig's joints to a model (the root takes the model's name).
Humanoid addHumanoid(ModelSpec& m, const HumanoidSize& size);

// Gait of a walk or a run, in degrees and model units.
struct Gait {
  float legSwing = 26.0f;   // thighs forward and back
  float kneeBend = 62.0f;   // most bend of the swinging leg
  float stanceBend = 6.0f;  // bend of the standing leg
  float armSwing = 22.0f;
  float elbowBend = 14.0f;  // forearms held bent by this much
  float lean = 4.0f;        // chest forward
  float twist = 6.0f;       // hips turn with the legs, chest against them
  float armsOut = 6.0f;     // arms held away from the body
};
extern const Gait WalkGait;
extern const Gait RunGait;

// A stride at `phase` (0 to 1): the right foot comes down at 0, the left at 0.5.
void stride(Poser& p, const Humanoid& h, float phase, const Gait& g);
// Arms hanging a little away from the body, elbows soft.
void relaxArms(Poser& p, const Humanoid& h, float out = 7.0f, float elbow = 10.0f);

}  // namespace modelgen

namespace modelgen {

// The rig's proportions all grown or shrunk by k.
HumanoidSize scaled(HumanoidSize s, float k);

}  // namespace modelgen
