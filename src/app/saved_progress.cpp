/*
 * Defines the progress tables, zero at start-up; newGameStep later fills keyPresent and
 * coinPresent from floorLayout.
 */
#include "app/saved_progress.h"

int32_t keysHeld = 0;
int32_t crystalsBroken = 0;
int32_t coinsCollected = 0;
int32_t bossDefeated = 0;
int32_t crystalState[FloorEntries][3] = {};
int32_t doorState[FloorEntries][10] = {};
int32_t keyPresent[FloorEntries][3] = {};
int32_t coinPresent[FloorEntries] = {};
int32_t exploredMap[FloorEntries * 21 * 33] = {};
