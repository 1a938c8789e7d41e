// Walking the room grid: the wall check, the steering round corners into openings,
// and the step itself.
#include <cstdlib>

#include "core/grid.h"
#include "dungeon/cell_code.h"
#include "dungeon/floor_map.h"
#include "player/player.h"

namespace {

// Cells sit on a doubled grid: rooms at even rows and columns, the wall or opening between two
// rooms at the odd index between them.
bool blocksAlongX(int32_t floor, int row, int column) { return blocksX(cellAt(floor, row, column)); }
bool blocksAlongZ(int32_t floor, int row, int column) { return blocksZ(cellAt(floor, row, column)); }

}  // namespace

// Answers how much of the step to cut, so 0 is a free step and stepSpeed no step at all. Off the
// line of travel the whole step is cut, which is what sends movementStep on to cornerAssist.
int32_t Player::wallCheck(Facing direction, int32_t floor) const {
  const int32_t rx = std::abs(posX) / CellSize;
  const int32_t rz = std::abs(posZ) / CellSize;
  switch (direction) {
    case Facing::Right: {
      if (std::abs(posZ) % CellSize != 0) return stepSpeed;
      const int32_t x = posX + stepSpeed, rxNext = x / CellSize;
      // The overshoot past the last room corner is cut. From 10 short of a corner with a step of
      // 40, x lands 30 beyond it; if the wall there blocks, 30 is cut and the hero stops exactly
      // on the corner.
      return blocksAlongX(floor, 2 * rz, 2 * rxNext + 1) ? x - CellSize * rxNext : 0;
    }
    case Facing::Left: {
      if (std::abs(posZ) % CellSize != 0) return stepSpeed;
      const int32_t x = posX - stepSpeed, rxNext = x / CellSize;
      return blocksAlongX(floor, 2 * rz, 2 * rxNext + 1) ? CellSize * (rxNext + 1) - x : 0;
    }
    case Facing::Down: {
      if (std::abs(posX) % CellSize != 0) return stepSpeed;
      // posZ is negative inside the grid, so going down lowers posZ but raises its absolute value
      // and the row.
      const int32_t z = std::abs(posZ - stepSpeed), rzNext = z / CellSize;
      return blocksAlongZ(floor, 2 * rzNext + 1, 2 * rx) ? z - CellSize * rzNext : 0;
    }
    case Facing::Up: {
      if (std::abs(posX) % CellSize != 0) return stepSpeed;
      const int32_t z = std::abs(posZ + stepSpeed), rzNext = z / CellSize;
      return blocksAlongZ(floor, 2 * rzNext + 1, 2 * rx) ? CellSize * (rzNext + 1) - z : 0;
    }
    default: return stepSpeed;
  }
}

// steered is set only when the side opening exists; otherwise it keeps the caller's value and the
// full cut leaves the hero in place.
int32_t Player::cornerAssist(Facing direction, int32_t floor, Facing& steered) const {
  const int32_t rx = std::abs(posX) / CellSize;
  const int32_t rz = std::abs(posZ) / CellSize;
  // Moving along x: slide up or down onto the nearer row line with an opening ahead.
  if (direction == Facing::Right || direction == Facing::Left) {
    const int column = direction == Facing::Right ? 2 * rx + 1 : 2 * rx - 1;
    const int32_t r = std::abs(posZ) - CellSize * rz;
    if (r < 1200) {
      if (cellAt(floor, 2 * rz, column) != CellCode::GapX) return stepSpeed;
      steered = Facing::Up;
      // Cuts the slide at the row line: 30 past the line with a step of 40 would end 10 beyond it,
      // so 10 is cut and 30 walked.
      const int32_t past = CellSize * rz - std::abs(posZ + stepSpeed);
      return past > 0 ? past : 0;
    }
    if (cellAt(floor, 2 * rz + 2, column) != CellCode::GapX) return stepSpeed;
    steered = Facing::Down;
    const int32_t past = std::abs(posZ - stepSpeed) - CellSize * (rz + 1);
    return past > 0 ? past : 0;
  }
  // Moving along z: slide left or right onto the nearer column line with an opening ahead.
  if (direction == Facing::Up || direction == Facing::Down) {
    const int row = direction == Facing::Up ? 2 * rz - 1 : 2 * rz + 1;
    const int32_t r = posX - CellSize * rx;
    if (r < 1200) {
      if (cellAt(floor, row, 2 * rx) != CellCode::GapZ) return stepSpeed;
      steered = Facing::Left;
      const int32_t past = CellSize * rx - (posX - stepSpeed);
      return past > 0 ? past : 0;
    }
    if (cellAt(floor, row, 2 * rx + 2) != CellCode::GapZ) return stepSpeed;
    steered = Facing::Right;
    const int32_t past = posX + stepSpeed - CellSize * (rx + 1);
    return past > 0 ? past : 0;
  }
  return stepSpeed;
}

void Player::moveBy(Facing direction, int32_t distance) {
  switch (direction) {
    case Facing::Up: posZ += distance; break;
    case Facing::Right: posX += distance; break;
    case Facing::Down: posZ -= distance; break;
    case Facing::Left: posX -= distance; break;
    default: break;
  }
}
