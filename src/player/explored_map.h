#pragma once

#include <cstdint>

// The automap marks a floor's explored entries hold.
enum ExploredMark : int32_t {
  Unseen = 0,
  Visited = 1,
  DownStairsMark = 2,
  UpStairsMark = 3,
  SaveStoneMark = 4,
  CircleMark = 5
};

// The exploredMap entry of world position (x, z) on a floor: one entry per 1250 world
// units, laid out like the floor grid; -1 when the position lies off the grid.
int32_t exploredIndex(int32_t floor, int32_t x, int32_t z);
// Writes a stairs, stone or circle mark over whatever the entry holds.
void markExplored(int32_t floor, int32_t x, int32_t z, int32_t mark);
// Writes Visited into an entry that is still Unseen.
void markVisited(int32_t floor, int32_t x, int32_t z);
// The number of entries of a floor that hold a mark.
int32_t exploredCount(int32_t floor);
