#pragma once

#include <cstdint>

// The progress of a game, indexed by floor entry 0 .. 50, all of it saved.
constexpr int FloorEntries = 51;

extern int32_t keysHeld;
extern int32_t crystalsBroken;
extern int32_t coinsCollected;
extern int32_t bossDefeated;
extern int32_t crystalState[FloorEntries][3];  // 0 standing .. 4 struck down
extern int32_t doorState[FloorEntries][10];
extern int32_t keyPresent[FloorEntries][3];  // 1 the key still lies there
extern int32_t coinPresent[FloorEntries];    // 1 the floor's coin is still there
extern int32_t exploredMap[FloorEntries * 21 * 33];  // automap marks 0 .. 5
