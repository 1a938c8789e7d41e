#pragma once

#include <cstdint>

#include "dungeon/floor_layout.h"

// The two staircases of a floor in world units, as going down, going up and loading a
// saved game all set them: the up stairs are staircase entry f, the down stairs entry
// f + 1. Floor 1 has no up stairs (its position is still where a new game starts) and
// floor 50 no down stairs.
struct StairsPlacement {
  int32_t downStairX = 0;
  int32_t downStairZ = 0;
  int32_t hasDownStair = 0;
  int32_t upStairX = 0;
  int32_t upStairZ = 0;
  int32_t hasUpStair = 0;
  friend bool operator==(const StairsPlacement&, const StairsPlacement&) = default;
};

// The stairs of floor entry 0 .. 50 of a layout; any other floor has none.
StairsPlacement stairsOf(const FloorLayout& layout, int floor);
// The stairs of the game's floor entry 0 .. 50.
StairsPlacement stairsOf(int floor);
