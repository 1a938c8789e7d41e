#pragma once

#include <vector>

#include "dungeon/floor_data.h"
#include "dungeon/floor_playthrough.h"
#include "dungeon/floor_violation.h"

// Everything the floor checker finds: the broken rules, and how each floor plays.
struct FloorCheck {
  std::vector<FloorViolation> violations;
  std::vector<FloorProgress> floors;  // floors 1 .. 50
  bool passed() const { return violations.empty(); }
};

// Checks the rules of the floor data and proves the game can be played through, for
// the floors up to throughFloor (all of them, and the game's totals, by default).
FloorCheck checkFloors(const FloorData& data, int throughFloor = LastFloor);
