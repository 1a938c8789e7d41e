/*
 * Converts between rooms, facings, grid cells and render points, with facings numbered clockwise
 * from north.
 */
#include "dungeon/room_coordinates.h"

// Rooms (3, 2) and (4, 2) give row 4, column 7.
GridCell wallLineBetween(Room a, Room b) {
  // The cell halfway between the two room squares.
  return {a.z + b.z, a.x + b.x};
}

RenderPoint roomCentre(int32_t x, int32_t y, int32_t z) {
  return {static_cast<float>(x) * RenderScale + 1.0f, static_cast<float>(y) * RenderScale,
          static_cast<float>(z) * RenderScale - 1.0f};
}

Room stepToward(Room room, int32_t facing) {
  switch (facing) {
    case 1: return {room.x, room.z - 1};
    case 2: return {room.x + 1, room.z};
    case 3: return {room.x, room.z + 1};
    case 4: return {room.x - 1, room.z};
    default: return room;
  }
}

int32_t facingToward(Room a, Room b) {
  for (int32_t facing = 1; facing <= 4; ++facing)
    if (stepToward(a, facing) == b) return facing;
  return 0;
}

int32_t oppositeFacing(int32_t facing) {
  if (facing < 1 || facing > 4) return 0;
  // Half a turn is two numbers on: 1 gives 3, and 4 gives 5 % 4 + 1 = 2.
  return (facing + 1) % 4 + 1;
}
