#pragma once

#include <cstdint>

// A game controller's Start and Back buttons, as the keys they stand for in the current
// GameState: Start opens the quit prompt in play (Escape), skips the opening and confirms
// on the title (Space) and leaves the ending (Escape); Back shows or hides the map in play
// (A) and leaves the opening, title and ending (Escape). Any other key is itself; 0 where
// the button does nothing.
uint32_t keyForPadButton(uint32_t key, int32_t state);
