#pragma once

#include <cstddef>
#include <vector>

namespace art {

// A coverage map 0 to 1 (lettering, glows, shadows).
struct Mask {
  int width = 0;
  int height = 0;
  std::vector<float> value;

  Mask() = default;
  Mask(int w, int h) : width(w), height(h), value(static_cast<size_t>(w) * h, 0.0f) {}
  float at(int x, int y) const {
    return x < 0 || y < 0 || x >= width || y >= height ? 0.0f : value[static_cast<size_t>(y) * width + x];
  }
  float& ref(int x, int y) { return value[static_cast<size_t>(y) * width + x]; }
};

// Grey dilation by a disc: every pixel takes the largest value within radius,
// with a soft rim for fractional radii.
Mask dilate(const Mask& in, float radius);
// An approximate Gaussian blur (three box passes each way).
Mask blur(const Mask& in, float radius);
// The mask grown by margin pixels on every side, content moved accordingly.
Mask pad(const Mask& in, int margin);

}  // namespace art
