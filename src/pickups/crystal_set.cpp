// The floor's crystal slots: set up from the floor table and the saved crystal states.
#include "pickups/crystal_set.h"

#include "core/saved_progress.h"
#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"

CrystalSet crystalSet;

void CrystalSet::setUpFloor(int32_t floor) {
  for (int slot = 0; slot < CrystalSlots; ++slot) {
    present[slot] = floorLayout.crystalPresent[floor][slot];
    state[slot] = crystalState[floor][slot];
    x[slot] = roomCornerX(floorLayout.crystalX[floor][slot]);
    z[slot] = roomCornerZ(floorLayout.crystalZ[floor][slot]);
    height[slot] = 300;
    bob[slot] = 0;
    tilt[slot] = 0;
    roll[slot] = 0;
    opacity[slot] = 500;
  }
}
