#pragma once

#include <cstdint>

// The ending: the still camera, the parade's timeline and the two pictures (update),
// the monsters, the sliding picture and the closing picture (draw). It never ends by
// itself; Escape quits the game.
void endingUpdate();
void endingDraw();

// The dog, the last of the parade, comes on at this ending step; from the next one on
// the closing picture rises.
inline constexpr int32_t ClosingFrom = 4700;
