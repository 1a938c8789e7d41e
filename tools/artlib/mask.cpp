/*
 * Grows, softens and enlarges coverage maps. Each function leaves its input alone and returns a
 * new mask; pixels beyond the border count as 0, and only pad changes the size, so callers pad
 * before they dilate or blur.
 */
#include "artlib/mask.h"

#include <algorithm>
#include <cmath>

namespace art {

Mask dilate(const Mask& in, float radius) {
  Mask out(in.width, in.height);
  int r = static_cast<int>(std::ceil(radius));
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      float best = 0.0f;
      for (int dy = -r; dy <= r; ++dy) {
        for (int dx = -r; dx <= r; ++dx) {
          // The weight fades over one pixel at the rim: for radius 1.5 a neighbour at distance 1
          // counts fully, a diagonal one about 0.59 and one at distance 2 not at all.
          float weight =
              std::clamp(radius + 0.5f - std::hypot(static_cast<float>(dx), static_cast<float>(dy)), 0.0f, 1.0f);
          if (weight > 0.0f) best = std::max(best, in.at(x + dx, y + dy) * weight);
        }
      }
      out.ref(x, y) = best;
    }
  }
  return out;
}

namespace {

// Averages 2r + 1 neighbours along each line with a running sum, so the cost does not depend on r.
// src and dst must be different buffers, since values behind the write position are still read.
void boxPass(const std::vector<float>& src, std::vector<float>& dst, int count, int stride, int lines, int lineStride,
             int r) {
  float norm = 1.0f / static_cast<float>(2 * r + 1);
  for (int line = 0; line < lines; ++line) {
    const size_t base = static_cast<size_t>(line) * lineStride;
    float sum = 0.0f;
    auto get = [&](int i) { return i < 0 || i >= count ? 0.0f : src[base + static_cast<size_t>(i) * stride]; };
    for (int i = -r; i <= r; ++i) sum += get(i);
    for (int i = 0; i < count; ++i) {
      dst[base + static_cast<size_t>(i) * stride] = sum * norm;
      sum += get(i + r + 1) - get(i - r);
    }
  }
}

}  // namespace

Mask blur(const Mask& in, float radius) {
  Mask out = in;
  if (radius <= 0.0f) return out;
  // Three box passes of this width approximate a Gaussian of the given radius.
  int r = std::max(1, static_cast<int>(std::lround(radius * 0.6f)));
  std::vector<float> tmp(out.value.size());
  for (int pass = 0; pass < 3; ++pass) {
    // Rows first into tmp, then columns back, with stride and line stride swapped; each pass
    // therefore ends with its result in out.
    boxPass(out.value, tmp, out.width, 1, out.height, out.width, r);
    boxPass(tmp, out.value, out.height, out.width, out.width, 1, r);
  }
  return out;
}

Mask pad(const Mask& in, int margin) {
  Mask out(in.width + 2 * margin, in.height + 2 * margin);
  for (int y = 0; y < in.height; ++y)
    for (int x = 0; x < in.width; ++x) out.ref(x + margin, y + margin) = in.at(x, y);
  return out;
}

}  // namespace art
