// The places the hero can stand at, which a saved game must hold him at.
#include "player/standing_place.h"

#include <gtest/gtest.h>

#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"

namespace {

TEST(StandingPlace, RoomCornersAndTheLinesThroughOpenings) {
  // Floor 3, room (5, 3): a wall to the west, openings east, north and south.
  struct Case {
    const char* what;
    int32_t floor, x, z;
    bool stands;
  } cases[] = {
      {"in the room", 3, 12500, -7500, true},
      {"half-way east through the opening", 3, 13750, -7500, true},
      {"a step north through the opening", 3, 12500, -7460, true},
      {"a step south", 3, 12500, -7540, true},
      {"inside the west wall", 3, 11250, -7500, false},
      {"off both lines", 3, 12540, -7540, false},
      {"the outer ring", 3, 0, -7500, false},
      {"the outer ring to the south", 3, 12500, -25000, false},
      {"east of the last room", 3, 37540, -7500, false},
      {"north of the first row", 3, 12500, -2460, false},
      {"a positive z", 3, 12500, 2500, false},
      {"far off the map", 3, 209890, -7500, false},
      {"the last room", 3, 37500, -22500, true},
      {"floor 0, never played", 0, 12500, -7500, false},
      {"floor 51", 51, 12500, -7500, false},
  };
  for (const Case& c : cases) EXPECT_EQ(heroCanStandAt(c.floor, c.x, c.z), c.stands) << c.what;
}

TEST(StandingPlace, EveryFloorsStairsAndSaveStoneRoomsAreStandingPlaces) {
  for (int f = 1; f <= LastFloor; ++f) {
    // Arriving puts the hero on the up stairs' place even where there are none (floor 1).
    EXPECT_TRUE(heroCanStandAt(f, roomCornerX(floorLayout.stairX[f]), roomCornerZ(floorLayout.stairZ[f]))) << f;
    if (f < LastFloor && floorLayout.stairPresent[f + 1] != 0) {
      EXPECT_TRUE(heroCanStandAt(f, roomCornerX(floorLayout.stairX[f + 1]), roomCornerZ(floorLayout.stairZ[f + 1])))
          << f;
    }
    if (floorLayout.stoneFacing[f] == 0) continue;
    // The stone faces the room it is used from.
    const Room used = stepToward({floorLayout.stoneX[f], floorLayout.stoneZ[f]}, floorLayout.stoneFacing[f]);
    EXPECT_TRUE(heroCanStandAt(f, roomCornerX(used.x), roomCornerZ(used.z))) << f;
  }
}

}  // namespace
