/*
 * Paints into two parallel arrays, colour and coverage, and quantises them at the end. Painting
 * calls skip positions outside the canvas, so shapes may hang over its edge. Colours stay
 * unclamped floats until toBytes, so light added past 1 survives later darkening.
 */
#include "artlib/canvas.h"

#include <cmath>

namespace art {

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      colour_(static_cast<size_t>(width) * height, background),
      coverage_(static_cast<size_t>(width) * height, 0.0f) {}

void Canvas::set(int x, int y, Rgb c, float coverage) {
  if (!contains(x, y)) return;
  colour_[index(x, y)] = c;
  coverage_[index(x, y)] = coverage;
}

// Coverage closes part of the gap to 1: two coats at 0.5 give 0.5, then 0.75.
void Canvas::blend(int x, int y, Rgb c, float a) {
  if (!contains(x, y) || a <= 0.0f) return;
  a = std::min(a, 1.0f);
  size_t i = index(x, y);
  colour_[i] = mix(colour_[i], c, a);
  coverage_[i] = coverage_[i] + a * (1.0f - coverage_[i]);
}

// Only coverage caps the strength at 1; an a of 2 adds the light twice.
void Canvas::add(int x, int y, Rgb c, float a) {
  if (!contains(x, y) || a <= 0.0f) return;
  size_t i = index(x, y);
  colour_[i] = colour_[i] + c * a;
  coverage_[i] = coverage_[i] + std::min(a, 1.0f) * (1.0f - coverage_[i]);
}

void Canvas::multiply(int x, int y, float k) {
  if (!contains(x, y)) return;
  colour_[index(x, y)] = colour_[index(x, y)] * k;
}

void Canvas::composite(const Canvas& other, int dx, int dy) {
  for (int y = 0; y < other.height(); ++y)
    for (int x = 0; x < other.width(); ++x) blend(x + dx, y + dy, other.colour(x, y), other.coverage(x, y));
}

// Clamping comes before the cast, so overbright channels end at 255 instead of wrapping.
std::array<uint8_t, 3> toBytes(Rgb c) {
  auto channel = [](float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); };
  return {channel(c.r), channel(c.g), channel(c.b)};
}

Pixels Canvas::toPixels(bool keyed) const {
  Pixels out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      size_t i = index(x, y);
      // Exactly half covered still counts as artwork.
      if (keyed && coverage_[i] < 0.5f) {
        out.set(x, y, KeyColour);
        continue;
      }
      std::array<uint8_t, 3> c = toBytes(colour_[i]);
      if (c == KeyColour) c[0] = 254;
      out.set(x, y, c);
    }
  }
  return out;
}

}  // namespace art
