#pragma once

#include <vector>

#include "dungeon/floor_data.h"
#include "dungeon/floor_violation.h"

// The rules a set of floors must keep to be read by the game at all: the fixed outer
// ring, cell codes by the parity of their place, floor entry 0 as a copy of floor 1,
// the chain of staircases, slots filled from 0 with empty slots zero, doors in the gap
// cells their facing calls for, things only in inner rooms and never where they would
// block each other, and what the shipped floors hold (coins, circles, stones, 100
// crystals, the monster kinds). Each broken rule is added to violations. Only floors up
// to throughFloor are looked at (and the game's totals only when that is floor 50), so
// that floors laid out one by one can be checked as they come.
void checkFloorRules(const FloorData& data, std::vector<FloorViolation>& violations, int throughFloor = LastFloor);
