#pragma once

#include <cstdint>
#include <string>

#include "sys/gfx/image.h"

namespace modelgen {

// Writes a short label (capital letters, digits, '.', '-', ' ') into an image with a
// 3 x 5 pixel font scaled by `scale`.
void drawLabel(sys::Image& image, int x, int y, const std::string& text, uint32_t rgb, int scale = 2);

}  // namespace modelgen
