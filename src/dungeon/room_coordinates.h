#pragma once

#include <cstdint>

#include "core/grid.h"

// A cell of the floor grid.
struct GridCell {
  int row = 0;
  int column = 0;
  friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A room by its room coordinates: roomX 1 .. 15 west to east, roomZ 1 .. 9 north to south.
struct Room {
  int x = 0;
  int z = 0;
  friend bool operator==(const Room&, const Room&) = default;
};

// A thing standing in a room is stored at the room's north-west corner.
constexpr int32_t roomCornerX(int32_t roomX) { return CellSize * roomX; }
constexpr int32_t roomCornerZ(int32_t roomZ) { return -CellSize * roomZ; }
constexpr int32_t roomXOf(int32_t x) { return x / CellSize; }
constexpr int32_t roomZOf(int32_t z) { return -z / CellSize; }

constexpr bool isInnerRoom(Room room) {
  return room.x >= 1 && room.x <= RoomColumns && room.z >= 1 && room.z <= RoomRows;
}

// The grid cell of a room, and of the wall lines to its east and to its south.
constexpr GridCell roomCell(Room room) { return {2 * room.z, 2 * room.x}; }
constexpr GridCell eastWallLine(Room room) { return {2 * room.z, 2 * room.x + 1}; }
constexpr GridCell southWallLine(Room room) { return {2 * room.z + 1, 2 * room.x}; }

// The room a grid cell belongs to when it is a room square (even row and column).
constexpr Room roomAtCell(GridCell cell) { return {cell.column / 2, cell.row / 2}; }

// The wall line between two rooms side by side or one above the other.
GridCell wallLineBetween(Room a, Room b);

// Where models standing in a room are drawn: 1000 east and 1000 south of its stored
// corner, in render units.
struct RenderPoint {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
RenderPoint roomCentre(int32_t x, int32_t y, int32_t z);

// The neighbouring room a facing leads to: Up 1 is north (roomZ - 1), Right 2 east,
// Down 3 south, Left 4 west. Any other value stays in the room.
Room stepToward(Room room, int32_t facing);
// The facing that leads from a room to a neighbour, or 0 when b is no neighbour of a.
int32_t facingToward(Room a, Room b);
int32_t oppositeFacing(int32_t facing);
