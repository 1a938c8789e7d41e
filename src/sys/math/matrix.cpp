/*
 * Builds, multiplies and applies the matrices for row vectors. Each builder starts from the
 * identity that a default Matrix holds and writes only the cells that differ, so they all rely on
 * that default. The results are chained with the product, and a point goes through the finished
 * matrix last.
 */
#include "sys/math/matrix.h"

#include <cmath>

namespace sys {

Matrix operator*(const Matrix& a, const Matrix& b) {
  Matrix r;
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      r.m[i][j] = a.m[i][0] * b.m[0][j] + a.m[i][1] * b.m[1][j] + a.m[i][2] * b.m[2][j] + a.m[i][3] * b.m[3][j];
    }
  }
  return r;
}

// Exact comparison of floats: two matrices that differ by rounding alone are unequal, and a NaN
// cell makes a matrix unequal even to itself.
bool operator==(const Matrix& a, const Matrix& b) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j)
      if (a.m[i][j] != b.m[i][j]) return false;
  return true;
}

Matrix scaling(float sx, float sy, float sz) {
  Matrix r;
  r.m[0][0] = sx;
  r.m[1][1] = sy;
  r.m[2][2] = sz;
  return r;
}

Matrix translation(float tx, float ty, float tz) {
  Matrix r;
  r.m[3][0] = tx;
  r.m[3][1] = ty;
  r.m[3][2] = tz;
  return r;
}

Matrix rotationX(float radians) {
  Matrix r;
  float c = std::cos(radians);
  float s = std::sin(radians);
  r.m[1][1] = c;
  r.m[1][2] = s;
  r.m[2][1] = -s;
  r.m[2][2] = c;
  return r;
}

Matrix rotationY(float radians) {
  Matrix r;
  float c = std::cos(radians);
  float s = std::sin(radians);
  r.m[0][0] = c;
  r.m[0][2] = -s;
  r.m[2][0] = s;
  r.m[2][2] = c;
  return r;
}

// Needs a unit quaternion; another length brings in scale and skew. A quarter turn about x has x =
// w = 0.7071, so xx = wx = 0.5, which gives m[1][1] = 0 and m[1][2] = 1, just as rotationX does.
Matrix rotationQuaternion(const Quaternion& q) {
  Matrix r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.m[0][0] = 1.0f - 2.0f * (yy + zz);
  r.m[0][1] = 2.0f * (xy + wz);
  r.m[0][2] = 2.0f * (xz - wy);
  r.m[1][0] = 2.0f * (xy - wz);
  r.m[1][1] = 1.0f - 2.0f * (xx + zz);
  r.m[1][2] = 2.0f * (yz + wx);
  r.m[2][0] = 2.0f * (xz + wy);
  r.m[2][1] = 2.0f * (yz - wx);
  r.m[2][2] = 1.0f - 2.0f * (xx + yy);
  return r;
}

Matrix lookAtLH(const Vector3& eye, const Vector3& at, const Vector3& up) {
  Vector3 zaxis = normalize(at - eye);
  // With `up` parallel to the view direction the cross product is zero and stays zero, which
  // flattens the matrix.
  Vector3 xaxis = normalize(cross(up, zaxis));
  Vector3 yaxis = cross(zaxis, xaxis);
  Matrix r;
  r.m[0][0] = xaxis.x;
  r.m[0][1] = yaxis.x;
  r.m[0][2] = zaxis.x;
  r.m[1][0] = xaxis.y;
  r.m[1][1] = yaxis.y;
  r.m[1][2] = zaxis.y;
  r.m[2][0] = xaxis.z;
  r.m[2][1] = yaxis.z;
  r.m[2][2] = zaxis.z;
  r.m[3][0] = -dot(xaxis, eye);
  r.m[3][1] = -dot(yaxis, eye);
  r.m[3][2] = -dot(zaxis, eye);
  return r;
}

Matrix perspectiveFovLH(float fovY, float aspect, float zNear, float zFar) {
  float yScale = 1.0f / std::tan(fovY / 2.0f);
  float xScale = yScale / aspect;
  Matrix r;
  r.m[0][0] = xScale;
  r.m[1][1] = yScale;
  r.m[2][2] = zFar / (zFar - zNear);
  r.m[2][3] = 1.0f;
  // With zNear 1 and zFar 101 the two depth cells are 1.01 and -1.01: z = 1 gives 0, and z = 101
  // gives 101, which the divide by w = 101 makes 1.
  r.m[3][2] = -zNear * zFar / (zFar - zNear);
  r.m[3][3] = 0.0f;
  return r;
}

Vector3 transformCoord(const Vector3& v, const Matrix& m) {
  float x = v.x * m.m[0][0] + v.y * m.m[1][0] + v.z * m.m[2][0] + m.m[3][0];
  float y = v.x * m.m[0][1] + v.y * m.m[1][1] + v.z * m.m[2][1] + m.m[3][1];
  float z = v.x * m.m[0][2] + v.y * m.m[1][2] + v.z * m.m[2][2] + m.m[3][2];
  float w = v.x * m.m[0][3] + v.y * m.m[1][3] + v.z * m.m[2][3] + m.m[3][3];
  // A w of 0 has no quotient, so such a point comes back undivided.
  if (w != 0.0f && w != 1.0f) return {x / w, y / w, z / w};
  return {x, y, z};
}

}  // namespace sys
