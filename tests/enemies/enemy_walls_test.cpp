// A monster's way along the grid of floor 1: the wall clip of each step, the slide
// onto a line through an open gap, and the doors that still stand in the way.
#include <gtest/gtest.h>

#include "support/enemy_floor.h"

namespace {

using rig::EnemyFloor;

// Floor 1 around its first rooms (rows 2 to 4 of the grid):
//   ##. . .|. .|      room (3, 1) has a wall to the east; (1, 1) opens east and south
//   ## +-+ + +-+      (2, 1) has a wall to the south
//   ##.|. . . . .|
class EnemyWalls : public EnemyFloor {};

TEST_F(EnemyWalls, TheWallClipStopsAMonsterOnTheLineBeforeAWall) {
  struct Case {
    int32_t x, z;
    Facing toward;
    int32_t speed, clip;
  } cases[] = {
      {7500, -2500, Facing::Right, 10, 10},  // on the line before the wall east of (3, 1): no move
      {7500, -2500, Facing::Right, 15, 15},
      {7495, -2500, Facing::Right, 10, 5},  // the step would pass the line: it ends on it
      {7490, -2500, Facing::Right, 10, 0},  // the step ends exactly on the line
      {7505, -2500, Facing::Left, 10, 0},   // going back west through the open line
      {2500, -2500, Facing::Right, 10, 0},  // open gap east of (1, 1)
      {2500, -2500, Facing::Left, 10, 10},  // the outer wall
      {2500, -2500, Facing::Up, 10, 10},
      {2500, -2500, Facing::Down, 10, 0},   // open gap south of (1, 1)
      {5000, -2500, Facing::Down, 10, 10},  // the wall south of (2, 1)
      {5000, -2495, Facing::Down, 10, 5},
      {2500, -5005, Facing::Up, 10, 0},
      {2500, -2600, Facing::Right, 10, 10},  // off its row: no move along x
      {2600, -2500, Facing::Down, 10, 10},   // off its column: no move along z
  };
  for (const Case& c : cases) {
    put(0, c.x, c.z, c.toward);
    enemyManager.stepSpeed[0] = c.speed;
    EXPECT_EQ(enemyManager.wallClip(c.toward, 1, 0), c.clip) << c.x << ", " << c.z << " toward " << int(c.toward);
    EXPECT_EQ(wallClipAt(c.toward, c.speed, c.x, c.z, 1), c.clip);
  }
}

TEST_F(EnemyWalls, AMonsterALittleOffItsLineSlidesOntoItThroughAnOpenGap) {
  struct Case {
    int32_t x, z;
    Facing toward;
    Facing slide;
    int32_t clip;
  } cases[] = {
      {2500, -2800, Facing::Right, Facing::Up, 0},     // 300 past the row line, the gap east is open
      {2500, -2505, Facing::Right, Facing::Up, 5},     // lands exactly on the line
      {5000, -4800, Facing::Right, Facing::Down, 0},   // 200 short of the next row line
      {2500, -4800, Facing::Right, Facing::None, 10},  // a wall east of the room below
      {2500, -3500, Facing::Right, Facing::None, 10},  // halfway between the lines
      {2800, -2500, Facing::Down, Facing::Left, 0},    // the gap south of (1, 1)
      {2505, -2500, Facing::Down, Facing::Left, 5},
      {5300, -2500, Facing::Down, Facing::None, 10},  // a wall south of (2, 1)
      {2700, -5000, Facing::Up, Facing::Left, 0},
  };
  for (const Case& c : cases) {
    put(0, c.x, c.z, c.toward);
    Facing slide = Facing::Right;
    EXPECT_EQ(enemyManager.slideClip(c.toward, 1, 0, slide), c.clip) << c.x << ", " << c.z;
    EXPECT_EQ(slide, c.slide) << c.x << ", " << c.z;
  }
}

TEST_F(EnemyWalls, AMonsterWalkingIntoAWallStaysAndPicksANewWay) {
  hero(37500, -20000);  // far away
  put(0, 7500, -2500, Facing::Right);
  enemyManager.stepSpeed[0] = 15;
  // Its draws this frame: the rare turn (not taken), then the new facing.
  const uint32_t seed = 12;
  seedRandom(seed);
  ASSERT_NE(randomBelow(150), 7);
  const Facing next = static_cast<Facing>(randomBelow(4) + 1);
  seedRandom(seed);
  enemyManager.update(1);
  EXPECT_EQ(enemyManager.posX[0], 7500);
  EXPECT_EQ(enemyManager.posZ[0], -2500);
  EXPECT_EQ(enemyManager.facing[0], next);
}

TEST_F(EnemyWalls, AMonsterOffItsRowSlidesUpOntoItThenWalksOn) {
  hero(37500, -20000);
  put(0, 2500, -2800, Facing::Right);
  seedRandom(3);
  std::vector<int32_t> zs;
  for (int frame = 0; frame < 40 && enemyManager.facing[0] == Facing::Right; ++frame) {
    enemyManager.update(1);
    zs.push_back(enemyManager.posZ[0]);
  }
  ASSERT_GE(zs.size(), 31u);
  for (size_t n = 0; n < 30; ++n) EXPECT_EQ(zs[n], -2790 + 10 * int32_t(n));  // 10 a frame, onto the line
  EXPECT_EQ(zs[30], -2500);
  EXPECT_GT(enemyManager.posX[0], 2500);  // then along the row
}

TEST_F(EnemyWalls, ClosedDoorsStandInTheWayAndOpenOnesDoNot) {
  // Floor 1's door: facing Up, stored at (15000, -19500), between rooms (6, 7) and (6, 8).
  ASSERT_EQ(doorSet.facing[0], 1);
  ASSERT_EQ(doorSet.x[0], 15000);
  ASSERT_EQ(doorSet.z[0], -19500);
  struct Case {
    int32_t x, z;
    bool inTheWay;
  } cases[] = {
      {15000, -17500, false},                          // standing in the room above: the door is 2000 south
      {15000, -17950, true},                           // within 1550 of it
      {15000, -19450, true},  {15000, -19551, false},  // past the door's line: ez - 50 > dz
      {13449, -19000, false},                          // too far west
      {13450, -19000, true},
  };
  for (const Case& c : cases) EXPECT_EQ(doorInTheWay(c.x, c.z), c.inTheWay) << c.x << ", " << c.z;
  doorSet.state[0] = static_cast<int32_t>(DoorState::Open);
  EXPECT_FALSE(doorInTheWay(15000, -18000));
  doorSet.state[0] = static_cast<int32_t>(DoorState::Opening);
  doorSet.progress[0] = 1399;
  EXPECT_TRUE(doorInTheWay(15000, -18000));
  doorSet.progress[0] = 1400;
  EXPECT_FALSE(doorInTheWay(15000, -18000));
}

}  // namespace
