/*
 * Small inline helpers for vectors, colours and scalars. Blends and colour sums are not limited to
 * a range, so code that needs 0 to 1 applies clamp01 itself.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "sys/math/vector3.h"

namespace modelgen {

using Vec3 = sys::Vector3;

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

// Vec3 is an alias of a sys type, so argument-dependent lookup searches sys; code outside modelgen
// has to bring these operators in by name.
inline Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator*(const Vec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline Vec3 operator*(float s, const Vec3& a) { return a * s; }
inline Vec3 neg(const Vec3& a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 mul(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float length(const Vec3& a) { return std::sqrt(sys::dot(a, a)); }
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * t; }

inline float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline float smoothstep(float e0, float e1, float x) {
  // The edges must differ. Edges 0 and 10 with x = 2.5 give t = 0.25 and a result of 0.15625; with
  // e0 above e1 the ramp falls instead.
  float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}

constexpr float Pi = 3.14159265358979f;
inline float radians(float degrees) { return degrees * Pi / 180.0f; }

// A colour with channels 0 to 1 (the texture's own values, light already in them).
struct Rgb {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
};

inline Rgb operator+(const Rgb& a, const Rgb& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(const Rgb& a, float s) { return {a.r * s, a.g * s, a.b * s}; }
inline Rgb operator*(const Rgb& a, const Rgb& b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
inline Rgb mix(const Rgb& a, const Rgb& b, float t) { return a + (b + a * -1.0f) * t; }
// A colour from 8-bit channels, written 0xRRGGBB.
constexpr Rgb hex(unsigned v) {
  // 0xFF8000 gives red 1, green 128 / 255 (about 0.502) and blue 0; bits above the lowest 24 are
  // ignored.
  return {static_cast<float>((v >> 16) & 255) / 255.0f, static_cast<float>((v >> 8) & 255) / 255.0f,
          static_cast<float>(v & 255) / 255.0f};
}

}  // namespace modelgen
