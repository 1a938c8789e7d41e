/*
 * Pins the order in which worldMatrix combines its steps, by sending single points through the
 * result, and the values and byte offsets of the vertex makeVertex fills. SetUp builds the angle
 * tables before each test. Both functions return the object they were given, which the tests check
 * by address.
 */
#include "models/placement.h"

#include <cstddef>

#include <gtest/gtest.h>

#include "core/angle_tables.h"

namespace {

class Placement : public ::testing::Test {
 protected:
  void SetUp() override { angleTables.build(); }
};

sys::Vector3 place(const sys::Matrix& m, sys::Vector3 v) { return sys::transformCoord(v, m); }

void expectPoint(sys::Vector3 p, float x, float y, float z) {
  EXPECT_NEAR(p.x, x, 1e-5f);
  EXPECT_NEAR(p.y, y, 1e-5f);
  EXPECT_NEAR(p.z, z, 1e-5f);
}

TEST_F(Placement, WorldMatrixScalesThenPitchesThenTurnsThenMoves) {
  sys::Matrix m;
  EXPECT_EQ(&worldMatrix(m, 1, 2, 3, 1, 1, 1, 0, 0), &m);
  EXPECT_EQ(m, sys::translation(1, 2, 3)) << "scale 1, no angles: a pure translation";

  worldMatrix(m, 0, 0, 0, 1, 1, 1, 0, 90);
  expectPoint(place(m, {1, 0, 0}), 0, 0, -1);  // +x onto -z
  expectPoint(place(m, {0, 0, 1}), 1, 0, 0);   // +z onto +x

  // Scaling first takes (1,0,0) to (2,0,0), and the turn to (0,0,-2). Turning first would give
  // (0,0,-1), which the x scale leaves alone.
  worldMatrix(m, 0, 0, 0, 2, 1, 1, 0, 90);
  expectPoint(place(m, {1, 0, 0}), 0, 0, -2);  // the scale comes first: stretched along world z

  worldMatrix(m, 10, 0, 0, 1, 1, 1, 90, 90);
  expectPoint(place(m, {0, 1, 0}), 11, 0, 0);  // pitched onto +z, turned onto +x, moved

  sys::Matrix wrapped;
  // -270 + 360 and 450 - 360 are both 90.
  worldMatrix(wrapped, 0, 0, 0, 1, 1, 1, -270, 450);
  worldMatrix(m, 0, 0, 0, 1, 1, 1, 90, 90);
  EXPECT_EQ(wrapped, m) << "angles outside 0 to 359 wrap";
}

TEST_F(Placement, MakeVertexStoresItsValuesInOrder) {
  QuadVertex v;
  EXPECT_EQ(&makeVertex(v, 1, 2, 3, 0x37FFFFFF, 0.25f, 0.75f), &v);
  EXPECT_EQ(v.x, 1.0f);
  EXPECT_EQ(v.y, 2.0f);
  EXPECT_EQ(v.z, 3.0f);
  EXPECT_EQ(v.diffuse, 0x37FFFFFFu);
  EXPECT_EQ(v.u, 0.25f);
  EXPECT_EQ(v.v, 0.75f);
  // Three floats take 12 bytes and the colour 4, so u starts at 16.
  EXPECT_EQ(offsetof(QuadVertex, diffuse), 12u);
  EXPECT_EQ(offsetof(QuadVertex, u), 16u);
}

}  // namespace
