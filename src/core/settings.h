#pragma once

#include <cstdint>

// The three display choices of the settings dialog, each the index of the chosen
// item: 0 the first ("high") item, 1 the second.
struct Settings {
  int32_t filterSetting = 0;      // 0 linear texture filtering, 1 point
  int32_t resolutionSetting = 0;  // 0 1024 x 768, 1 800 x 600
  int32_t shadingSetting = 0;     // 0 Gouraud shading, 1 flat
};

extern Settings settings;
