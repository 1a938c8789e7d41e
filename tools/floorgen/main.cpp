// Lays out the fifty floors and writes the floor file the game is built from.
//   floorgen OUTPUT.TXT
// Floor 1 and the rows of floors 2, 5 and 50 that the game fixes are written as they
// are; every other floor comes from its design (designs.cpp). A floor that breaks a
// rule of the floor checker is laid out again from the next seed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "builder.h"
#include "designs.h"
#include "dungeon/content_pattern.h"
#include "dungeon/floor_check.h"
#include "dungeon/floor_text.h"

namespace {

// clang-format off
constexpr const char* FloorOne[MapRows] = {
    "######*#####*####################",
    "#################################",
    "##. . .|. .|. . . . . .|. . . .##",
    "## +-+ + +-+ +-+ +-+ +-+ +-+-+-##",
    "##.|. . . . .|. . .|. . . .|. .##",
    "## +-+ +-+-+-+-+-+ +-+ +-+ +-+ ##",
    "##. .|. .|. .|.|. . .|. .|. .|.##",
    "## + +-+ +-+ + + +-+ +-+ +-+ + ##",
    "##.|.|. . .|. .|.|. .|. . .|. .##",
    "##-+-+-+-+ +-+ + +-+ +-+ +-+ +-##",
    "##.|. . . .|.|. . .|. .|.|. . .##",
    "## + +-+-+ + +-+ +-+-+-+ +-+ + ##",
    "##. . . .|.|.|.|. . . . . . .|.##",
    "## +-+-+ +-+ + +-+ + +-+-+-+ +-##",
    "##.|. . . .|.|. .|.|.|. . . . .##",
    "## +-+ +-+ + + +-+-+-+-+-+-+-+ ##",
    "##.|.|.|. . . . .|. . . . .|. .##",
    "## + +-+-+ +-+-+ +-+-+ + + + +-##",
    "##. . . .|.|. . . .|. .|.|. . .##",
    "#################################",
    "#################################",
};
// clang-format on

// Floors whose down stairs the game fixes (they are the next floor's up stairs).
std::optional<Room> fixedDownStairs(int floor) {
  if (floor == 1) return Room{14, 2};
  if (floor == 4) return Room{2, 7};
  if (floor == 49) return Room{4, 2};
  return std::nullopt;
}

void setFloorOne(FloorData& data) {
  for (int row = 0; row < MapRows; ++row)
    for (int column = 0; column < MapColumns; ++column)
      for (int floor = 0; floor < FloorCount; ++floor)
        data.map[static_cast<size_t>(mapIndex(floor, row, column))] = *gridCode(FloorOne[row][column], row, column);
  auto& L = data.layout;
  L.stairX[1] = 1, L.stairZ[1] = 1, L.stairPresent[1] = 0;
  L.stairX[2] = 14, L.stairZ[2] = 2, L.stairPresent[2] = 1;
  L.doorX[1][0] = 30, L.doorZ[1][0] = 39, L.doorFacing[1][0] = 1;
  L.keyX[1][0] = 3, L.keyZ[1][0] = 4, L.keyInitial[1][0] = 1;
  L.keyX[1][1] = 9, L.keyZ[1][1] = 8, L.keyInitial[1][1] = 1;
  L.crystalX[1][0] = 6, L.crystalZ[1][0] = 5, L.crystalPresent[1][0] = 1;
  L.stoneX[1] = 11, L.stoneZ[1] = 5, L.stoneFacing[1] = 4;
}

// The broken rules that a floor laid out so far answers for.
std::vector<FloorViolation> brokenOn(const FloorCheck& check, int floor) {
  std::vector<FloorViolation> mine;
  for (const auto& v : check.violations)
    if (v.floor == floor) mine.push_back(v);
  return mine;
}

// The walk to the down stairs grows with depth: of the sound layouts a design gives, the
// one whose walk comes nearest this is kept.
int targetWalk(int floor) { return 14 + floor * 3 / 2; }
constexpr int Candidates = 12;
constexpr int Attempts = 400;

const std::vector<std::string> Comments = {
    "The fifty floors of Morvane2, compiled into the game when it is built.",
    "",
    "Written by tools/floorgen (build/tools/floorgen data/floors.txt) from the designs in",
    "tools/floorgen/designs.cpp; running it again overwrites hand edits. Check any change",
    "with build/tools/floorcheck, and look at the floors with build/tools/floorplan out.png.",
    "",
    "Each floor: \"floor N\", its 21 grid rows one character a cell, then its things:",
    "  enemyKind: the kinds of the ten enemy slots",
    "  stairs: X Z present   the up stairs of this floor (the down stairs of the one above)",
    "  door: doorX doorZ facing   one line per door slot, in units of 500 world units:",
    "        facing 1 or 3 at (5X, 5Z + 4), in the opening south of room (X, Z);",
    "        facing 2 or 4 at (5X + 4, 5Z), in the opening east of it",
    "  key: X Z initial   crystal: X Z present   coin: X Z initial",
    "  stone: X Z facing   circle: X Z present",
    "Rooms count from 1, X east and Z south. Facings: 1 up (north), 2 right, 3 down, 4 left.",
    "A door is walked through toward its facing when it is opened; a save stone faces the",
    "room it is used from. Floor entry 0 (a copy of floor 1) and the staircase below floor",
    "50 are not written.",
    "Grid: '.' room, ' ' opening, '|' wall between rooms side by side, '-' wall between",
    "rooms one above the other, '+' corner post, '#' outer ring, '*' marked outer square.",
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: floorgen OUTPUT.TXT\n");
    return 2;
  }
  auto data = std::make_unique<FloorData>();
  setFloorOne(*data);
  bool failed = false;
  for (int floor = 2; floor <= LastFloor; ++floor) {
    const FloorDesign design = designOf(floor);
    std::string why = "no design";
    std::unique_ptr<FloorData> best, last;
    int bestMiss = 0, found = 0, bestAttempt = 0, bestWalk = 0;
    for (int attempt = 0; design && attempt < Attempts && found < Candidates; ++attempt) {
      auto trial = std::make_unique<FloorData>(*data);
      FloorBuilder builder(*trial, floor, seedOf(floor) + static_cast<uint64_t>(attempt) * 7919u);
      if (const auto kept = fixedDownStairs(floor + 1)) builder.keepFree(*kept);
      design(builder);
      if (!builder.finish(why)) {
        last = std::move(trial);
        continue;
      }
      const FloorCheck check = checkFloors(*trial, floor);
      const auto broken = brokenOn(check, floor);
      if (!broken.empty()) {
        why = describe(broken.front());
        last = std::move(trial);
        continue;
      }
      ++found;
      const int walk = check.floors.back().stairsWalk;
      const int miss = floor == LastFloor ? 0 : std::abs(walk - targetWalk(floor));
      if (!best || miss < bestMiss) best = std::move(trial), bestMiss = miss, bestAttempt = attempt, bestWalk = walk;
    }
    if (!best) {
      // What is laid out so far is still written, to be looked at.
      std::fprintf(stderr, "floorgen: floor %d cannot be laid out: %s\n", floor, why.c_str());
      failed = true;
      if (last) data = std::move(last);
      break;
    }
    data = std::move(best);
    std::printf("floor %2d: kept attempt %d of %d sound layouts, walk to the down stairs %d (aiming at %d)\n", floor,
                bestAttempt, found, bestWalk, targetWalk(floor));
  }
  const auto text = formatFloorText(*data, Comments);
  if (!text) {
    std::fprintf(stderr, "floorgen: a grid code cannot be written\n");
    return 1;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << *text;
  if (!out.flush()) {
    std::fprintf(stderr, "floorgen: cannot write %s\n", argv[1]);
    return 1;
  }
  return failed ? 1 : 0;
}
