/*
 * Scales a size to fit a window in integer arithmetic, with fractions dropped.
 */
#include "sys/gfx/letterbox.h"

#include <cstdint>

namespace sys {

PixelRect letterbox(int width, int height, int windowWidth, int windowHeight) {
  if (width <= 0 || height <= 0 || windowWidth <= 0 || windowHeight <= 0) return {};
  PixelRect r;
  // Compare windowWidth / width against windowHeight / height in whole numbers.
  if (int64_t{windowWidth} * height <= int64_t{windowHeight} * width) {
    r.width = windowWidth;
    r.height = static_cast<int>(int64_t{windowWidth} * height / width);
  } else {
    // For 640 x 480 in 1920 x 1080, 921600 exceeds 691200, so the height limits: 1080 high, 1440
    // wide, x 240.
    r.height = windowHeight;
    r.width = static_cast<int>(int64_t{windowHeight} * width / height);
  }
  r.x = (windowWidth - r.width) / 2;
  r.y = (windowHeight - r.height) / 2;
  return r;
}

}  // namespace sys
