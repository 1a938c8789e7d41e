// The saved progress of a game, and a new game's starting values.
#include "core/saved_progress.h"

#include <algorithm>

#include "dungeon/floor_layout.h"

int32_t keysHeld = 0;
int32_t crystalsBroken = 0;
int32_t coinsCollected = 0;
int32_t bossDefeated = 0;
int32_t crystalState[FloorCount][CrystalSlots] = {};
int32_t doorState[FloorCount][DoorSlots] = {};
int32_t keyPresent[FloorCount][KeySlots] = {};
int32_t coinPresent[FloorCount] = {};
int32_t exploredMap[FloorCount * FloorCells] = {};

// Crystals, doors and the automap start at 0, but keys and coins come from floorLayout, since a 1
// means that the item still lies on its floor. The current floor is not touched; newGameStep sets
// it.
void resetSavedProgress() {
  keysHeld = 0;
  crystalsBroken = 0;
  coinsCollected = 0;
  bossDefeated = 0;
  // The rows of a table lie one after another in memory, so one fill covers them all.
  std::fill_n(&crystalState[0][0], FloorCount * CrystalSlots, 0);
  std::fill_n(&doorState[0][0], FloorCount * DoorSlots, 0);
  std::fill_n(exploredMap, FloorCount * FloorCells, 0);
  for (int f = 0; f < FloorCount; ++f) {
    for (int k = 0; k < KeySlots; ++k) keyPresent[f][k] = floorLayout.keyInitial[f][k];
    coinPresent[f] = floorLayout.coinInitial[f];
  }
}
