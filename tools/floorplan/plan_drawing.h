#pragma once

#include "canvas.h"
#include "dungeon/floor_data.h"

// Pixels per 500 world units (one wall line); a room is four of them across.
struct PlanScale {
  int unit = 5;
  int width() const { return 84 * unit; }   // the whole grid, 42000 world units
  int height() const { return 54 * unit; }  // 27000 world units
};

// Draws floor entry f as a plan with its top-left corner at (x, y): walls, rooms (tinted
// by the door that opens them, grey when out of reach), doors, stairs and things.
void drawPlan(Canvas& canvas, const FloorData& data, int floor, int x, int y, PlanScale scale);

// The key to the plan's colours and signs, drawn from (x, y); returns its height.
int drawLegend(Canvas& canvas, int x, int y, PlanScale scale);
