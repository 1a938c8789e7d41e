#include "sys/math/matrix.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

void expectNear(const sys::Matrix& a, const float (&b)[4][4], float eps = 1e-5f) {
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(a.m[i][j], b[i][j], eps) << "element " << i << "," << j;
}

TEST(Matrix, ProductAppliesTheLeftOneFirst) {
  // Scale, then move: a point at x = 1 lands at 2 + 10.
  sys::Matrix m = sys::scaling(2, 2, 2) * sys::translation(10, 0, 0);
  sys::Vector3 p = sys::transformCoord({1, 0, 0}, m);
  EXPECT_FLOAT_EQ(p.x, 12.0f);
  // Move, then scale: (1 + 10) x 2.
  p = sys::transformCoord({1, 0, 0}, sys::translation(10, 0, 0) * sys::scaling(2, 2, 2));
  EXPECT_FLOAT_EQ(p.x, 22.0f);
}

TEST(Matrix, RotationsTurnTheWayOfALeftHandedSystem) {
  const float quarter = 3.14159265f / 2;
  // About y, +z turns toward +x.
  sys::Vector3 p = sys::transformCoord({0, 0, 1}, sys::rotationY(quarter));
  EXPECT_NEAR(p.x, 1.0f, 1e-6f);
  EXPECT_NEAR(p.z, 0.0f, 1e-6f);
  // About x, +y turns toward +z.
  p = sys::transformCoord({0, 1, 0}, sys::rotationX(quarter));
  EXPECT_NEAR(p.z, 1.0f, 1e-6f);
  EXPECT_NEAR(p.y, 0.0f, 1e-6f);
}

TEST(Matrix, QuaternionRotationMatchesTheAxisRotation) {
  const float angle = 0.7f;
  sys::Quaternion aboutY{0, std::sin(angle / 2), 0, std::cos(angle / 2)};
  sys::Matrix fromQuaternion = sys::rotationQuaternion(aboutY);
  sys::Matrix direct = sys::rotationY(angle);
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) EXPECT_NEAR(fromQuaternion.m[i][j], direct.m[i][j], 1e-6f);
}

TEST(Matrix, LookAtPutsTheTargetStraightAhead) {
  sys::Matrix view = sys::lookAtLH({3.8f, 1.5f, -4.5f}, {4.5f, 1.0f, 0.0f}, {0, 1, 0});
  sys::Vector3 target = sys::transformCoord({4.5f, 1.0f, 0.0f}, view);
  EXPECT_NEAR(target.x, 0.0f, 1e-5f);
  EXPECT_NEAR(target.y, 0.0f, 1e-5f);
  EXPECT_NEAR(target.z, std::sqrt(0.7f * 0.7f + 0.5f * 0.5f + 4.5f * 4.5f), 1e-5f);
  // Looking down +z from the origin is the identity.
  expectNear(sys::lookAtLH({0, 0, 0}, {0, 0, 5}, {0, 1, 0}), {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}});
}

TEST(Matrix, PerspectiveMapsNearToZeroAndFarToOne) {
  const float aspect = 1024.0f / 768.0f;
  sys::Matrix p = sys::perspectiveFovLH(0.7853982f, aspect, 1.0f, 50.0f);
  const float yScale = 1.0f / std::tan(0.7853982f / 2);
  expectNear(p, {{yScale / aspect, 0, 0, 0}, {0, yScale, 0, 0}, {0, 0, 50.0f / 49.0f, 1}, {0, 0, -50.0f / 49.0f, 0}});
  EXPECT_NEAR(sys::transformCoord({0, 0, 1.0f}, p).z, 0.0f, 1e-6f);
  EXPECT_NEAR(sys::transformCoord({0, 0, 50.0f}, p).z, 1.0f, 1e-6f);
}

TEST(Quaternion, SlerpTakesTheShorterArcAndHitsItsEnds) {
  sys::Quaternion a{0, 0, 0, 1};
  sys::Quaternion b{0, std::sin(0.5f), 0, std::cos(0.5f)};  // 1 radian about y
  sys::Quaternion half = sys::slerp(a, b, 0.5f);
  EXPECT_NEAR(half.y, std::sin(0.25f), 1e-6f);
  EXPECT_NEAR(half.w, std::cos(0.25f), 1e-6f);
  sys::Quaternion end = sys::slerp(a, b, 1.0f);
  EXPECT_NEAR(end.y, b.y, 1e-6f);
  // -b is the same rotation as b: the result must not swing the long way round.
  sys::Quaternion negated{-b.x, -b.y, -b.z, -b.w};
  sys::Quaternion viaNegated = sys::slerp(a, negated, 0.5f);
  EXPECT_NEAR(viaNegated.y, half.y, 1e-6f);
  EXPECT_NEAR(viaNegated.w, half.w, 1e-6f);
  // Nearly equal rotations blend straight without dividing by a vanishing sine.
  sys::Quaternion close{0, 1e-5f, 0, 1};
  sys::Quaternion blended = sys::slerp(a, close, 0.5f);
  EXPECT_FALSE(std::isnan(blended.w));
  EXPECT_NEAR(blended.y, 0.5e-5f, 1e-9f);
}

}  // namespace
