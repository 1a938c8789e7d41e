// The state the game is in and the floor it is on.
#include "core/game_state.h"

int32_t gameState = LoadOpening;
int32_t currentFloor = 1;

void resetGameState() {
  gameState = LoadOpening;
  currentFloor = 1;
}
