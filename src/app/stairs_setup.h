#pragma once

#include <cstdint>

// The stairs of floor f from the floor table, and the lift at rest: what entering a
// floor downwards and continuing a saved game both start from.
void setUpStairs(int32_t floor);
