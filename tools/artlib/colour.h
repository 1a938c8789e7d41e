/*
 * Provides colour arithmetic and the interpolation helpers painting code builds on. Nothing here
 * clamps a colour, so results may leave 0 to 1 until they are quantised.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace art {

// A linear working colour, channels nominally 0 to 1.
struct Rgb {
  float r = 0, g = 0, b = 0;

  friend Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
  friend Rgb operator-(Rgb a, Rgb b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
  friend Rgb operator*(Rgb a, float k) { return {a.r * k, a.g * k, a.b * k}; }
  friend Rgb operator*(float k, Rgb a) { return a * k; }
  friend Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
};

// A colour from 8-bit channels.
constexpr Rgb rgb8(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

inline Rgb mix(Rgb a, Rgb b, float t) { return a + (b - a) * t; }

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// The edges must differ. Given in descending order they yield a falling curve. With edges 0 and 1,
// an x of 0.25 gives 0.0625 * 2.5 = 0.156.
inline float smoothstep(float edge0, float edge1, float x) {
  float t = clamp01((x - edge0) / (edge1 - edge0));
  return t * t * (3.0f - 2.0f * t);
}

inline float luminance(Rgb c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

// Blends along a list of colour stops at positions 0 to 1 (stops sorted by position).
struct ColourStop {
  float at;
  Rgb colour;
};
// Positions outside the stops take the nearest end colour. Two stops at one position make a hard
// step: the earlier colour at that position, the later one just past it.
template <size_t N>
Rgb ramp(const ColourStop (&stops)[N], float t) {
  if (t <= stops[0].at) return stops[0].colour;
  for (size_t i = 1; i < N; ++i) {
    if (t <= stops[i].at) {
      float span = stops[i].at - stops[i - 1].at;
      return mix(stops[i - 1].colour, stops[i].colour, span > 0 ? (t - stops[i - 1].at) / span : 1.0f);
    }
  }
  return stops[N - 1].colour;
}

}  // namespace art
