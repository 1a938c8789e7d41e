// Walls and doors in a monster's way (and a fireball's): the wall clip of a step, the
// slide onto a row or column line through an open gap, the doors that still block.
#include <cstdlib>

#include "dungeon/cell_code.h"
#include "dungeon/floor_map.h"
#include "enemies/enemy_manager.h"
#include "pickups/door_set.h"

// Works out how much of a step the walls take away, and finds the sideways slide that lines a
// monster up with an open gap. A clip of 0 is a free step, a clip of v a step wholly lost. Moving
// along x works only exactly on a row line, and along z only exactly on a column line, so
// slideClip trims its step to land on the line. Map indices alternate between rooms (even) and the
// walls between them (odd), and z counts by magnitude. Doors are tested separately, by position.
int32_t wallClipAt(Facing toward, int32_t v, int32_t x, int32_t z, int32_t floor) {
  const int32_t az = std::abs(z);
  switch (toward) {
    case Facing::Right:
    case Facing::Left: {
      if (az % CellSize != 0) return v;  // off its row: no move along x
      const int32_t b = toward == Facing::Right ? x + v : x - v;
      if (b % CellSize == 0) return 0;
      if (!blocksX(cellAt(floor, 2 * (az / CellSize), 2 * (b / CellSize) + 1))) return 0;
      // With a CellSize of 2500, x 2490 and v 30, b is 2520 and the clip 20, so the mover stops on
      // 2500.
      return toward == Facing::Right ? b % CellSize : CellSize - b % CellSize;
    }
    case Facing::Down:
    case Facing::Up: {
      if (x % CellSize != 0) return v;  // off its column: no move along z
      const int32_t b = std::abs(toward == Facing::Down ? z - v : z + v);
      if (b % CellSize == 0) return 0;
      if (!blocksZ(cellAt(floor, 2 * (b / CellSize) + 1, 2 * (x / CellSize)))) return 0;
      return toward == Facing::Down ? b % CellSize : CellSize - b % CellSize;
    }
    default: return v;
  }
}

int32_t EnemyManager::wallClip(Facing toward, int32_t floor, int i) const {
  return wallClipAt(toward, stepSpeed[i], posX[i], posZ[i], floor);
}

int32_t EnemyManager::slideClip(Facing toward, int32_t floor, int i, Facing& slide) const {
  const int32_t v = stepSpeed[i], x = posX[i], az = std::abs(posZ[i]);
  slide = Facing::None;
  if (toward == Facing::Right || toward == Facing::Left) {
    const int32_t line = az / CellSize * CellSize;
    const int32_t o = az - line;
    const int row = 2 * (az / CellSize);
    const int column = 2 * (x / CellSize) + (toward == Facing::Right ? 1 : -1);
    if (o < 500 && cellAt(floor, row, column) == CellCode::GapX) {
      slide = Facing::Up;
      const int32_t after = std::abs(posZ[i] + v);
      // With a CellSize of 2500, z -2520 and v 30, line is 2500 and after is 2490; the clip of 10
      // leaves a step of 20 that ends on the line.
      return line <= after ? 0 : std::abs(line - after);
    }
    // Otherwise the next row line is tried, two map rows on because a wall row lies between.
    if (std::abs(o - CellSize) < 500 && cellAt(floor, row + 2, column) == CellCode::GapX) {
      slide = Facing::Down;
      const int32_t after = std::abs(posZ[i] - v);
      return line + CellSize >= after ? 0 : std::abs(line - after + CellSize);
    }
    return v;
  }
  if (toward == Facing::Down || toward == Facing::Up) {
    const int32_t line = x / CellSize * CellSize;
    const int32_t o = x - line;
    const int row = 2 * (az / CellSize) + (toward == Facing::Down ? 1 : -1);
    const int column = 2 * (x / CellSize);
    if (o < 500 && cellAt(floor, row, column) == CellCode::GapZ) {
      slide = Facing::Left;
      return line <= x - v ? 0 : std::abs(v - x + line);
    }
    if (std::abs(o - CellSize) < 500 && cellAt(floor, row, column + 2) == CellCode::GapZ) {
      slide = Facing::Right;
      return line + CellSize >= x + v ? 0 : std::abs(line + CellSize - x - v);
    }
    return v;
  }
  return v;
}

bool doorInTheWay(int32_t x, int32_t z) {
  const int32_t ex = x, ez = std::abs(z);
  for (int slot = 0; slot < DoorSlots; ++slot) {
    const int32_t doorFacing = doorSet.facing[slot];
    if (doorFacing == 0) continue;
    const int32_t dx = doorSet.x[slot], dz = std::abs(doorSet.z[slot]);
    bool near = false;
    // The box depends on the door's facing and is lopsided: for a Right door and x 1000, dx may
    // lie from 950 to 2550.
    switch (static_cast<Facing>(doorFacing)) {
      case Facing::Right:
      case Facing::Left: near = ex - 50 <= dx && dx <= ex + 1550 && ez - 1550 <= dz && dz <= ez + 1550; break;
      case Facing::Up: near = ex - 1550 <= dx && dx <= ex + 1550 && ez - 50 <= dz && dz <= ez + 1550; break;
      case Facing::Down: near = ex - 1880 <= dx && dx <= ex + 1880 && ez - 380 <= dz && dz <= ez + 1880; break;
      default: break;
    }
    // A near door that does not block lets the search go on to the remaining slots.
    if (near && doorSet.blocks(slot)) return true;
  }
  return false;
}
