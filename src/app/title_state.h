#pragma once

#include <cstdint>

// The opening's and the title's counters, set up by LoadOpening.
extern int32_t openingFrame;  // +1 at the start of every opening step
extern int32_t openingShot;   // the opening camera's shot: 0, 1 or 2
extern int32_t titleAlpha;    // fade-in of the title pictures, 0 .. 255
extern int32_t titleOrbit;    // title camera angle, tenths of a degree
extern int32_t titlePhase;    // 0 menu, 1 new game confirmed and turning, 3 turned
extern int32_t titleCursor;   // 0 new game, 1 continue
