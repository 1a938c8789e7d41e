/*
 * Turns a music volume in hundredths of a decibel into a linear gain.
 */
#include "sys/audio/decibels.h"

#include <cmath>

namespace sys {

float gainFromHundredthsDb(int32_t volume) {
  if (volume <= SilentVolume) return 0.0f;
  if (volume >= FullVolume) return 1.0f;
  // For example, -2000 gives 10^-1, a gain of 0.1.
  return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

}  // namespace sys
