#pragma once

namespace sys {

// A point or direction in render units.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

Vector3 operator-(const Vector3& a, const Vector3& b);
float dot(const Vector3& a, const Vector3& b);
Vector3 cross(const Vector3& a, const Vector3& b);
Vector3 normalize(const Vector3& v);  // the zero vector stays zero

}  // namespace sys
