#pragma once

#include <cstdint>

#include "builder.h"

// The design of one floor: lays it out on the builder.
using FloorDesign = void (*)(FloorBuilder&);

// The designs of floors 2 to 50 (floor 1 is fixed), and each one's seed.
FloorDesign designOf(int floor);
uint64_t seedOf(int floor);
