#pragma once

namespace sys {

// A rotation as x, y, z, w with w the scalar part, as the model files store it
// (after the file's w-first order has been read).
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;
};

// Spherical interpolation from a (t = 0) to b (t = 1) along the shorter arc; falls
// back to a straight blend when the two are nearly the same.
Quaternion slerp(const Quaternion& a, const Quaternion& b, float t);

}  // namespace sys
