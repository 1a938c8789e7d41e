// The player's ways through a floor: the same shortest walks the floor check proves,
// closed doors only with a key and at a price, the rooms of the things never entered
// but walked up to, and where the hero stands on his lines.
#include "floor_routes.h"

#include <vector>

#include <gtest/gtest.h>

#include "core/saved_progress.h"
#include "dungeon/floor_data.h"
#include "dungeon/floor_walk.h"
#include "dungeon/stairs_placement.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/save_stone.h"

namespace {

// Floor `floor` as a new game finds it, with `keys` keys held.
void newFloor(int32_t floor, int32_t keys = 0) {
  resetSavedProgress();
  keysHeld = keys;
  doorSet.setUpFloor(floor);
  crystalSet.setUpFloor(floor);
  coin.setUpFloor(floor);
  saveStone.setUpFloor(floor);
}

int costBetween(const FloorRoutes& routes, Room from, Room to) {
  const Room goals[1] = {to};
  return routes.costsTo(goals)[static_cast<size_t>(roomIndex(from))];
}

TEST(FloorRoutes, TheWaysAreTheFloorChecksShortestWalksOnEveryFloor) {
  static const FloorData shipped{floorMap, floorLayout};
  for (int32_t floor = 1; floor <= LastFloor; ++floor) {
    newFloor(floor);
    FloorRoutes routes;
    routes.survey(floor);
    const FloorWalk walk(shipped, floor);
    for (int i = 0; i < RoomCount; ++i) {
      const Room room = roomOfIndex(i);
      if (!routes.enterable(room)) {
        EXPECT_TRUE(walk.blocked(room)) << "floor " << floor << " room " << room.x << ", " << room.z;
        continue;
      }
      const std::optional<int> rooms = walk.walk(room, 0);
      const int cost = costBetween(routes, walk.start(), room);
      if (rooms)
        EXPECT_EQ(cost, *rooms) << "floor " << floor << " room " << room.x << ", " << room.z;
      else
        EXPECT_EQ(cost, NoWay) << "floor " << floor << " room " << room.x << ", " << room.z;
    }
  }
}

TEST(FloorRoutes, AThingsRoomIsWalkedUpToButNeverEntered) {
  newFloor(1);
  FloorRoutes routes;
  routes.survey(1);
  const Room crystal{roomXOf(crystalSet.x[0]), roomZOf(crystalSet.z[0])};
  const Room stone{roomXOf(saveStone.x), roomZOf(saveStone.z)};
  EXPECT_FALSE(routes.enterable(crystal));
  EXPECT_FALSE(routes.enterable(stone));
  const Room goals[1] = {crystal};
  const RoomCosts costs = routes.costsTo(goals);
  int fronts = 0;
  for (int32_t facing = 1; facing <= 4; ++facing) {
    const Room side = stepToward(crystal, facing);
    if (routes.stepCost(side, crystal) == 1) {
      ++fronts;
      EXPECT_EQ(costs[static_cast<size_t>(roomIndex(side))], 1);
    }
  }
  EXPECT_GT(fronts, 0);
  // No way leads through the crystal's room to the rooms beyond it.
  const Room stairs{roomXOf(stairsOf(1).downStairX), roomZOf(stairsOf(1).downStairZ)};
  EXPECT_LT(costBetween(routes, stairs, {3, 4}), NoWay);
}

TEST(FloorRoutes, AClosedDoorNeedsAKeyAndCostsMoreThanAnyDetour) {
  // Floor 1's door stands between rooms (6, 7) and (6, 8).
  const Room north{6, 7}, south{6, 8};
  newFloor(1);
  FloorRoutes routes;
  routes.survey(1);
  EXPECT_EQ(routes.stepCost(north, south), -1);
  newFloor(1, 1);
  routes.survey(1);
  EXPECT_GT(routes.stepCost(north, south), RoomCount / 3);
  EXPECT_EQ(routes.stepCost(north, south), routes.stepCost(south, north));
  doorSet.state[0] = static_cast<int32_t>(DoorState::Opening);
  routes.survey(1);
  EXPECT_LE(routes.stepCost(north, south), 3);  // a short wait
  doorSet.state[0] = static_cast<int32_t>(DoorState::Open);
  routes.survey(1);
  EXPECT_EQ(routes.stepCost(north, south), 1);
}

TEST(FloorRoutes, TheLastFloorsDoorsWaitForTheCrystalsAndTheBoss) {
  newFloor(LastFloor, 2);
  FloorRoutes routes;
  const auto doorCost = [&](int slot) {
    const int32_t z = -doorSet.z[slot];
    const bool acrossZ = doorSet.facing[slot] == 1 || doorSet.facing[slot] == 3;
    const Room a = acrossZ ? Room{doorSet.x[slot] / CellSize, (z - 2000) / CellSize}
                           : Room{(doorSet.x[slot] - 2000) / CellSize, z / CellSize};
    const Room b = acrossZ ? Room{a.x, a.z + 1} : Room{a.x + 1, a.z};
    routes.survey(LastFloor);
    return routes.stepCost(a, b);
  };
  crystalsBroken = 99;
  EXPECT_EQ(doorCost(0), -1);
  crystalsBroken = 100;
  EXPECT_GT(doorCost(0), 1);
  EXPECT_EQ(doorCost(1), -1);
  bossDefeated = 1;
  EXPECT_GT(doorCost(1), 1);
}

TEST(HeroPlace, OnACornerBetweenTwoRoomsOrWithinAStepOfACorner) {
  struct Case {
    int32_t x, z;
    Room near, far;
    Facing towardNear, towardFar;
  };
  const Case cases[] = {
      {7500, -5000, {3, 2}, {3, 2}, Facing::None, Facing::None},   // on the corner
      {8500, -5000, {3, 2}, {4, 2}, Facing::Left, Facing::Right},  // along the row
      {7500, -6000, {3, 2}, {3, 3}, Facing::Up, Facing::Down},     // along the column
      {7570, -5000, {3, 2}, {3, 2}, Facing::None, Facing::None},   // a running step past it
      {7500, -4930, {3, 2}, {3, 2}, Facing::None, Facing::None},   // a running step short of it
      {9930, -5000, {4, 2}, {4, 2}, Facing::None, Facing::None},
      {9900, -5000, {3, 2}, {4, 2}, Facing::Left, Facing::Right},  // more than a step short
  };
  for (const Case& c : cases) {
    const HeroPlace place = heroPlace(c.x, c.z);
    EXPECT_EQ(place.near, c.near) << c.x << ", " << c.z;
    EXPECT_EQ(place.far, c.far) << c.x << ", " << c.z;
    EXPECT_EQ(place.towardNear, c.towardNear) << c.x << ", " << c.z;
    EXPECT_EQ(place.towardFar, c.towardFar) << c.x << ", " << c.z;
  }
}

TEST(ArrowAlong, TheArrowsLeadRoomByRoomAlongAShortestWalk) {
  static const FloorData shipped{floorMap, floorLayout};
  newFloor(1);
  FloorRoutes routes;
  routes.survey(1);
  const FloorWalk walk(shipped, 1);
  const StairsPlacement stairs = stairsOf(1);
  const Room lift{roomXOf(stairs.downStairX), roomZOf(stairs.downStairZ)};
  const Room goals[1] = {lift};
  const RoomCosts costs = routes.costsTo(goals);
  Room at = walk.start();
  int rooms = 0;
  for (bool stuck = false; rooms < RoomCount; ++rooms) {
    const Facing arrow = arrowAlong(routes, costs, heroPlace(roomCornerX(at.x), roomCornerZ(at.z)), stuck);
    ASSERT_FALSE(stuck);
    if (arrow == Facing::None) break;
    const Room next = stepToward(at, static_cast<int32_t>(arrow));
    ASSERT_GE(routes.stepCost(at, next), 1) << "through a wall from " << at.x << ", " << at.z;
    at = next;
  }
  EXPECT_EQ(at, lift);
  EXPECT_EQ(rooms, walk.walk(lift, 0).value_or(-1));
  // Halfway between two rooms he goes on to the end that costs less, counting the way there.
  bool stuck = false;
  const Room first = stepToward(
      walk.start(), static_cast<int32_t>(arrowAlong(
                        routes, costs, heroPlace(roomCornerX(walk.start().x), roomCornerZ(walk.start().z)), stuck)));
  const int32_t midX = (roomCornerX(walk.start().x) + roomCornerX(first.x)) / 2;
  const int32_t midZ = (roomCornerZ(walk.start().z) + roomCornerZ(first.z)) / 2;
  const Facing onward = arrowAlong(routes, costs, heroPlace(midX, midZ), stuck);
  EXPECT_EQ(stepToward(walk.start(), static_cast<int32_t>(onward)), first);
}

TEST(ArrowAlong, NoArrowWhereNoWayLeads) {
  newFloor(1);  // no key: the rooms behind the door are out of reach
  FloorRoutes routes;
  routes.survey(1);
  const Room goals[1] = {{6, 8}};
  const RoomCosts costs = routes.costsTo(goals);
  bool stuck = false;
  EXPECT_EQ(arrowAlong(routes, costs, heroPlace(roomCornerX(6), roomCornerZ(7)), stuck), Facing::None);
  EXPECT_TRUE(stuck);
}

}  // namespace
