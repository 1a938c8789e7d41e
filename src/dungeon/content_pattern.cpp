/*
 * Derives a floor's contents from its number alone; floors outside 1 to 50 get no coin, circle or
 * stone, and kind 0.
 */
#include "dungeon/content_pattern.h"

#include "core/grid.h"

bool hasCoin(int floor) { return (floor >= 2 && floor <= 42 && floor % 5 == 2) || floor == 46; }

bool hasCircle(int floor) { return (floor >= 5 && floor <= 45 && floor % 5 == 0) || floor == 49; }

bool hasStone(int floor) { return floor >= 1 && floor <= 49 && floor % 2 == 1; }

int32_t enemyKindFor(int floor, int slot) {
  if (floor == LastFloor) return slot == 0 ? 13 : slot == 1 ? 14 : 0;
  if (floor < 1 || floor > LastFloor) return 0;
  // Floor 7 gives n = 1 and r = 2, so slots 0 and 2 hold kind 2 and the others kind 1.
  const int n = (floor - 1) / 4, r = (floor - 1) % 4;
  if (r == 2) return (slot == 0 || slot == 2) ? n + 1 : n;
  if (r == 3) return slot % 2 == 0 ? n + 1 : n;
  return n;
}
