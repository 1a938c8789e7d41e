#pragma once

#include <cstdint>

// The top-level state of the game; a value outside these does nothing.
enum GameState : int32_t {
  LoadOpening = 0,
  Opening = 1,
  Title = 2,
  NewGame = 3,
  Descend = 4,
  Ascend = 5,
  EnterFloor = 6,
  Play = 7,
  LoadEnding = 8,
  Ending = 9,
  QuitPrompt = 998,
  SavePrompt = 999,
};

extern int32_t gameState;     // a GameState value
extern int32_t currentFloor;  // 1 to 50 in play; 50 is the boss floor

// Back to the start-up values: LoadOpening on floor 1.
void resetGameState();
