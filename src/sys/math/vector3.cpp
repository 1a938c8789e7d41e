/*
 * Supplies the vector arithmetic that lookAtLH uses to build its axes.
 */
#include "sys/math/vector3.h"

#include <cmath>

namespace sys {

Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

float dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Order matters: x cross y gives z, and swapping the arguments negates the result.
Vector3 cross(const Vector3& a, const Vector3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 normalize(const Vector3& v) {
  float length = std::sqrt(dot(v, v));
  // Avoids dividing by zero, which would yield NaN components.
  if (length == 0.0f) return v;
  return {v.x / length, v.y / length, v.z / length};
}

}  // namespace sys
