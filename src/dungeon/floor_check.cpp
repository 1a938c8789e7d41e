/*
 * Collects rule and playthrough violations in one list, then calls a floor playable when no
 * violation carries its number; that marking must therefore follow both checks.
 */
#include "dungeon/floor_check.h"

#include <algorithm>

#include "dungeon/floor_rules.h"

FloorCheck checkFloors(const FloorData& data, int throughFloor) {
  FloorCheck check;
  checkFloorRules(data, check.violations, throughFloor);
  check.floors = checkPlaythrough(data, check.violations, throughFloor);
  for (auto& floor : check.floors)
    floor.playable = std::none_of(check.violations.begin(), check.violations.end(),
                                  [&](const FloorViolation& v) { return v.floor == floor.floor; });
  return check;
}
