// The floor tables the game is built with.
#include <sstream>

#include <gtest/gtest.h>

#include "dungeon/content_pattern.h"
#include "dungeon/floor_check.h"
#include "dungeon/floor_layout.h"
#include "dungeon/floor_map.h"
#include "shipped_floors.h"

namespace {

// The fixture lists floor 1's codes row by row, parted by white space, so one stream read in loop
// order keeps step with the map. Entry 0 is compared with entry 1 in the same pass.
TEST(FloorTables, FloorOneIsTheGamesFirstFloorCellForCellAndEntryZeroCopiesIt) {
  std::istringstream rows(readText(MORVANE2_FIXTURES_DIR "/floor1_codes.txt"));
  for (int row = 0; row < MapRows; ++row) {
    for (int column = 0; column < MapColumns; ++column) {
      // Set anew for each cell: if the file ends early, the read leaves -1 here instead of the
      // code of the cell before.
      int code = -1;
      rows >> code;
      EXPECT_EQ(static_cast<int>(cellAt(1, row, column)), code) << "row " << row << ", column " << column;
      EXPECT_EQ(cellAt(0, row, column), cellAt(1, row, column)) << "row " << row << ", column " << column;
    }
  }
}

// The same floors exist twice, as shippedFloors() and as the compiled floorMap and floorLayout,
// and a change to one without the other must fail here. Layout fields are compared one by one so
// that a failure names the table that differs; a field added to the layout needs its own line.
TEST(FloorTables, TheCompiledTablesHoldExactlyWhatTheFloorFileSays) {
  const FloorData& file = shippedFloors();
  // Compared inside EXPECT_TRUE, so a mismatch does not print two whole maps.
  EXPECT_TRUE(file.map == floorMap);
  const auto& a = file.layout;
  const auto& b = floorLayout;
  EXPECT_EQ(a.enemyKind, b.enemyKind);
  EXPECT_EQ(a.stairX, b.stairX);
  EXPECT_EQ(a.stairZ, b.stairZ);
  EXPECT_EQ(a.stairPresent, b.stairPresent);
  EXPECT_EQ(a.doorX, b.doorX);
  EXPECT_EQ(a.doorZ, b.doorZ);
  EXPECT_EQ(a.doorFacing, b.doorFacing);
  EXPECT_EQ(a.circleX, b.circleX);
  EXPECT_EQ(a.circleZ, b.circleZ);
  EXPECT_EQ(a.circlePresent, b.circlePresent);
  EXPECT_EQ(a.keyX, b.keyX);
  EXPECT_EQ(a.keyZ, b.keyZ);
  EXPECT_EQ(a.keyInitial, b.keyInitial);
  EXPECT_EQ(a.crystalX, b.crystalX);
  EXPECT_EQ(a.crystalZ, b.crystalZ);
  EXPECT_EQ(a.crystalPresent, b.crystalPresent);
  EXPECT_EQ(a.coinX, b.coinX);
  EXPECT_EQ(a.coinZ, b.coinZ);
  EXPECT_EQ(a.coinInitial, b.coinInitial);
  EXPECT_EQ(a.stoneX, b.stoneX);
  EXPECT_EQ(a.stoneZ, b.stoneZ);
  EXPECT_EQ(a.stoneFacing, b.stoneFacing);
}

// A telling row: stairs, doors, keys, crystals, coin, stone, circle and monster kinds.
struct TellingRow {
  int floor;
  // x, z and the present flag of the up stairs. Floor 1 has {1, 1, 0}: a room is given although
  // the stairs are absent.
  std::array<int32_t, 3> stairs;
  // x, z and facing for each used slot, from slot 0 on; the test expects zeros in the slots after
  // the list.
  std::vector<std::array<int32_t, 3>> doors;
  // Room x and z only. The flag is not written down, as the test expects 1 for each listed slot
  // and 0 for the rest.
  std::vector<std::array<int32_t, 2>> keys, crystals;
  std::array<int32_t, 2> coin;             // {0, 0}: none
  std::array<int32_t, 3> stone, circleAt;  // {0, 0, 0}: none
  std::array<int32_t, EnemySlots> kinds;
};

// These rows are written out by hand, so they catch a fault that the floor file and the compiled
// tables share, which comparing those two cannot show.
TEST(FloorTables, TheTellingRowsOfFloorsOneTwoFiveAndFifty) {
  const TellingRow rows[] = {
      {1, {1, 1, 0}, {{30, 39, 1}}, {{3, 4}, {9, 8}}, {{6, 5}}, {0, 0}, {11, 5, 4}, {0, 0, 0}, {}},
      {2, {14, 2, 1}, {{10, 14, 3}, {74, 45, 4}}, {{10, 1}}, {{3, 4}, {10, 9}}, {8, 9}, {0, 0, 0}, {0, 0, 0}, {}},
      {5,
       {2, 7, 1},
       {{45, 44, 3}, {64, 25, 2}},
       {{8, 3}},
       {{6, 9}},
       {0, 0},
       {3, 2, 1},
       {14, 8, 1},
       {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
      {50,
       {4, 2, 1},
       {{24, 10, 2}, {74, 25, 2}},
       {{6, 9}},
       {},
       {0, 0},
       {0, 0, 0},
       {0, 0, 0},
       {13, 14, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  const auto& L = floorLayout;
  for (const auto& r : rows) {
    SCOPED_TRACE("floor " + std::to_string(r.floor));
    const auto f = static_cast<size_t>(r.floor);
    EXPECT_EQ(L.stairX[f], r.stairs[0]);
    EXPECT_EQ(L.stairZ[f], r.stairs[1]);
    EXPECT_EQ(L.stairPresent[f], r.stairs[2]);
    for (size_t s = 0; s < DoorSlots; ++s) {
      // Slots past the list must be empty: floor 1 lists one door, so slot 0 must hold {30, 39, 1}
      // and each later slot {0, 0, 0}.
      const std::array<int32_t, 3> want = s < r.doors.size() ? r.doors[s] : std::array<int32_t, 3>{};
      EXPECT_EQ((std::array<int32_t, 3>{L.doorX[f][s], L.doorZ[f][s], L.doorFacing[f][s]}), want) << "door slot " << s;
    }
    for (size_t s = 0; s < KeySlots; ++s) {
      const std::array<int32_t, 2> want = s < r.keys.size() ? r.keys[s] : std::array<int32_t, 2>{};
      EXPECT_EQ((std::array<int32_t, 2>{L.keyX[f][s], L.keyZ[f][s]}), want) << "key slot " << s;
      EXPECT_EQ(L.keyInitial[f][s], s < r.keys.size() ? 1 : 0) << "key slot " << s;
      const std::array<int32_t, 2> crystal = s < r.crystals.size() ? r.crystals[s] : std::array<int32_t, 2>{};
      EXPECT_EQ((std::array<int32_t, 2>{L.crystalX[f][s], L.crystalZ[f][s]}), crystal) << "crystal slot " << s;
      EXPECT_EQ(L.crystalPresent[f][s], s < r.crystals.size() ? 1 : 0) << "crystal slot " << s;
    }
    // The expected flag is derived from x, since {0, 0} stands for no coin: floor 2's {8, 9} gives
    // 1, floor 1's {0, 0} gives 0.
    EXPECT_EQ((std::array<int32_t, 3>{L.coinX[f], L.coinZ[f], L.coinInitial[f]}),
              (std::array<int32_t, 3>{r.coin[0], r.coin[1], r.coin[0] != 0 ? 1 : 0}));
    EXPECT_EQ((std::array<int32_t, 3>{L.stoneX[f], L.stoneZ[f], L.stoneFacing[f]}), r.stone);
    EXPECT_EQ((std::array<int32_t, 3>{L.circleX[f], L.circleZ[f], L.circlePresent[f]}), r.circleAt);
    EXPECT_EQ(L.enemyKind[f], r.kinds);
  }
  // Floor 50 has no down stairs.
  EXPECT_EQ(L.stairPresent[51], 0);
}

// The samples show how a new kind comes in. Kind 12 holds slots 0 and 2 on floor 47, all the even
// slots on 48 and all ten on 49; kind 1 starts in the same way on floors 3 and 4.
TEST(FloorTables, MonsterKindsRiseWithDepth) {
  const std::pair<int, std::array<int32_t, EnemySlots>> rows[] = {
      {2, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {3, {1, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {4, {1, 0, 1, 0, 1, 0, 1, 0, 1, 0}},
      {25, {6, 6, 6, 6, 6, 6, 6, 6, 6, 6}},
      {47, {12, 11, 12, 11, 11, 11, 11, 11, 11, 11}},
      {48, {12, 11, 12, 11, 12, 11, 12, 11, 12, 11}},
      {49, {12, 12, 12, 12, 12, 12, 12, 12, 12, 12}},
  };
  for (const auto& [floor, kinds] : rows) EXPECT_EQ(floorLayout.enemyKind[static_cast<size_t>(floor)], kinds) << floor;
}

// Counts what the compiled tables hold on floors 1 to 50; entry 0 is left out because it repeats
// floor 1 and would count its crystal twice.
TEST(FloorTables, TheShippedFloorsHoldTheGamesContent) {
  int crystals = 0;
  for (int floor = 1; floor <= LastFloor; ++floor) {
    const auto f = static_cast<size_t>(floor);
    int here = 0, doors = 0, keys = 0;
    for (size_t s = 0; s < CrystalSlots; ++s) here += floorLayout.crystalPresent[f][s];
    // A door has no present flag; a facing other than 0 marks a used slot.
    for (size_t s = 0; s < DoorSlots; ++s) doors += floorLayout.doorFacing[f][s] != 0 ? 1 : 0;
    for (size_t s = 0; s < KeySlots; ++s) keys += floorLayout.keyInitial[f][s];
    crystals += here;
    EXPECT_LE(here, 3) << floor;
    EXPECT_LE(doors, 3) << floor;
    // Comparing two truth values checks both directions: a listed floor without its coin fails,
    // and so does a coin on any other floor.
    EXPECT_EQ(floorLayout.coinInitial[f] == 1, floor == 2 || floor == 7 || floor == 12 || floor == 17 || floor == 22 ||
                                                   floor == 27 || floor == 32 || floor == 37 || floor == 42 ||
                                                   floor == 46)
        << floor;
    // Multiples of five have a circle up to 45. Floor 50 has none, and floor 49 has one instead.
    EXPECT_EQ(floorLayout.circlePresent[f] == 1, floor % 5 == 0 ? floor <= 45 : floor == 49) << floor;
    EXPECT_EQ(floorLayout.stoneFacing[f] != 0, floor % 2 == 1 && floor < LastFloor) << floor;
  }
  // The total the checker asks for at the door to the boss.
  EXPECT_EQ(crystals, 100);
}

TEST(FloorTables, TheShippedFloorsPassEveryRuleAndPlayThrough) {
  const FloorCheck check = checkFloors(shippedFloors());
  EXPECT_TRUE(check.passed()) << listed(check.violations);
  // Stops the test on a wrong size, because back() below needs an entry and must be floor 50.
  ASSERT_EQ(check.floors.size(), 50u);
  for (const auto& floor : check.floors) EXPECT_TRUE(floor.playable) << floor.floor;
  // Floor 50 has two doors, so the hero must bring at least two keys.
  EXPECT_GE(check.floors.back().keysOnArrival, 2);
}

}  // namespace
