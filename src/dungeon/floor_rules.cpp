/*
 * Tests a FloorData against the structural rules and appends a violation for each breach, leaving
 * the data itself untouched. checkFloorRules, at the bottom, limits the floor number and then runs
 * the passes in turn: grid, stairs, doors and things floor by floor, and last the content with its
 * totals. The passes share nothing but the violations list, so one pass does not rely on another
 * having succeeded. After a breach a pass moves on to the next cell, slot or floor, so a single
 * call can report many of them.
 */
#include "dungeon/floor_rules.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "dungeon/content_pattern.h"
#include "dungeon/door_position.h"

namespace {

using Violations = std::vector<FloorViolation>;

// Does no range check; the floors handed to it stay within 0 to LastFloor because checkFloorRules
// clamps first.
size_t at(int floor) { return static_cast<size_t>(floor); }

// The ring is two cells thick on each side: rows 0, 1, 19 and 20, and columns 0, 1, 31 and 32.
bool outerRingCell(int row, int column) {
  return row <= 1 || row >= MapRows - 2 || column <= 1 || column >= MapColumns - 2;
}

// What the outer ring holds at a place: row 0 and row 20 alternate squares and walls
// (row 0 may mark a square), rows 1 and 19 alternate walls and posts, columns 0 and 32
// alternate squares and walls, columns 1 and 31 walls and posts.
bool ringCodeFits(CellCode code, int row, int column) {
  const bool evenColumn = column % 2 == 0, evenRow = row % 2 == 0;
  if (row == 0 || row == MapRows - 1) {
    if (!evenColumn) return code == CellCode::OuterWallX;
    // With the even column already settled above, this allows a mark at columns 2 to 30 of row 0;
    // the corners at 0 and 32 stay plain.
    const bool markable = row == 0 && column > 1 && column < MapColumns - 2;
    return code == CellCode::OuterRoom || (markable && code == CellCode::OuterRoomMark);
  }
  if (row == 1 || row == MapRows - 2) return code == (evenColumn ? CellCode::OuterWallZ : CellCode::OuterPost);
  if (column == 0 || column == MapColumns - 1) return code == (evenRow ? CellCode::OuterRoom : CellCode::OuterWallZ);
  // Only columns 1 and 31 get this far, and only because the caller has asked outerRingCell first;
  // for an inner cell the answer would mean nothing.
  return code == (evenRow ? CellCode::OuterWallX : CellCode::OuterPost);
}

// Rooms sit where row and column are both even. A cell between two rooms is odd in exactly one of
// them and may be open or walled: (2, 3) takes GapX or WallX, (3, 2) takes GapZ or WallZ. Odd in
// both is a post.
bool innerCodeFits(CellCode code, int row, int column) {
  const bool evenRow = row % 2 == 0, evenColumn = column % 2 == 0;
  if (evenRow && evenColumn) return code == CellCode::Room;
  if (evenRow) return code == CellCode::GapX || code == CellCode::WallX;
  if (evenColumn) return code == CellCode::GapZ || code == CellCode::WallZ;
  return code == CellCode::Post;
}

// Prints the number, so a value that matches no CellCode can be reported too.
std::string codeName(CellCode code) { return "code " + std::to_string(static_cast<int32_t>(code)); }

void checkGrid(const FloorData& data, int through, Violations& out) {
  for (int floor = 0; floor <= through; ++floor) {
    for (int row = 0; row < MapRows; ++row) {
      for (int column = 0; column < MapColumns; ++column) {
        const CellCode code = cellAt(data.map, floor, row, column);
        const GridCell cell{row, column};
        if (outerRingCell(row, column)) {
          // A code that does not fit its place is reported for that alone. One that fits is then
          // compared with floor 1, which catches a mark in row 0 that floor 1 lacks, or the
          // reverse. If floor 1 itself is wrong at a cell, each later floor with a fitting code
          // there is reported as different.
          if (!ringCodeFits(code, row, column))
            out.push_back({floor, {}, cell, codeName(code) + " breaks the fixed outer ring"});
          else if (floor > 1 && code != cellAt(data.map, 1, row, column))
            out.push_back({floor, {}, cell, "the outer ring differs from floor 1's"});
        } else if (!innerCodeFits(code, row, column)) {
          out.push_back({floor, {}, cell, codeName(code) + " does not belong at a cell of this row and column parity"});
        }
        // Stands outside the chain above, so one cell of entry 0 can give two violations: a code
        // unfit for its place and a difference from floor 1.
        if (floor == 0 && code != cellAt(data.map, 1, row, column))
          out.push_back({0, {}, cell, "floor entry 0 is not a copy of floor 1"});
      }
    }
  }
}

void checkStairs(const FloorLayout& L, int through, Violations& out) {
  // Floor f lays out its down stairs, entry f + 1; entry 51 is settled with floor 50.
  for (int entry = 0; entry <= std::min(through + 1, StairEntries - 1); ++entry) {
    if (entry == StairEntries - 1 && through < LastFloor) break;
    const auto e = static_cast<size_t>(entry);
    const Room room{L.stairX[e], L.stairZ[e]};
    // There is one more staircase entry than there are floors, so a breach at entry 51 is filed
    // under floor 50.
    const int floor = entry < FloorCount ? entry : LastFloor;
    // Entries 2 to 50 must be present. Entry 1 has a room but no staircase, and entries 0 and 51
    // have neither.
    const int32_t wanted = (entry >= 2 && entry <= LastFloor) ? 1 : 0;
    if (L.stairPresent[e] != wanted)
      out.push_back({floor,
                     {},
                     {},
                     "staircase entry " + std::to_string(entry) + " must be " +
                         (wanted ? "present" : "absent (stairPresent 0)")});
    // Entry 1 is absent but its room is where a new game starts.
    const bool placed = entry >= 1 && entry <= LastFloor;
    if (placed && !isInnerRoom(room))
      out.push_back({floor, room, {}, "staircase entry " + std::to_string(entry) + " is not an inner room"});
    if (!placed && (room.x != 0 || room.z != 0))
      out.push_back({floor, room, {}, "unused staircase entry " + std::to_string(entry) + " must have coordinates 0"});
    // Compares a floor's up stairs with the next entry, its down stairs. With through at 10, entry
    // 11 is checked as floor 10's way down, but the pair 11 and 12 is skipped because floor 11 is
    // not laid out yet.
    if (entry >= 1 && entry < LastFloor && entry <= through && room == Room{L.stairX[e + 1], L.stairZ[e + 1]})
      out.push_back({entry, room, {}, "the up and down stairs share one room"});
  }
}

// A thing of a floor: where it stands and whether it stops the hero.
struct Thing {
  // The kind without its slot number, so two crystals in one room are reported as "the crystal and
  // the crystal".
  std::string name;
  Room room;
  bool blocks = false;
};

// Checks a group of slots (key, crystal) or a single one: flags 0/1 or a facing,
// empty slots zero, used slots in inner rooms, slots filled from 0 upward.
void checkSlots(int floor, const std::string& name, const int32_t* x, const int32_t* z, const int32_t* flag,
                size_t count, int32_t highestFlag, bool blocks, std::vector<Thing>& things, Violations& out) {
  // Stays set once an empty slot has passed, so each used slot after the gap is reported, not just
  // the first.
  bool emptySeen = false;
  for (size_t s = 0; s < count; ++s) {
    const Room room{x[s], z[s]};
    const std::string what = count > 1 ? name + " slot " + std::to_string(s) : name;
    if (flag[s] < 0 || flag[s] > highestFlag) {
      out.push_back(
          {floor,
           {},
           {},
           what + " has flag or facing " + std::to_string(flag[s]) + ", not 0 to " + std::to_string(highestFlag)});
      // With a bad flag it is unclear whether the slot is used, so it neither counts as empty nor
      // joins things.
      continue;
    }
    if (flag[s] == 0) {
      emptySeen = true;
      if (room.x != 0 || room.z != 0) out.push_back({floor, room, {}, what + " is empty but has coordinates"});
      continue;
    }
    if (emptySeen) out.push_back({floor, room, {}, what + " is used after an empty slot"});
    if (!isInnerRoom(room)) {
      out.push_back({floor, room, {}, what + " is not in an inner room"});
      continue;
    }
    // Only used slots standing in inner rooms are handed on, so the shared room test in
    // checkThings does not repeat faults already reported here. A slot used after an empty one is
    // still included.
    things.push_back({name, room, blocks});
  }
}

void checkDoors(const FloorData& data, int floor, Violations& out) {
  const auto& L = data.layout;
  const auto f = at(floor);
  bool emptySeen = false;
  int used = 0;
  std::vector<GridCell> cells;
  for (size_t s = 0; s < DoorSlots; ++s) {
    const int32_t facing = L.doorFacing[f][s];
    const std::string what = "door slot " + std::to_string(s);
    if (facing == 0) {
      emptySeen = true;
      if (L.doorX[f][s] != 0 || L.doorZ[f][s] != 0)
        out.push_back({floor, {}, {}, what + " is empty but has coordinates"});
      continue;
    }
    // Counted before the position is tested, so misplaced doors also count towards the limit at
    // the end.
    ++used;
    if (emptySeen) out.push_back({floor, {}, {}, what + " is used after an empty slot"});
    const auto position = doorPosition(L.doorX[f][s], L.doorZ[f][s], facing);
    if (!position) {
      out.push_back({floor,
                     {},
                     {},
                     what + " at (" + std::to_string(L.doorX[f][s]) + ", " + std::to_string(L.doorZ[f][s]) +
                         ") facing " + std::to_string(facing) + " does not follow the door position rule"});
      continue;
    }
    // Facings 1 and 3 need an opening in an odd row, GapZ; the other facings need one in an odd
    // column, GapX. A wall in that cell fails as well, since only the exact gap code passes.
    const CellCode wanted = (facing == 1 || facing == 3) ? CellCode::GapZ : CellCode::GapX;
    if (cellAt(data.map, floor, position->cell.row, position->cell.column) != wanted) {
      out.push_back({floor, position->room, position->cell,
                     what + " facing " + std::to_string(facing) + " must stand in a " +
                         (wanted == CellCode::GapZ ? "GapZ" : "GapX") + " cell"});
      continue;
    }
    // Compares with each earlier door that passed the tests above. Three doors in one gap give
    // three violations: one for the second door and two for the third.
    for (const auto& other : cells)
      if (other == position->cell)
        out.push_back({floor, position->room, position->cell, what + " shares its gap with another door"});
    cells.push_back(position->cell);
  }
  if (used > MostDoorsPerFloor) out.push_back({floor, {}, {}, std::to_string(used) + " doors, more than three"});
}

// Collects what stands on the floor through checkSlots, adds the stairs and floor 50's boss and
// dog, then compares the rooms pair by pair.
void checkThings(const FloorData& data, int floor, Violations& out) {
  const auto& L = data.layout;
  const auto f = at(floor);
  std::vector<Thing> things;
  checkSlots(floor, "key", L.keyX[f].data(), L.keyZ[f].data(), L.keyInitial[f].data(), KeySlots, 1, false, things, out);
  checkSlots(floor, "crystal", L.crystalX[f].data(), L.crystalZ[f].data(), L.crystalPresent[f].data(), CrystalSlots, 1,
             true, things, out);
  // A single field is passed by address as an array of one, which also makes checkSlots leave the
  // slot number out of its messages.
  checkSlots(floor, "coin", &L.coinX[f], &L.coinZ[f], &L.coinInitial[f], 1, 1, true, things, out);
  checkSlots(floor, "save stone", &L.stoneX[f], &L.stoneZ[f], &L.stoneFacing[f], 1, 4, true, things, out);
  checkSlots(floor, "magic circle", &L.circleX[f], &L.circleZ[f], &L.circlePresent[f], 1, 1, false, things, out);
  if (floor == 0) {
    for (const auto& t : things) out.push_back({0, t.room, {}, "floor entry 0 is never played and holds no " + t.name});
    // Leaves before the stairs are added, since entry 0 has none to stand on.
    return;
  }
  // The hero stands on the stairs when he arrives (floor 1: where a game starts), and
  // floor 50's boss and dog appear only where nothing stands.
  things.push_back({"up stairs", {L.stairX[f], L.stairZ[f]}, false});
  if (floor < LastFloor) things.push_back({"down stairs", {L.stairX[f + 1], L.stairZ[f + 1]}, false});
  if (floor == LastFloor) {
    things.push_back({"boss", {9, 9}, false});
    things.push_back({"dog", {15, 2}, false});
  }
  // Starting j at i + 1 meets each pair once. Sharing is allowed while neither thing blocks: a key
  // may lie on the up stairs, a crystal may not.
  for (size_t i = 0; i < things.size(); ++i)
    for (size_t j = i + 1; j < things.size(); ++j)
      if (things[i].room == things[j].room && (things[i].blocks || things[j].blocks))
        out.push_back(
            {floor,
             things[i].room,
             {},
             "the " + things[i].name + " and the " + things[j].name + " share a room, and one of them stops the hero"});
}

void checkContent(const FloorLayout& L, int through, Violations& out) {
  int crystals = 0;
  for (int floor = 1; floor <= through; ++floor) {
    const auto f = at(floor);
    // Comparing two yes or no answers catches both a missing coin and one too many; the circle and
    // the stone below work the same way.
    if ((L.coinInitial[f] != 0) != hasCoin(floor))
      out.push_back({floor, {}, {}, hasCoin(floor) ? "this floor must have a coin" : "this floor has no coin"});
    if ((L.circlePresent[f] != 0) != hasCircle(floor))
      out.push_back(
          {floor, {}, {}, hasCircle(floor) ? "this floor must have a magic circle" : "this floor has no magic circle"});
    if ((L.stoneFacing[f] != 0) != hasStone(floor))
      out.push_back(
          {floor, {}, {}, hasStone(floor) ? "this floor must have a save stone" : "this floor has no save stone"});
    // Adds one for a nonzero flag whatever its value, so a bad flag does not distort the total.
    for (size_t s = 0; s < CrystalSlots; ++s) crystals += L.crystalPresent[f][s] != 0 ? 1 : 0;
    if (floor == LastFloor && (L.crystalPresent[f][0] | L.crystalPresent[f][1] | L.crystalPresent[f][2]) != 0)
      out.push_back({floor, {}, {}, "the boss floor has no crystals"});
    // Both lists are built as text so that the same strings serve the comparison and the message.
    // The blank before each number sets it off from the word "kinds" or "not".
    std::string have, want;
    for (int slot = 0; slot < EnemySlots; ++slot) {
      have += ' ' + std::to_string(L.enemyKind[f][static_cast<size_t>(slot)]);
      want += ' ' + std::to_string(enemyKindFor(floor, slot));
    }
    if (have != want) out.push_back({floor, {}, {}, "the enemy slots hold kinds" + have + ", not" + want});
  }
  // The total is complete only once floor 50 is included; for fewer floors a lower sum is normal.
  if (through == LastFloor && crystals != CrystalsInGame)
    out.push_back(
        {LastFloor, {}, {}, "the door to the boss needs 100 crystals, the floors hold " + std::to_string(crystals)});
  // The loop above starts at floor 1, so entry 0 gets its own test here, whatever the value of
  // through.
  for (size_t s = 0; s < EnemySlots; ++s)
    if (L.enemyKind[0][s] != 0) out.push_back({0, {}, {}, "floor entry 0 is never played and has no monsters"});
  for (size_t s = 0; s < DoorSlots; ++s)
    if (L.doorFacing[0][s] != 0) out.push_back({0, {}, {}, "floor entry 0 is never played and has no doors"});
}

}  // namespace

void checkFloorRules(const FloorData& data, std::vector<FloorViolation>& violations, int throughFloor) {
  // Values below 0 become 0 and values above 50 become 50, which keeps the array indexes of the
  // passes in range.
  const int through = std::clamp(throughFloor, 0, LastFloor);
  checkGrid(data, through, violations);
  checkStairs(data.layout, through, violations);
  for (int floor = 0; floor <= through; ++floor) {
    // The doors of entry 0 are left to checkContent, which wants every one of those slots empty.
    if (floor > 0) checkDoors(data, floor, violations);
    checkThings(data, floor, violations);
  }
  checkContent(data.layout, through, violations);
}
