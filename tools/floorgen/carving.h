#pragma once

#include <optional>
#include <vector>

#include "plan.h"
#include "random.h"

// Ways of laying out the rooms of one zone. None of them opens a wall into another
// zone; all of them leave the zone's rooms joined to each other.

struct MazeStyle {
  double windiness = 0.85;    // how often the maze carries on from its newest room (long corridors)
  double straightness = 0.4;  // how often a corridor keeps its direction
};

// A maze over the zone's rooms (within the limit, when given); the halls are opened
// first and count as one room each.
void carveMaze(Plan& plan, int zone, Random& random, MazeStyle style, const std::vector<Rect>& halls = {},
               std::optional<Rect> limit = std::nullopt);

// Opens every wall inside the rectangle.
void openHall(Plan& plan, const Rect& rect);

// A hall with a cross of walls at every `spacing`-th post (3 or more): a pillared hall.
void carvePillars(Plan& plan, const Rect& rect, int spacing);

// Opens walls between rooms of the zone whose way round is at least minDetour rooms,
// so that the loops it makes are real second ways.
void addLoops(Plan& plan, int zone, Random& random, int count, int minDetour);

// Opens one wall of a share of the zone's dead ends.
void braid(Plan& plan, int zone, Random& random, double share);

// Concentric corridors around the rectangle, each joined to the next at `links`
// places on alternating sides, so going inward means walking round.
void carveRings(Plan& plan, const Rect& rect, Random& random, int links);

// One corridor winding from the rectangle's edge into its middle.
void carveSpiral(Plan& plan, const Rect& rect, bool clockwise);

// Bands `band` rooms deep across the rectangle (rows, or columns when upright), each
// a maze, joined at alternating ends: a long way back and forth.
void carveSerpent(Plan& plan, const Rect& rect, int band, Random& random, MazeStyle style, bool upright = false);

// A corridor along row (or, upright, column) `spine` with dead-end wings off both
// sides, some of them paired into two-room cells.
void carveComb(Plan& plan, const Rect& rect, int spine, Random& random, bool upright = false);

// Copies the openings of the west half (columns 1 to 7, and toward column 8) onto the
// east half as in a mirror; upright, the north half (rows 1 to 4) onto the south.
void mirror(Plan& plan, bool upright = false);

// Opens `count` walls between two zones, spread apart; returns how many it opened.
int link(Plan& plan, int zoneA, int zoneB, Random& random, int count);
