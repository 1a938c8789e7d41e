/*
 * Turns world positions into slots of the shared exploredMap, which holds the floors one after
 * another, each row by row. Both writers go through exploredIndex and skip a position that yields
 * -1.
 */
#include "player/explored_map.h"

#include <cstdlib>

#include "app/saved_progress.h"

namespace {
constexpr int32_t Rows = 21;
constexpr int32_t Columns = 33;
}  // namespace

int32_t exploredIndex(int32_t floor, int32_t x, int32_t z) {
  // 0.0008 is 1/1250. Position (2500, -2500) gives 3500 * 0.0008 = 2.8, cut to column 2 and
  // likewise row 2; on floor 1 that is entry 693 + 66 + 2 = 761.
  const int32_t column = static_cast<int32_t>((x + 1000) * 0.0008);
  const int32_t row = static_cast<int32_t>(std::abs(static_cast<int32_t>(z - 1000)) * 0.0008);
  if (floor < 0 || floor >= FloorEntries || row < 0 || row >= Rows || column < 0 || column >= Columns) return -1;
  return floor * Rows * Columns + row * Columns + column;
}

void markExplored(int32_t floor, int32_t x, int32_t z, int32_t mark) {
  if (int32_t i = exploredIndex(floor, x, z); i >= 0) exploredMap[i] = mark;
}

void markVisited(int32_t floor, int32_t x, int32_t z) {
  if (int32_t i = exploredIndex(floor, x, z); i >= 0 && exploredMap[i] == Unseen) exploredMap[i] = Visited;
}

int32_t exploredCount(int32_t floor) {
  if (floor < 0 || floor >= FloorEntries) return 0;
  int32_t count = 0;
  for (int32_t i = 0; i < Rows * Columns; ++i) count += exploredMap[floor * Rows * Columns + i] != 0 ? 1 : 0;
  return count;
}
