// The stairs of a floor as going down, going up and loading a game set them.
#include "dungeon/stairs_placement.h"

#include <gtest/gtest.h>

namespace {

TEST(StairsPlacement, UpStairsAreTheFloorsEntryAndDownStairsTheNext) {
  struct Case {
    int floor;
    StairsPlacement stairs;
  };
  const Case cases[] = {
      // Floor 1 has no up stairs, but a new game starts at their room (1, 1).
      {1, {35000, -5000, 1, 2500, -2500, 0}},
      // Floor 2's up stairs are floor 1's down stairs, at room (14, 2).
      {2, {0, 0, 1, 35000, -5000, 1}},
      {5, {0, 0, 1, 5000, -17500, 1}},
      // Floor 50 has no down stairs.
      {50, {0, 0, 0, 10000, -5000, 1}},
  };
  for (const auto& c : cases) {
    const StairsPlacement s = stairsOf(c.floor);
    EXPECT_EQ(s.upStairX, c.stairs.upStairX) << c.floor;
    EXPECT_EQ(s.upStairZ, c.stairs.upStairZ) << c.floor;
    EXPECT_EQ(s.hasUpStair, c.stairs.hasUpStair) << c.floor;
    EXPECT_EQ(s.hasDownStair, c.stairs.hasDownStair) << c.floor;
    if (c.floor == 1) {
      EXPECT_EQ(s.downStairX, c.stairs.downStairX);
      EXPECT_EQ(s.downStairZ, c.stairs.downStairZ);
    }
  }
}

TEST(StairsPlacement, OneFloorsDownStairsAreTheNextFloorsUpStairs) {
  for (int floor = 1; floor < 50; ++floor) {
    const StairsPlacement here = stairsOf(floor), below = stairsOf(floor + 1);
    EXPECT_EQ(here.downStairX, below.upStairX) << floor;
    EXPECT_EQ(here.downStairZ, below.upStairZ) << floor;
    EXPECT_EQ(here.hasDownStair, 1) << floor;
    EXPECT_EQ(below.hasUpStair, 1) << floor;
    EXPECT_FALSE(here.downStairX == here.upStairX && here.downStairZ == here.upStairZ) << floor;
  }
}

TEST(StairsPlacement, FloorsOutsideTheTableHaveNoStairs) {
  EXPECT_EQ(stairsOf(-1), StairsPlacement{});
  EXPECT_EQ(stairsOf(51), StairsPlacement{});
}

}  // namespace
