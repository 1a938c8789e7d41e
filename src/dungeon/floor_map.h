#pragma once

#include <array>
#include <cstddef>

#include "core/grid.h"
#include "dungeon/cell_code.h"

// The static grid of every floor entry, stored floor by floor, row by row, west to
// east: floor f, row r, column c is element f * 693 + r * 33 + c.
using FloorMap = std::array<CellCode, FloorCount * FloorCells>;

constexpr int mapIndex(int floor, int row, int column) { return floor * FloorCells + row * MapColumns + column; }

constexpr bool onMap(int floor, int row, int column) {
  return floor >= 0 && floor < FloorCount && row >= 0 && row < MapRows && column >= 0 && column < MapColumns;
}

// The cell of the given map; a position off the grid reads as an outer-ring square,
// so a lookup can never leave the table.
inline CellCode cellAt(const FloorMap& map, int floor, int row, int column) {
  if (!onMap(floor, row, column)) return CellCode::OuterRoom;
  return map[static_cast<std::size_t>(mapIndex(floor, row, column))];
}

// The game's floors, compiled in from data/floors.txt.
extern const FloorMap floorMap;

// The cell of the game's floor entry 0 .. 50, row 0 .. 20, column 0 .. 32.
CellCode cellAt(int floor, int row, int column);
