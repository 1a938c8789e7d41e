#pragma once

#include <cstdint>
#include <cstdlib>

#include "player/player.h"

// The floor's things are drawn only in the window around the hero: less than 10000
// east or west of him, and in the magnitude of z from `behind` short of him to 7000
// past him (bounds excluded). Doors and the stone use 10500, the rest 9500.
inline bool inViewWindow(int32_t x, int32_t z, int32_t behind) {
  const int32_t hz = std::abs(player.posZ);
  const int32_t tz = std::abs(z);
  return std::abs(x - player.posX) < 10000 && hz - behind < tz && tz < hz + 7000;
}

inline constexpr int32_t DoorWindow = 10500;
inline constexpr int32_t StoneWindow = 10500;
inline constexpr int32_t ThingWindow = 9500;  // keys, crystals, the circle, the souls
