#pragma once

#include "dungeon/floor_layout.h"
#include "dungeon/floor_map.h"

// One complete set of floors: the grid and the placement table, as the game ships them
// or as a tool reads them from a floor file.
struct FloorData {
  FloorMap map{};
  FloorLayout layout{};
};
