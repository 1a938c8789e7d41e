#pragma once

#include <cstdint>

// Whether the hero can stand at world position (x, z) on a floor: in one of the 15 x 9
// inner rooms or on his way between two of them through an opening. He always keeps to
// the lines joining the rooms' corners (x or z a whole number of room steps), and a
// wall stops him at the corner before it, so no place inside a wall, off the lines or
// in the outer ring is one he can reach.
bool heroCanStandAt(int32_t floor, int32_t x, int32_t z);
