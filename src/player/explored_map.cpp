/*
 * Turns world positions into exploredMap entries, with exploredIndex as the bounds check both
 * writers rely on.
 */
#include "player/explored_map.h"

#include <cstdlib>

#include "core/saved_progress.h"

// Position (2000, -3000) gives 3000 * 0.0008 = 2.4, column 2, and 4000 * 0.0008 = 3.2, row 3.
// Truncation goes toward zero, so x = -1500 still lands in column 0.
int32_t exploredIndex(int32_t floor, int32_t x, int32_t z) {
  const int32_t column = static_cast<int32_t>((x + 1000) * 0.0008);
  const int32_t row = static_cast<int32_t>(std::abs(static_cast<int32_t>(z - 1000)) * 0.0008);
  if (floor < 0 || floor >= FloorCount || row < 0 || row >= MapRows || column < 0 || column >= MapColumns) return -1;
  return floor * FloorCells + row * MapColumns + column;
}

void markExplored(int32_t floor, int32_t x, int32_t z, int32_t mark) {
  if (int32_t i = exploredIndex(floor, x, z); i >= 0) exploredMap[i] = mark;
}

void markVisited(int32_t floor, int32_t x, int32_t z) {
  // Testing for Unseen keeps a stairs, stone or circle mark from being overwritten.
  if (int32_t i = exploredIndex(floor, x, z); i >= 0 && exploredMap[i] == Unseen) exploredMap[i] = Visited;
}

int32_t exploredCount(int32_t floor) {
  if (floor < 0 || floor >= FloorCount) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < FloorCells; ++i) count += exploredMap[floor * FloorCells + i] != 0 ? 1 : 0;
  return count;
}
