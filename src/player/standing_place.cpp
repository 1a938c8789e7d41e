// The places the hero can stand at: the room corners and the lines through openings.
#include "player/standing_place.h"

#include "core/grid.h"
#include "dungeon/cell_code.h"
#include "dungeon/floor_map.h"

bool heroCanStandAt(int32_t floor, int32_t x, int32_t z) {
  if (floor < 1 || floor > LastFloor) return false;
  const int32_t depth = -z;
  if (x < CellSize || x > CellSize * RoomColumns || depth < CellSize || depth > CellSize * RoomRows) return false;
  const bool onColumnLine = x % CellSize == 0, onRowLine = depth % CellSize == 0;
  if (!onColumnLine && !onRowLine) return false;
  const int rx = x / CellSize, rz = depth / CellSize;
  if (cellAt(floor, 2 * rz, 2 * rx) != CellCode::Room) return false;
  // Between two rooms: the wall line he is crossing must let him through.
  if (!onColumnLine)
    return !blocksX(cellAt(floor, 2 * rz, 2 * rx + 1)) && cellAt(floor, 2 * rz, 2 * rx + 2) == CellCode::Room;
  if (!onRowLine)
    return !blocksZ(cellAt(floor, 2 * rz + 1, 2 * rx)) && cellAt(floor, 2 * rz + 2, 2 * rx) == CellCode::Room;
  return true;
}
