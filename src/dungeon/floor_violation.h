#pragma once

#include <optional>
#include <string>

#include "dungeon/room_coordinates.h"

// A broken rule of the floor data: which floor, where, and what is wrong.
struct FloorViolation {
  int floor = 0;  // floor entry 0 .. 50
  std::optional<Room> room;
  std::optional<GridCell> cell;
  std::string rule;
};

// "floor 7, room (3, 4): rule" or "floor 7, row 3, column 5: rule".
std::string describe(const FloorViolation& violation);
