/*
 * Defines the two state variables; gameMain sets gameState again before the loop.
 */
#include "app/game_state.h"

int32_t gameState = LoadOpening;
int32_t currentFloor = 1;
