#pragma once

#include <cstdint>

#include "player/player_types.h"

// Whether a thing at (tx, tz) touches the hero at (hx, hz): within 1000 in x and in
// the magnitude of z.
bool inContactBox(int32_t hx, int32_t hz, int32_t tx, int32_t tz);
// Whether a thing at (tx, tz) is within reach of a blow by a hero facing `facing`:
// inside 2000 and in the half-room-wide lane ahead of him.
bool inStrikeBox(int32_t hx, int32_t hz, Facing facing, int32_t tx, int32_t tz);
// The test of either shape.
bool inTestBox(TestShape shape, int32_t hx, int32_t hz, Facing facing, int32_t tx, int32_t tz);
