/*
 * Fills a canvas from a shader by averaging several samples per pixel, and adds soft lights over
 * what is already there.
 */
#include "artlib/paint.h"

#include <cmath>

namespace art {

void shadeAll(Canvas& canvas, const Shader& shader, int samples) {
  // With 4 samples the offsets across a pixel are 0.125, 0.375, 0.625 and 0.875.
  float step = 1.0f / samples;
  float norm = 1.0f / (samples * samples);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      Rgb sum{};
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) sum = sum + shader(x + (sx + 0.5f) * step, y + (sy + 0.5f) * step);
      canvas.set(x, y, sum * norm, 1.0f);
    }
}

void addGlow(Canvas& canvas, float cx, float cy, float radius, Rgb colour, float strength) {
  // At three radii the Gaussian is down to exp(-4.5), about 0.011 of its strength, so the square
  // stops there.
  int r = static_cast<int>(std::ceil(radius * 3));
  for (int y = static_cast<int>(cy) - r; y <= static_cast<int>(cy) + r; ++y)
    for (int x = static_cast<int>(cx) - r; x <= static_cast<int>(cx) + r; ++x) {
      float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
      float k = std::exp(-(dx * dx + dy * dy) / (2 * radius * radius)) * strength;
      if (k > 0.002f) canvas.add(x, y, colour, k);
    }
}

}  // namespace art
