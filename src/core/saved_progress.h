#pragma once

#include <cstdint>

#include "core/grid.h"

// The progress of a game, indexed by floor entry 0 .. 50, all of it saved.
extern int32_t keysHeld;
extern int32_t crystalsBroken;
extern int32_t coinsCollected;
extern int32_t bossDefeated;
extern int32_t crystalState[FloorCount][CrystalSlots];  // 0 standing .. 4 struck down
extern int32_t doorState[FloorCount][DoorSlots];        // 0 closed, 3 open
extern int32_t keyPresent[FloorCount][KeySlots];        // 1 the key still lies there
extern int32_t coinPresent[FloorCount];                 // 1 the floor's coin is still there
extern int32_t exploredMap[FloorCount * FloorCells];    // automap marks 0 .. 5

// A new game's progress: nothing held, struck, opened or explored; every key and coin
// back where the floors lay them.
void resetSavedProgress();
