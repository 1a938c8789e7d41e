/*
 * Builds and combines the rotations used to place shapes and turn joints, and applies matrices to
 * points and directions. Euler angles become three single-axis quaternions that are chained into
 * one, and a finished quaternion can be turned into its stored form. Points are row vectors, so
 * the last row of a matrix holds the translation.
 */
#include "rotation.h"

#include <cmath>

namespace modelgen {

Quat axisAngle(const Vec3& axis, float radians) {
  Vec3 a = sys::normalize(axis);
  float s = std::sin(radians * 0.5f);
  return {a.x * s, a.y * s, a.z * s, std::cos(radians * 0.5f)};
}

Quat then(const Quat& a, const Quat& b) {
  // Matrices of unit quaternions multiply as the Hamilton product in reverse order.
  return {b.w * a.x + b.x * a.w + b.y * a.z - b.z * a.y, b.w * a.y - b.x * a.z + b.y * a.w + b.z * a.x,
          b.w * a.z + b.x * a.y - b.y * a.x + b.z * a.w, b.w * a.w - b.x * a.x - b.y * a.y - b.z * a.z};
}

// An all-zero quaternion has no length to divide by, so a default-constructed one comes back
// instead.
Quat normalized(const Quat& q) {
  float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  if (n <= 0.0f) return {};
  return {q.x / n, q.y / n, q.z / n, q.w / n};
}

Quat fromEuler(const Euler& e) {
  Quat roll = axisAngle({0, 0, 1}, radians(e.roll));
  Quat pitch = axisAngle({1, 0, 0}, radians(e.pitch));
  Quat yaw = axisAngle({0, 1, 0}, radians(e.yaw));
  // Renormalizing removes the rounding error gathered over the two products.
  return normalized(then(then(roll, pitch), yaw));
}

Euler operator+(const Euler& a, const Euler& b) { return {a.pitch + b.pitch, a.yaw + b.yaw, a.roll + b.roll}; }
Euler operator*(const Euler& a, float s) { return {a.pitch * s, a.yaw * s, a.roll * s}; }
// Blends each angle on its own without wrapping: halfway from yaw 350 to yaw 10 is 180, not 0.
Euler lerp(const Euler& a, const Euler& b, float t) { return a + (b + a * -1.0f) * t; }

FileQuat toFile(const Quat& q) {
  Quat n = normalized(q);
  // Keep w non-negative so that equal rotations are written the same way.
  if (n.w < 0.0f) n = {-n.x, -n.y, -n.z, -n.w};
  return {n.w, -n.x, -n.y, -n.z};
}

Vec3 transformPoint(const Vec3& p, const sys::Matrix& m) {
  return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
          p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
          p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

Vec3 transformDirection(const Vec3& d, const sys::Matrix& m) {
  return {d.x * m.m[0][0] + d.y * m.m[1][0] + d.z * m.m[2][0], d.x * m.m[0][1] + d.y * m.m[1][1] + d.z * m.m[2][1],
          d.x * m.m[0][2] + d.y * m.m[1][2] + d.z * m.m[2][2]};
}

}  // namespace modelgen
