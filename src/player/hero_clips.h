#pragma once

#include <cstdint>

#include "player/player_types.h"

// One clip of the hero's track, in thousandths of a model time unit.
struct HeroClipTiming {
  int32_t start;
  int32_t end;
  int32_t step;  // per frame
};

inline constexpr HeroClipTiming heroClipTable[HeroClipCount] = {
    {12000, 18000, 100},  // Walk: footsteps at 13000 and 16000
    {22000, 28000, 200},  // Run: footsteps at 24000 and 27000
    {47000, 49000, 150},  // Guard: holds at its end
    {50000, 60000, 300},  // Slash
    {60000, 70000, 250},  // RunSlash
    {70000, 80000, 300},  // WalkSlash
    {30000, 32000, 100},  // Hurt
    {32000, 37000, 30},   // Death: holds at its end
};

constexpr int clipIndex(HeroClip clip) { return static_cast<int>(clip); }

// The standing pose, in model time units.
inline constexpr float StandingPoseTime = 1.0f;
