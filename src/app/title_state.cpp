/*
 * Gives the opening and title counters their starting values; titleOrbit begins at 820, which is
 * 82.0 degrees.
 */
#include "app/title_state.h"

int32_t openingFrame = 0;
int32_t openingShot = 0;
int32_t titleAlpha = 0;
int32_t titleOrbit = 820;
int32_t titlePhase = 0;
int32_t titleCursor = 0;
