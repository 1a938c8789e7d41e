#pragma once

#include <cstdint>

#include "core/grid.h"

class Model;
namespace sys {
class Device;
}

inline constexpr int KeyAnimationSlots = 3;

// A key shown for a moment: spinning up from where it was picked up, or turning still
// in a door's lock; it fades out over 101 frames.
struct KeyAnimation {
  int32_t active = 0;  // 1 the slot is in use
  int32_t spin = 0;    // 0 spinning (a pick-up), 1 still (a door unlocked)
  int32_t x = 0;       // world units
  int32_t z = 0;
  int32_t angle = 0;  // degrees
  int32_t fade = 0;   // thousandths
};

// The three key slots of the current floor and their short animations.
class KeySet {
 public:
  virtual ~KeySet() = default;

  // The floor's keys that still lie there; every animation slot cleared.
  void setUpFloor(int32_t floor);
  // Picks up every lying key the hero stands on: counted, gone for good, shown spinning.
  void update(int32_t floor);
  // One frame of every animation: the spin and the fade.
  void updateAnimations();
  void draw(sys::Device& device, Model* keyModel) const;
  void drawAnimations(sys::Device& device, Model* keyModel) const;

  // Fills animation `slot` and makes it active.
  void startAnimation(int32_t slot, int32_t x, int32_t z, int32_t spin, int32_t angle, int32_t fade);
  // The first animation slot not in use, or 999.
  int32_t freeAnimation() const;

  int32_t present[KeySlots] = {};  // 1 the key lies on this floor
  int32_t x[KeySlots] = {};        // world units, the room corner
  int32_t z[KeySlots] = {};
  KeyAnimation animations[KeyAnimationSlots];
};

extern KeySet keySet;
