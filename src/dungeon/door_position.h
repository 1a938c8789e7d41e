#pragma once

#include <cstdint>
#include <optional>

#include "dungeon/room_coordinates.h"

// Doors stand in the gap cells between rooms. A door facing 1 or 3 stands in the GapZ
// cell south of room (roomX, roomZ), stored at (5 * roomX, 5 * roomZ + 4); a door
// facing 2 or 4 stands in the GapX cell east of the room, stored at
// (5 * roomX + 4, 5 * roomZ). Stored values are in units of 500 world units.
struct DoorPosition {
  Room room;      // the room north of (facing 1, 3) or west of (facing 2, 4) the door
  Room beyond;    // the room on the door's other side
  GridCell cell;  // the gap cell the door stands in
  int32_t x = 0;  // world position of the wall line's north-west corner
  int32_t z = 0;
};

constexpr int32_t doorWorldX(int32_t doorX) { return 500 * doorX; }
constexpr int32_t doorWorldZ(int32_t doorZ) { return -500 * doorZ; }

// Where a door stands, or nothing when the facing is not 1 .. 4 or the stored
// coordinates do not follow the rule for that facing.
std::optional<DoorPosition> doorPosition(int32_t doorX, int32_t doorZ, int32_t facing);

struct DoorCoordinates {
  int32_t doorX = 0;
  int32_t doorZ = 0;
};
// The stored coordinates of a door with the given facing that stands south of
// (facing 1, 3) or east of (facing 2, 4) the room.
DoorCoordinates doorCoordinates(Room room, int32_t facing);
