/*
 * Looks up a floor's two staircases and turns their rooms into world units.
 */
#include "dungeon/stairs_placement.h"

#include <cstddef>

#include "dungeon/room_coordinates.h"

StairsPlacement stairsOf(const FloorLayout& layout, int floor) {
  if (floor < 0 || floor >= FloorCount) return {};
  const auto up = static_cast<std::size_t>(floor);
  // Floor 50 reads entry 51 here, so the staircase arrays need one entry more than there are
  // floors.
  const auto down = up + 1;
  return {roomCornerX(layout.stairX[down]), roomCornerZ(layout.stairZ[down]), layout.stairPresent[down],
          roomCornerX(layout.stairX[up]),   roomCornerZ(layout.stairZ[up]),   layout.stairPresent[up]};
}

StairsPlacement stairsOf(int floor) { return stairsOf(floorLayout, floor); }
