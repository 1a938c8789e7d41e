#pragma once

#include <cstdint>

// The stairs of the current floor and the lift's state: set when a floor is entered
// (down, up, or from a saved game), read by the hero and the lift.
extern int32_t downStairX, downStairZ, hasDownStair;
extern int32_t upStairX, upStairZ, hasUpStair;
extern int32_t descendState;  // 0 idle, 1 descending, 3 arriving from the floor below
extern int32_t liftDepth;
extern int32_t ascending;
extern int32_t climbDepth;
