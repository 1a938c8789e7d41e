// The lift and the up-stairs marker as drawn around the hero.
#include <vector>

#include <gtest/gtest.h>

#include "core/angle_tables.h"
#include "dungeon/stairs_lift.h"
#include "dungeon/stairs_state.h"
#include "models/placement.h"
#include "player/player.h"
#include "sys/gfx/recording_device.h"

namespace {

// The stairs are globals that the lift reads when it draws. Both are present here and 32500 apart
// in x, so a hero standing at one is outside the window of the other.
class StairsDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    angleTables.build();
    downStairX = 35000, downStairZ = -5000, hasDownStair = 1;
    upStairX = 2500, upStairZ = -2500, hasUpStair = 1;
    liftDepth = 700;
  }
  // Moves the hero and returns that frame's draws alone; three draws mean the lift, one means the
  // marker.
  std::vector<const sys::DeviceCall*> drawAround(int32_t x, int32_t z) {
    player.posX = x;
    player.posZ = z;
    device_.clearCalls();
    stairsLift.draw(device_);
    return device_.draws();
  }
  sys::RecordingDevice device_;
};

TEST_F(StairsDrawing, TheLiftIsAFaintBoxAtItsDepth) {
  auto draws = drawAround(35000, -5000);
  ASSERT_EQ(draws.size(), 3u);  // the lift only: the marker is far away
  // Two fans of six corners form the sides and one of four the top. A fan has two triangles fewer
  // than corners, so the primitive counts are 4, 4 and 2.
  const std::vector<size_t> corners = {6, 6, 4};
  for (size_t i = 0; i < draws.size(); ++i) {
    auto vertices = draws[i]->verticesAs<QuadVertex>();
    ASSERT_EQ(vertices.size(), corners[i]);
    EXPECT_EQ(draws[i]->primitiveCount, corners[i] - 2);
    // The top byte is alpha: 0x37 is 55 of 255, so the box is mostly see-through.
    for (const QuadVertex& v : vertices) EXPECT_EQ(v.diffuse, 0x37FFFFFFu);
    EXPECT_EQ(draws[i]->state.texture, nullptr);
    EXPECT_FLOAT_EQ(draws[i]->state.world.m[3][0], 35.0f);
    // The depth of 700 set in SetUp becomes a height of 0.7 render units.
    EXPECT_FLOAT_EQ(draws[i]->state.world.m[3][1], 0.7f);
    EXPECT_FLOAT_EQ(draws[i]->state.world.m[3][2], -5.0f);
  }
  auto top = draws[2]->verticesAs<QuadVertex>();
  EXPECT_FLOAT_EQ(top[2].x, 2.0f);
  EXPECT_FLOAT_EQ(top[2].y, 0.25f);
  EXPECT_FLOAT_EQ(top[2].z, -2.0f);
}

TEST_F(StairsDrawing, OnlyWithinTheWindowAroundTheHero) {
  // The cases sit on both sides of each limit, because the comparisons are strict. With the hero
  // at z -15499, 15499 - 10500 = 4999 is below the lift's 5000 and it is drawn; at -15500 the two
  // are equal and it is not.
  struct Case {
    const char* what;
    int32_t x, z;
    size_t draws;
  } cases[] = {
      {"on the up stairs: the marker", 2500, -2500, 1},
      {"9999 west of the lift", 25001, -5000, 3},
      {"10000 west of it: gone", 25000, -5000, 0},
      // |z| of the lift 5000: drawn while |hero z| - 10500 < 5000 < |hero z| + 7000.
      {"15499 south of the corner line", 35000, -15499, 3},
      {"15500 south: gone", 35000, -15500, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(drawAround(c.x, c.z).size(), c.draws) << c.what;

  auto marker = drawAround(2500, -2500);
  auto quad = marker[0]->verticesAs<QuadVertex>();
  ASSERT_EQ(quad.size(), 4u);
  EXPECT_EQ(quad[0].diffuse, 0xC8FFFFFFu);
  EXPECT_FLOAT_EQ(quad[0].y, 0.01f);
  EXPECT_FLOAT_EQ(quad[2].u, 1.0f);
  EXPECT_FLOAT_EQ(marker[0]->state.world.m[3][0], 2.5f);

  // The positions stay as they were, so this shows that the flags alone can hide both stairs.
  hasDownStair = 0;
  hasUpStair = 0;
  EXPECT_TRUE(drawAround(35000, -5000).empty());
  EXPECT_TRUE(drawAround(2500, -2500).empty());
}

}  // namespace
