/*
 * Reads the game's own map; positions off the grid give OuterRoom.
 */
#include "dungeon/floor_map.h"

CellCode cellAt(int floor, int row, int column) { return cellAt(floorMap, floor, row, column); }
