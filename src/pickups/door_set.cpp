// The floor's door slots: set up from the floor table and the saved door states.
#include "pickups/door_set.h"

#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"

DoorSet doorSet;

void DoorSet::setUpFloor(int32_t floor) {
  for (int slot = 0; slot < DoorSlots; ++slot) {
    facing[slot] = floorLayout.doorFacing[floor][slot];
    state[slot] = doorState[floor][slot];
    x[slot] = 500 * floorLayout.doorX[floor][slot];
    // Table rows count upward while world z runs negative: row 4 becomes -2000.
    z[slot] = -500 * floorLayout.doorZ[floor][slot];
    openSpeed[slot] = 40;
    // The limit must be exceeded, not met: 70 steps of 40 reach 2800, and the 71st opens the door.
    openLimit[slot] = 2800;
    soundAt[slot] = 0;
    progress[slot] = 0;
    unlockTimer[slot] = 0;
  }
}

bool DoorSet::blocks(int32_t slot) const {
  switch (static_cast<DoorState>(state[slot])) {
    case DoorState::Closed:
    case DoorState::Unlocking: return true;
    // At 40 a frame the way clears after 35 steps, halfway through the swing.
    case DoorState::Opening: return progress[slot] < 1400;
    case DoorState::Open: return false;
  }
  return false;
}
