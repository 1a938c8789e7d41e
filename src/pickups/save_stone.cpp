// The floor's save stone, from the floor table.
#include "pickups/save_stone.h"

#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"

SaveStone saveStone;

void SaveStone::setUpFloor(int32_t floor) {
  facing = floorLayout.stoneFacing[floor];
  x = roomCornerX(floorLayout.stoneX[floor]);
  z = roomCornerZ(floorLayout.stoneZ[floor]);
}
