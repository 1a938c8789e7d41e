// The floor checker catches every kind of broken rule, each shown on a broken copy of
// the shipped floors.
#include "dungeon/floor_check.h"

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "dungeon/room_coordinates.h"
#include "shipped_floors.h"

namespace {

using Mutation = std::function<void(FloorData&)>;

// Each call damages a fresh copy of the shipped floors, so no case sees the changes of another.
std::vector<FloorViolation> violationsOf(const Mutation& mutate) {
  auto copy = std::make_unique<FloorData>(shippedFloors());
  mutate(*copy);
  return checkFloors(*copy).violations;
}

// Returns a reference into the flat map, so callers can assign through it. Room (x, z) sits at row
// 2z, column 2x: room (6, 7) is cell (14, 12), and the line between it and (6, 8) is cell (15,
// 12). The range is not checked here.
CellCode& cell(FloorData& d, int floor, int row, int column) {
  return d.map[static_cast<size_t>(mapIndex(floor, row, column))];
}

// Shuts or opens the wall line between two neighbouring rooms.
void setWall(FloorData& d, int floor, Room a, Room b, bool wall) {
  const GridCell line = wallLineBetween(a, b);
  // Equal z means the rooms are neighbours along x, so their line takes an X code. Rooms (6, 5)
  // and (6, 6) differ in z and get WallZ or GapZ; a code of the other axis would be a grid
  // violation of its own.
  const bool acrossX = a.z == b.z;
  cell(d, floor, line.row, line.column) =
      acrossX ? (wall ? CellCode::WallX : CellCode::GapX) : (wall ? CellCode::WallZ : CellCode::GapZ);
}

void wallIn(FloorData& d, int floor, Room room) {
  for (int32_t facing = 1; facing <= 4; ++facing) {
    const Room n = stepToward(room, facing);
    // Lines toward the outer ring are left alone, because changing them would break the ring rules
    // as well.
    if (isInnerRoom(n)) setWall(d, floor, room, n, true);
  }
}

// Clears coordinates and flag together, because an empty slot with coordinates breaks another
// rule. Later slots are not moved down: taking slot 0 while slot 1 is used leaves a gap, which one
// case below wants and the spare-key test closes itself.
void removeKey(FloorData& d, int floor, size_t slot) {
  const auto f = static_cast<size_t>(floor);
  d.layout.keyX[f][slot] = d.layout.keyZ[f][slot] = d.layout.keyInitial[f][slot] = 0;
}

struct Broken {
  const char* what;
  Mutation mutate;
  // Where the violation must be reported, which need not be the floor changed: a crystal taken
  // from floor 1 is missed on floor 50.
  int floor;
  const char* says;
  // When left empty, the violation's room is not compared.
  std::optional<Room> room = std::nullopt;
};

// One violation must fit floor, text and room together. Others may stand beside it, since one
// change can break several rules: walling in room (3, 4) on floor 1 puts both the key and the room
// itself out of reach.
void expectCaught(const Broken& b) {
  const auto violations = violationsOf(b.mutate);
  bool found = false;
  for (const auto& v : violations)
    found = found || (v.floor == b.floor && v.rule.find(b.says) != std::string::npos && (!b.room || v.room == b.room));
  EXPECT_TRUE(found) << b.what << ": no violation on floor " << b.floor << " saying \"" << b.says << "\"; found:\n"
                     << listed(violations);
}

// Row and column parity decide what a cell may hold: even and even a room, even row and odd column
// a line crossed along x, odd row and even column one crossed along z, odd and odd a post. So GapZ
// at (2, 3), between rooms (1, 1) and (2, 1), is refused although it is a gap.
TEST(FloorCheck, CatchesBrokenGrids) {
  const Broken cases[] = {
      {"an outer wall turned into a room", [](FloorData& d) { cell(d, 7, 0, 3) = CellCode::Room; }, 7,
       "breaks the fixed outer ring"},
      {"a marked outer square unmarked", [](FloorData& d) { cell(d, 7, 0, 6) = CellCode::OuterRoom; }, 7,
       "the outer ring differs from floor 1's"},
      {"an outer post inside", [](FloorData& d) { cell(d, 9, 5, 5) = CellCode::OuterPost; }, 9,
       "does not belong at a cell of this row and column parity"},
      {"a wall where a room is", [](FloorData& d) { cell(d, 1, 2, 2) = CellCode::WallX; }, 1,
       "does not belong at a cell of this row and column parity"},
      {"a gap across the wrong axis", [](FloorData& d) { cell(d, 12, 2, 3) = CellCode::GapZ; }, 12,
       "does not belong at a cell of this row and column parity"},
      {"floor entry 0 unlike floor 1", [](FloorData& d) { cell(d, 0, 2, 3) = CellCode::WallX; }, 0,
       "floor entry 0 is not a copy of floor 1"},
  };
  for (const auto& b : cases) expectCaught(b);
}

// Stair entry n is the up stairs of floor n and also the down stairs of floor n - 1. Hence entry
// 51 is reported on floor 50, and copying entry 2 into entry 3 puts both stairs of floor 2 in one
// room. Entry 1 must be absent, yet its room (1, 1) still may not hold a crystal.
TEST(FloorCheck, CatchesBrokenStairsAndSlots) {
  const Broken cases[] = {
      {"stairs up from floor 1", [](FloorData& d) { d.layout.stairPresent[1] = 1; }, 1,
       "staircase entry 1 must be absent"},
      {"stairs down from floor 50", [](FloorData& d) { d.layout.stairPresent[51] = 1; }, 50,
       "staircase entry 51 must be absent"},
      {"a missing staircase", [](FloorData& d) { d.layout.stairPresent[7] = 0; }, 7,
       "staircase entry 7 must be present"},
      {"stairs outside the rooms", [](FloorData& d) { d.layout.stairX[9] = 16; }, 9, "is not an inner room"},
      {"up and down stairs in one room",
       [](FloorData& d) { d.layout.stairX[3] = d.layout.stairX[2], d.layout.stairZ[3] = d.layout.stairZ[2]; }, 2,
       "the up and down stairs share one room"},
      {"a key slot used after an empty one", [](FloorData& d) { removeKey(d, 1, 0); }, 1,
       "key slot 1 is used after an empty slot"},
      {"an empty slot with coordinates", [](FloorData& d) { d.layout.crystalX[1][1] = 3; }, 1,
       "crystal slot 1 is empty but has coordinates"},
      {"a key outside the rooms", [](FloorData& d) { d.layout.keyX[1][0] = 16; }, 1,
       "key slot 0 is not in an inner room"},
      {"a flag of 2", [](FloorData& d) { d.layout.keyInitial[1][0] = 2; }, 1, "has flag or facing 2"},
      {"a stone facing 5", [](FloorData& d) { d.layout.stoneFacing[1] = 5; }, 1, "has flag or facing 5"},
      {"a crystal on a key", [](FloorData& d) { d.layout.crystalX[1][0] = 9, d.layout.crystalZ[1][0] = 8; }, 1,
       "share a room, and one of them stops the hero", Room{9, 8}},
      {"a crystal on the up stairs", [](FloorData& d) { d.layout.crystalX[1][0] = 1, d.layout.crystalZ[1][0] = 1; }, 1,
       "the crystal and the up stairs share a room"},
      {"a save stone on the down stairs", [](FloorData& d) { d.layout.stoneX[1] = 14, d.layout.stoneZ[1] = 2; }, 1,
       "the save stone and the down stairs share a room"},
      {"a coin where the boss appears",
       [](FloorData& d) { d.layout.coinX[50] = 9, d.layout.coinZ[50] = 9, d.layout.coinInitial[50] = 1; }, 50,
       "the coin and the boss share a room"},
  };
  for (const auto& b : cases) expectCaught(b);
}

// Door coordinates count five to a room: 5n + 4 along the axis in which the door is crossed, 5n
// along the other. Floor 1's door at (30, 39) stands between rooms (6, 7) and (6, 8), while (34,
// 35) lies between (6, 7) and (7, 7) and so needs GapX. A z of 38 fits neither form.
TEST(FloorCheck, CatchesBrokenDoors) {
  const Broken cases[] = {
      {"door coordinates off the rule", [](FloorData& d) { d.layout.doorZ[1][0] = 38; }, 1,
       "does not follow the door position rule"},
      {"a door in a wall", [](FloorData& d) { cell(d, 1, 15, 12) = CellCode::WallZ; }, 1, "must stand in a GapZ cell",
       Room{6, 7}},
      {"a door turned across the other axis",
       [](FloorData& d) { d.layout.doorX[1][0] = 34, d.layout.doorZ[1][0] = 35, d.layout.doorFacing[1][0] = 2; }, 1,
       "must stand in a GapX cell"},
      {"two doors in one gap",
       [](FloorData& d) { d.layout.doorX[1][1] = 30, d.layout.doorZ[1][1] = 39, d.layout.doorFacing[1][1] = 3; }, 1,
       "shares its gap with another door"},
      {"a door used after an empty slot",
       [](FloorData& d) {
         // Slot 0 has to be copied before it is cleared below, or slot 2 would receive zeros.
         d.layout.doorX[1][2] = d.layout.doorX[1][0], d.layout.doorZ[1][2] = d.layout.doorZ[1][0];
         d.layout.doorFacing[1][2] = 1;
         d.layout.doorX[1][0] = d.layout.doorZ[1][0] = d.layout.doorFacing[1][0] = 0;
       },
       1, "door slot 2 is used after an empty slot"},
      {"four doors on a floor",
       [](FloorData& d) {
         // Three more across the openings east of rooms (4, 1), (6, 1) and (8, 1).
         for (size_t s = 1; s <= 3; ++s) {
           // For s = 1 this is room (4, 1), and the door's x is 5 * 4 + 4 = 24, in the line toward
           // (5, 1). The shipped door in slot 0 makes the fourth.
           const Room west{static_cast<int>(2 * s + 2), 1};
           d.layout.doorX[1][s] = 5 * west.x + 4, d.layout.doorZ[1][s] = 5, d.layout.doorFacing[1][s] = 2;
         }
       },
       1, "4 doors, more than three"},
      {"a door facing the wrong way", [](FloorData& d) { d.layout.doorFacing[1][0] = 3; }, 1,
       "door slot 0 faces down, but the hero comes to it from the other side"},
      {"a door nobody can reach",
       [](FloorData& d) {
         // Rooms (1, 9) and (2, 9) shut off, with a door between them.
         setWall(d, 1, {1, 8}, {1, 9}, true);
         setWall(d, 1, {2, 8}, {2, 9}, true);
         setWall(d, 1, {2, 9}, {3, 9}, true);
         // x = 5 * 1 + 4 and z = 5 * 9 put the door between (1, 9) and (2, 9). That line is not
         // walled above, since a door must stand in a gap.
         d.layout.doorX[1][1] = 9, d.layout.doorZ[1][1] = 45, d.layout.doorFacing[1][1] = 2;
       },
       1, "door slot 1 can never be reached"},
  };
  for (const auto& b : cases) expectCaught(b);
}

// Crystals and coins are struck from a neighbouring room across an open line, while keys, stairs
// and circles must be reached themselves. A crystal also blocks its room, so it can cut off what
// lies behind it.
TEST(FloorCheck, CatchesThingsTheHeroCannotReach) {
  const Broken cases[] = {
      {"a crystal behind a wall",
       [](FloorData& d) {
         setWall(d, 1, {6, 5}, {6, 6}, true);
       },
       1, "crystal slot 0 cannot be struck from any room the hero reaches", Room{6, 5}},
      {"a crystal struck only across a wall",
       [](FloorData& d) {
         // Room (6, 4) is open to the hero, but its wall line toward the crystal is shut.
         setWall(d, 1, {6, 5}, {6, 6}, true);
         // Standing next to the crystal must not count as being able to strike it, so this line is
         // set shut whatever the shipped grid has there.
         setWall(d, 1, {6, 4}, {6, 5}, true);
       },
       1, "crystal slot 0 cannot be struck", Room{6, 5}},
      {"a key walled in",
       [](FloorData& d) {
         wallIn(d, 1, {3, 4});
       },
       1, "key slot 0 cannot be reached", Room{3, 4}},
      {"a room walled in",
       [](FloorData& d) {
         wallIn(d, 1, {3, 4});
       },
       1, "this room cannot be reached even with every door open", Room{3, 4}},
      {"a room cut off behind a crystal",
       // (15, 5) is the only way into the dead end (15, 6).
       [](FloorData& d) { d.layout.crystalX[1][0] = 15, d.layout.crystalZ[1][0] = 5; }, 1,
       "this room cannot be reached even with every door open", Room{15, 6}},
      {"the down stairs walled in",
       [](FloorData& d) {
         wallIn(d, 1, {14, 2});
       },
       1, "the down stairs cannot be reached", Room{14, 2}},
      {"the save stone walled in",
       [](FloorData& d) {
         // The stone at (11, 5) has facing 4, toward (10, 5), and is used from that room, so one
         // shut line is enough. The next case turns the stone and leaves the grid alone.
         setWall(d, 1, {10, 5}, {11, 5}, true);
       },
       1, "the save stone cannot be reached to save", Room{11, 5}},
      {"a save stone facing a wall", [](FloorData& d) { d.layout.stoneFacing[1] = 2; }, 1,
       "the save stone faces right, away from where the hero stands to use it", Room{11, 5}},
      {"the magic circle walled in",
       [](FloorData& d) {
         wallIn(d, 5, {14, 8});
       },
       5, "the magic circle cannot be reached", Room{14, 8}},
      {"the coin walled in",
       [](FloorData& d) {
         wallIn(d, 2, {8, 9});
       },
       2, "the coin cannot be struck from any room the hero reaches", Room{8, 9}},
  };
  for (const auto& b : cases) expectCaught(b);
}

// Content is fixed floor by floor, so a thing added is as wrong as a thing missing. Cases that
// remove something clear its coordinates along with its flag or facing, which leaves a properly
// empty slot. The monster message gives the kinds found first, then those expected.
TEST(FloorCheck, CatchesWhatTheShippedFloorsMustHold) {
  const Broken cases[] = {
      {"a floor without its coin",
       [](FloorData& d) { d.layout.coinX[2] = d.layout.coinZ[2] = d.layout.coinInitial[2] = 0; }, 2,
       "this floor must have a coin"},
      {"a coin too many",
       [](FloorData& d) { d.layout.coinX[1] = 15, d.layout.coinZ[1] = 9, d.layout.coinInitial[1] = 1; }, 1,
       "this floor has no coin"},
      {"a floor without its circle",
       [](FloorData& d) { d.layout.circleX[5] = d.layout.circleZ[5] = d.layout.circlePresent[5] = 0; }, 5,
       "this floor must have a magic circle"},
      {"a floor without its save stone",
       [](FloorData& d) { d.layout.stoneX[1] = d.layout.stoneZ[1] = d.layout.stoneFacing[1] = 0; }, 1,
       "this floor must have a save stone"},
      {"a save stone on an even floor",
       [](FloorData& d) { d.layout.stoneX[2] = 15, d.layout.stoneZ[2] = 1, d.layout.stoneFacing[2] = 4; }, 2,
       "this floor has no save stone"},
      {"a monster of the wrong kind", [](FloorData& d) { d.layout.enemyKind[3][1] = 1; }, 3,
       "the enemy slots hold kinds 1 1 1 0 0 0 0 0 0 0, not 1 0 1 0 0 0 0 0 0 0"},
      {"a crystal short",
       [](FloorData& d) { d.layout.crystalX[1][0] = d.layout.crystalZ[1][0] = d.layout.crystalPresent[1][0] = 0; }, 50,
       "the door to the boss needs 100 crystals, the floors hold 99"},
      {"a crystal on the boss floor",
       [](FloorData& d) {
         d.layout.crystalX[50][0] = 8, d.layout.crystalZ[50][0] = 8, d.layout.crystalPresent[50][0] = 1;
       },
       50, "the boss floor has no crystals"},
  };
  for (const auto& b : cases) expectCaught(b);
}

// Opening a door spends a key, so comparing counts is not enough: the floor fails if even one
// choice of doors strands the hero before the down stairs.
TEST(FloorCheck, CatchesAHeroLeftWithoutAKey) {
  const Broken cases[] = {
      {"the down stairs behind the only door, and no key",
       [](FloorData& d) {
         d.layout.stairX[2] = 6, d.layout.stairZ[2] = 7;
         removeKey(d, 1, 0);
         removeKey(d, 1, 1);
       },
       1, "opening no door, the hero is left without a key while the down stairs lie behind a closed door"},
      {"one key and the wrong door opened first",
       [](FloorData& d) {
         // The key at (3, 4) remains. It could open door 0, which leads to the stairs now at (6,
         // 7), but spent on door 1 it buys only a dead end.
         d.layout.stairX[2] = 6, d.layout.stairZ[2] = 7;
         removeKey(d, 1, 1);
         // A second door into the dead end (15, 6), opened from (15, 5).
         d.layout.doorX[1][1] = 75, d.layout.doorZ[1][1] = 29, d.layout.doorFacing[1][1] = 3;
       },
       1, "opening door slot 1, the hero is left without a key"},
  };
  // Row 11, column 30 is the line between (15, 5) and (15, 6), where the second case puts its
  // door. Without an opening there that case would break a door rule too, so the test stops first.
  // The cast only suits cell's parameter; nothing is written.
  ASSERT_EQ(cell(const_cast<FloorData&>(shippedFloors()), 1, 11, 30), CellCode::GapZ);
  for (const auto& b : cases) expectCaught(b);
}

TEST(FloorCheck, CatchesTooFewKeysForTheBossFloor) {
  // Take spare keys away, deepest floors first, until the hero can come to floor 50
  // with fewer than its two doors need; the checker must say so before anything else
  // on the way breaks.
  auto copy = std::make_unique<FloorData>(shippedFloors());
  const int spare = checkFloors(*copy).floors.back().keysOnArrival;
  ASSERT_GE(spare, 2);
  int taken = 0;
  // Ends once spare - 1 keys are gone: with 5 to spare it runs while taken is at most 3, so it
  // takes 4 and leaves 1. Floor 50 is left out because its own key is found after arrival.
  for (int floor = 49; floor >= 1 && taken <= spare - 2; --floor) {
    const auto f = static_cast<size_t>(floor);
    int keys = 0, doors = 0;
    for (size_t s = 0; s < KeySlots; ++s) keys += copy->layout.keyInitial[f][s];
    for (size_t s = 0; s < DoorSlots; ++s) doors += copy->layout.doorFacing[f][s] != 0 ? 1 : 0;
    // A floor with no more keys than doors has none to give.
    if (keys <= doors) continue;
    // The key slot whose removal leaves the floor itself sound.
    for (size_t s = KeySlots; s-- > 0;) {
      if (copy->layout.keyInitial[f][s] == 0) continue;
      // A removal that breaks the floor is dropped with this trial copy, and the next slot is
      // tried.
      auto trial = std::make_unique<FloorData>(*copy);
      removeKey(*trial, floor, s);
      // Slots stay filled from 0: move the last key down into the gap.
      for (size_t t = s; t + 1 < KeySlots; ++t) {
        trial->layout.keyX[f][t] = trial->layout.keyX[f][t + 1];
        trial->layout.keyZ[f][t] = trial->layout.keyZ[f][t + 1];
        trial->layout.keyInitial[f][t] = trial->layout.keyInitial[f][t + 1];
      }
      // With all three slots used, the shift leaves the last key in both slot 1 and slot 2, so
      // slot 2 is cleared. For s = 2 nothing was shifted and this changes nothing.
      removeKey(*trial, floor, KeySlots - 1);
      bool sound = true;
      for (const auto& v : checkFloors(*trial, floor).violations) sound = sound && v.floor != floor;
      if (!sound) continue;
      copy = std::move(trial);
      ++taken;
      break;
    }
  }
  const FloorCheck check = checkFloors(*copy);
  EXPECT_EQ(check.floors.back().keysOnArrival, 1);
  // The rule is compared whole here, so the number of keys it names must be right too.
  bool found = false;
  for (const auto& v : check.violations)
    found = found || (v.floor == 50 && v.rule == "the hero can arrive with only 1 key(s); the two doors need two");
  EXPECT_TRUE(found) << listed(check.violations);
}

// Floor 50 has a fixed order: from the stairs at (4, 2) through door 0 to (5, 2), to the key at
// (6, 9), then through door 1 from (14, 5) to (15, 5) and the dog's corridor. The first two cases
// open a wall elsewhere along the same divide, which makes a way round the door.
TEST(FloorCheck, CatchesABrokenBossFloor) {
  const Broken cases[] = {
      {"the boss's hall open to the stairs",
       [](FloorData& d) {
         setWall(d, 50, {4, 3}, {5, 3}, false);
       },
       50, "the boss's room can be reached without opening door 0", Room{9, 9}},
      {"the dog's corridor open to the hall",
       [](FloorData& d) {
         setWall(d, 50, {14, 2}, {15, 2}, false);
       },
       50, "the dog can be reached without opening door 1", Room{15, 2}},
      {"the boss's room walled in",
       [](FloorData& d) {
         wallIn(d, 50, {9, 9});
       },
       50, "the boss's room cannot be reached once door 0 is open", Room{9, 9}},
      {"no key behind door 0", [](FloorData& d) { removeKey(d, 50, 0); }, 50,
       "a key for door 1 must lie in reach by then"},
      {"a third door",
       [](FloorData& d) { d.layout.doorX[50][2] = 10, d.layout.doorZ[50][2] = 9, d.layout.doorFacing[50][2] = 3; }, 50,
       "the boss floor needs its two doors in slots 0 and 1"},
  };
  for (const auto& b : cases) expectCaught(b);
}

}  // namespace
