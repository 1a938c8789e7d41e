#pragma once

#include <cstdint>

// One step of the handler of the current GameState; a value outside the table does nothing.
void runStateStep();

// The handlers, one per GameState.
void loadOpeningStep();
void openingStep();
void titleStep();
void newGameStep();
void descendStep();
void ascendStep();
void enterFloorStep();
void playStep();
void loadEndingStep();
void endingStep();
void quitPromptStep();
void savePromptStep();

// A new game that starts on this floor instead of floor 1 (--floor); 0 for none.
extern int32_t practiceFloor;
