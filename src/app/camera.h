#pragma once

#include <cstdint>

#include "sys/math/vector3.h"

// The view of play and of the opening: behind and above the hero, lower and closer
// while a monster is near, circling a dead hero; the opening's scripted shots.
class Camera {
 public:
  virtual ~Camera() = default;

  void setUpOpening();
  void updatePlay();     // sets the device's view
  void updateOpening();  // sets the device's view

  // The eye and target of the last update, in render units.
  sys::Vector3 eye() const { return eye_; }
  sys::Vector3 target() const { return target_; }

  int32_t backDistance = 10000;
  int32_t eyeHeight = 16000;
  int32_t orbitIndex = 0;
  int32_t openingEyeX = 0, openingEyeY = 0, openingEyeZ = 0;
  int32_t openingTargetX = 0, openingTargetY = 0, openingTargetZ = 0;

 private:
  void setView();
  sys::Vector3 eye_{};
  sys::Vector3 target_{};
};

extern Camera camera;

// Whether any occupied enemy slot stands within 5000 of the hero (x, and z by magnitude).
bool enemyNearHero();
