#pragma once

#include <cstdint>

#include "core/grid.h"

class Model;
namespace sys {
class Device;
}

// A door's life: closed, its key turning, swinging open, open for good.
enum class DoorState : int32_t { Closed = 0, Unlocking = 1, Opening = 2, Open = 3 };

// The ten door slots of the current floor, as parallel fields per slot.
class DoorSet {
 public:
  virtual ~DoorSet() = default;

  // The floor's doors from the floor table, each in its saved state.
  void setUpFloor(int32_t floor);
  // One frame of every door: the key turning, the door swinging open.
  void update(int32_t floor);
  void draw(sys::Device& device, Model* doorModel) const;

  // Whether the door in `slot` stops whoever walks into it: closed, unlocking, or
  // still opening with less than 1400 of its progress.
  bool blocks(int32_t slot) const;

  int32_t facing[DoorSlots] = {};  // 0 empty; 1, 3 in a z gap; 2, 4 in an x gap
  int32_t state[DoorSlots] = {};   // a DoorState
  int32_t x[DoorSlots] = {};       // world units: the door's stored corner
  int32_t z[DoorSlots] = {};
  int32_t openSpeed[DoorSlots] = {};
  int32_t openLimit[DoorSlots] = {};
  int32_t soundAt[DoorSlots] = {};
  int32_t progress[DoorSlots] = {};
  int32_t unlockTimer[DoorSlots] = {};
};

extern DoorSet doorSet;
