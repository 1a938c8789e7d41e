#pragma once

#include "sys/math/quaternion.h"
#include "sys/math/vector3.h"

namespace sys {

// A 4 x 4 matrix for row vectors (v' = v M), left-handed: translation sits in the
// bottom row, and a product A * B applies A first, then B.
struct Matrix {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Matrix identity() { return Matrix{}; }
  float& operator()(int row, int col) { return m[row][col]; }
  float operator()(int row, int col) const { return m[row][col]; }
};

Matrix operator*(const Matrix& a, const Matrix& b);
bool operator==(const Matrix& a, const Matrix& b);

Matrix scaling(float sx, float sy, float sz);
Matrix translation(float tx, float ty, float tz);
Matrix rotationX(float radians);  // y toward z
Matrix rotationY(float radians);  // z toward x
Matrix rotationQuaternion(const Quaternion& q);
Matrix lookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up);
// Perspective for a left-handed view with depth 0 at the near plane and 1 at the far one.
Matrix perspectiveFovLH(float fovY, float aspect, float zNear, float zFar);

Vector3 transformCoord(const Vector3& v, const Matrix& m);  // with the divide by w

}  // namespace sys
