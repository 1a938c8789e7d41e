#pragma once

#include <cstdint>

namespace sys {

// Music volume in hundredths of a decibel: 0 is full volume, -9600 silence.
constexpr int32_t SilentVolume = -9600;
constexpr int32_t FullVolume = 0;

// The amplitude factor of a volume: 10^(volume / 2000), 1 at 0, exactly 0 at -9600
// and below; volumes above 0 play at full volume.
float gainFromHundredthsDb(int32_t volume);

}  // namespace sys
