// The hero's wall check, corner steering and turning, on floor 1 as the game ships it.
#include <vector>

#include <gtest/gtest.h>

#include "dungeon/stairs_state.h"
#include "player/player.h"

namespace {

// Places a bare hero at chosen coordinates and checks what the movement methods return, with no
// fixture or keyboard. Row and column lines lie 2500 apart, x grows to the east and z falls to the
// south. The wall check and the corner assist both return the part of the step to take back: 0
// lets the whole step through and 40, the full step here, refuses it. The turning tests step the
// yaw frame by frame, and the stairs test sets the shared stair variables itself.
Player heroAt(int32_t x, int32_t z, int32_t speed = 40) {
  Player hero;
  hero.posX = x;
  hero.posZ = z;
  hero.stepSpeed = speed;
  return hero;
}

TEST(WallCheck, StopsExactlyOnTheLineBeforeAWall) {
  struct Case {
    const char* what;
    int32_t x, z;
    Facing d;
    // The overshoot past the stopping line: from 7480 a step of 40 would end at 7520, 20 beyond
    // 7500, so 20 is taken back.
    int32_t expected;
  } cases[] = {
      {"open way east through two gaps", 2500, -2500, Facing::Right, 0},
      {"in front of the wall east of room 3", 7500, -2500, Facing::Right, 40},
      {"20 short of that line: half the step", 7480, -2500, Facing::Right, 20},
      {"the outer wall west", 2500, -2500, Facing::Left, 40},
      {"the outer wall north", 2500, -2500, Facing::Up, 40},
      {"a gap south", 2500, -2500, Facing::Down, 0},
      {"the wall south of room (3, 1)", 7500, -2500, Facing::Down, 0},
      {"the wall south of room (2, 1)", 5000, -2500, Facing::Down, 40},
      {"off its row line, x moves are refused", 2500, -2600, Facing::Right, 40},
      {"off its column line, z moves are refused", 2600, -2500, Facing::Down, 40},
      {"the wall west of room (4, 1), met from the east", 10000, -2500, Facing::Left, 40},
      {"coming back west into room 4 from the wall", 10040, -2500, Facing::Left, 0},
  };
  for (const Case& c : cases) {
    Player hero = heroAt(c.x, c.z);
    EXPECT_EQ(hero.wallCheck(c.d, 1), c.expected) << c.what;
  }
}

// The hero slides toward whichever line is nearer, and only if the way ahead is open from there.
// Between rows -2500 and -5000 the middle is -3750, so -3600 steers Up and -3800 steers Down. The
// slide is cut short like a plain step: from -2520 it would reach -2480, so 20 comes off.
TEST(CornerAssist, SlidesOntoTheNearerLineWithAnOpeningAhead) {
  struct Case {
    const char* what;
    int32_t x, z;
    Facing d;
    int32_t expected;
    // The direction of the slide, which differs from the direction asked for; None when there is
    // no slide.
    Facing steered;
  } cases[] = {
      {"1100 below a row line, a gap ahead above: up", 2500, -3600, Facing::Right, 0, Facing::Up},
      {"20 below it: the slide stops on the line", 2500, -2520, Facing::Right, 20, Facing::Up},
      {"1300 below, a wall ahead below: no move", 2500, -3800, Facing::Right, 40, Facing::None},
      {"1300 below, a gap ahead below: down", 5000, -3800, Facing::Right, 0, Facing::Down},
      {"100 east of a column line, a gap below: left", 2600, -2500, Facing::Down, 0, Facing::Left},
      {"20 east of it: stops on the line", 2520, -2500, Facing::Down, 20, Facing::Left},
      {"blocked on the line by a wall: stays blocked", 7500, -2500, Facing::Right, 40, Facing::None},
      {"moving west, the opening west of the upper room: up", 5000, -3600, Facing::Left, 0, Facing::Up},
      {"moving west, a wall west of the lower room", 5000, -3800, Facing::Left, 40, Facing::None},
      {"moving north, an opening north of this column: left", 10100, -5000, Facing::Up, 0, Facing::Left},
      {"moving south, a wall south of it", 10100, -5000, Facing::Down, 40, Facing::None},
      {"moving north past the middle, an opening by the next column: right", 6300, -5000, Facing::Up, 0, Facing::Right},
      {"20 short of that column line: stops on it", 7480, -5000, Facing::Up, 20, Facing::Right},
  };
  for (const Case& c : cases) {
    Player hero = heroAt(c.x, c.z);
    // Starts at None, so a refused move passes whether the call writes None or leaves the variable
    // alone.
    Facing steered = Facing::None;
    EXPECT_EQ(hero.cornerAssist(c.d, 1, steered), c.expected) << c.what;
    EXPECT_EQ(steered, c.steered) << c.what;
  }
}

// Records the yaw after each call, so a test can check the path and the frame count as well as the
// final angle.
std::vector<int32_t> turn(Facing facing, int32_t yaw, int frames) {
  Player hero;
  hero.facing = facing;
  hero.yawDeg = yaw;
  std::vector<int32_t> yaws;
  for (int i = 0; i < frames; ++i) {
    hero.turnTowardFacing();
    yaws.push_back(hero.yawDeg);
  }
  return yaws;
}

TEST(Turning, FollowsTheFacingWithItsOddWrapValues) {
  // Right from 10 falls to the wrap value 349 (not 0 or 350), then 339 ... 279, 270.
  auto right = turn(Facing::Right, 10, 10);
  // The last step would go from 279 to 269, past the goal, so it is clamped to 270 and stays
  // there.
  EXPECT_EQ(right, (std::vector<int32_t>{349, 339, 329, 319, 309, 299, 289, 279, 270, 270}));
  // Left from 350 rises past 359 to 10, then on to 90 and holds.
  auto left = turn(Facing::Left, 350, 11);
  // The wrap takes one frame, 350 straight to 10, so 90 is reached on the ninth frame and the last
  // two show it holding.
  EXPECT_EQ(left, (std::vector<int32_t>{10, 20, 30, 40, 50, 60, 70, 80, 90, 90, 90}));
  // Down from 90 falls; from 270 it rises through 359 to 0.
  EXPECT_EQ(turn(Facing::Down, 90, 10).back(), 0);
  // Nine frames are just enough going up; falling from 270 to 0 by tens would need 27.
  EXPECT_EQ(turn(Facing::Down, 270, 9).back(), 0);
  EXPECT_EQ(turn(Facing::Down, 270, 2), (std::vector<int32_t>{280, 290}));
  // Up from 0 rises to 180; from 270 falls to it.
  EXPECT_EQ(turn(Facing::Up, 0, 18).back(), 180);
  // Nine steps of 10 cover the 90 degrees exactly, so a turn the long way round would fail here.
  EXPECT_EQ(turn(Facing::Up, 270, 9).back(), 180);
  EXPECT_EQ(turn(Facing::Up, 175, 1), (std::vector<int32_t>{180}));  // clamped, not 185
}

// The reach is 1000 to a side with the edge included: x 11000 still counts for stairs at 10000,
// and 11001 does not.
TEST(Stairs, TheHeroStandsOnStairsWithinTheirRoom) {
  hasDownStair = 1;
  downStairX = 10000;
  downStairZ = -5000;
  EXPECT_EQ(heroAt(10000, -5000).onDownStairs(), 1);
  EXPECT_EQ(heroAt(11000, -6000).onDownStairs(), 1);
  EXPECT_EQ(heroAt(11001, -5000).onDownStairs(), 0);
  // The coordinates still match, so only the cleared flag can turn the answer to 0.
  hasDownStair = 0;
  EXPECT_EQ(heroAt(10000, -5000).onDownStairs(), 0);
}

}  // namespace
