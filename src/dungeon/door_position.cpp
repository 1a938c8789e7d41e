/*
 * Converts between a door's stored coordinates and the rooms and gap cell around it. doorPosition
 * accepts only coordinates whose remainders by 5 fit the facing, and doorCoordinates goes the
 * other way, returning zeros for a facing outside 1 .. 4.
 */
#include "dungeon/door_position.h"

namespace {
bool acrossZ(int32_t facing) { return facing == 1 || facing == 3; }
bool acrossX(int32_t facing) { return facing == 2 || facing == 4; }
}  // namespace

std::optional<DoorPosition> doorPosition(int32_t doorX, int32_t doorZ, int32_t facing) {
  DoorPosition door;
  if (acrossZ(facing)) {
    // With facing 1, stored (10, 14) passes: the room is (2, 2), the room beyond is (2, 3), and
    // the world position is x = 5000, z = -7000.
    if (doorX % 5 != 0 || doorZ % 5 != 4) return std::nullopt;
    door.room = {doorX / 5, (doorZ - 4) / 5};
    door.beyond = {door.room.x, door.room.z + 1};
    door.cell = southWallLine(door.room);
  } else if (acrossX(facing)) {
    if (doorX % 5 != 4 || doorZ % 5 != 0) return std::nullopt;
    door.room = {(doorX - 4) / 5, doorZ / 5};
    door.beyond = {door.room.x + 1, door.room.z};
    door.cell = eastWallLine(door.room);
  } else {
    return std::nullopt;
  }
  door.x = doorWorldX(doorX);
  door.z = doorWorldZ(doorZ);
  return door;
}

DoorCoordinates doorCoordinates(Room room, int32_t facing) {
  if (acrossZ(facing)) return {5 * room.x, 5 * room.z + 4};
  if (acrossX(facing)) return {5 * room.x + 4, 5 * room.z};
  return {};
}
