#pragma once

#include "sys/math/matrix.h"
#include "sys/math/quaternion.h"
#include "vec.h"

namespace modelgen {

using Quat = sys::Quaternion;

// Rotation by `radians` about `axis` (any length), turning the way sys::rotationX and
// sys::rotationY turn for the x and y axes; sys::rotationQuaternion gives its matrix.
Quat axisAngle(const Vec3& axis, float radians);
// The rotation that applies a first, then b (the quaternion of matrix(a) * matrix(b)).
Quat then(const Quat& a, const Quat& b);
Quat normalized(const Quat& q);
// A joint's turn in degrees: roll about z first, then pitch about x, then yaw about y.
// For a limb hanging down, positive pitch swings it forward (toward -z, where every
// creature faces), positive roll swings it toward +x; positive yaw turns toward -x.
struct Euler {
  float pitch = 0.0f;
  float yaw = 0.0f;
  float roll = 0.0f;
};
Quat fromEuler(const Euler& e);
Euler operator+(const Euler& a, const Euler& b);
Euler operator*(const Euler& a, float s);
Euler lerp(const Euler& a, const Euler& b, float t);

// The quaternion as a model file stores it for this rotation, in file order w, x, y, z.
// Readers conjugate the stored value before building the matrix, so the file holds the
// conjugate of the rotation drawn.
struct FileQuat {
  float w, x, y, z;
};
FileQuat toFile(const Quat& q);

// Transform of a point by a matrix (row vector, w = 1) and of a direction (w = 0).
Vec3 transformPoint(const Vec3& p, const sys::Matrix& m);
Vec3 transformDirection(const Vec3& d, const sys::Matrix& m);

}  // namespace modelgen
