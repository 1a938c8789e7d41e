#pragma once

#include <cstdint>

#include "core/grid.h"

class Model;
namespace sys {
class Device;
}

// A crystal standing and hovering, then struck: sinking, tipping, rolling, fallen.
enum class CrystalState : int32_t { Standing = 0, Sinking = 1, Tipping = 2, Rolling = 3, Fallen = 4 };

// The three crystal slots of the current floor.
class CrystalSet {
 public:
  virtual ~CrystalSet() = default;

  void setUpFloor(int32_t floor);
  // One frame of every used slot: hovering while it stands, then its fall once struck.
  void update(int32_t floor);
  void draw(sys::Device& device, Model* crystalModel) const;

  // The hero's blow reaches crystal `slot`: a standing crystal starts to sink and counts
  // as broken at once; a crystal already struck takes no notice.
  void strike(int32_t slot);
  // Whether every used slot of the floor lies struck down (true on a floor without one).
  bool allFallen() const;

  int32_t present[CrystalSlots] = {};  // 1 the slot is used on this floor, struck or not
  int32_t state[CrystalSlots] = {};    // a CrystalState
  int32_t x[CrystalSlots] = {};        // world units, the room corner
  int32_t z[CrystalSlots] = {};
  int32_t height[CrystalSlots] = {};   // hover height, world units
  int32_t bob[CrystalSlots] = {};      // degrees: the hover and the spin
  int32_t tilt[CrystalSlots] = {};     // pitch while falling, degrees
  int32_t roll[CrystalSlots] = {};     // yaw while falling, degrees
  int32_t opacity[CrystalSlots] = {};  // thousandths
};

extern CrystalSet crystalSet;
