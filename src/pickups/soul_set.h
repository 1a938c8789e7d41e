#pragma once

#include <cstdint>

namespace sys {
class Device;
}

// A soul released by a fallen monster: floating about, fading away, or free.
enum class SoulState : int32_t { Free = 0, Floating = 1, Fading = 2 };

inline constexpr int SoulCount = 30;

// The thirty soul slots of the current floor, as parallel fields per slot.
class SoulSet {
 public:
  virtual ~SoulSet() = default;

  // Every soul gone (every field but the heading 0).
  void setUpFloor();
  // The first free slot, or 999.
  int32_t freeSlot() const;
  // A soul leaves the body of the monster that stood at (enemyX, enemyZ): it floats
  // from beside it in a random direction at a random speed.
  void release(int32_t slot, int32_t enemyX, int32_t enemyZ, int32_t sizeX, int32_t sizeY, int32_t sizeZ, int32_t red,
               int32_t green, int32_t blue, int32_t life);
  // One frame of every soul: drifting, or homing on the guarding hero and absorbed.
  void update(int32_t floor);
  void draw(sys::Device& device) const;

  int32_t heading[SoulCount] = {};  // degrees toward the hero while homing
  int32_t blue[SoulCount] = {};
  int32_t green[SoulCount] = {};
  int32_t red[SoulCount] = {};
  int32_t life[SoulCount] = {};       // alpha; runs down while fading
  int32_t speed[SoulCount] = {};      // world units per frame
  int32_t homeSteps[SoulCount] = {};  // frames spent homing, added to the speed
  int32_t bob[SoulCount] = {};        // degrees: the hover height
  int32_t drift[SoulCount] = {};      // degrees: the direction of free drift
  int32_t sizeZ[SoulCount] = {};      // thousandths of a render unit
  int32_t sizeY[SoulCount] = {};
  int32_t sizeX[SoulCount] = {};
  int32_t z[SoulCount] = {};  // world units
  int32_t y[SoulCount] = {};
  int32_t x[SoulCount] = {};
  int32_t state[SoulCount] = {};  // a SoulState
};

extern SoulSet soulSet;
