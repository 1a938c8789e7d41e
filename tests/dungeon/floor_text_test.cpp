// Reading and writing the floor file.
#include "dungeon/floor_text.h"

#include <sstream>

#include <gtest/gtest.h>

#include "shipped_floors.h"

namespace {

// The shipped file with one line (1-based) replaced, or removed when text is empty.
std::string withLine(int line, const std::string& text, bool insert = false) {
  // Lines are copied one by one, each ended with a newline. With insert set, the text goes after
  // the given line instead of replacing it, and it may itself hold several lines. A line number of
  // 0 matches nothing and gives the file back unchanged.
  std::istringstream in(readText(MORVANE2_SOURCE_DIR "/data/floors.txt"));
  std::string out, current;
  for (int n = 1; std::getline(in, current); ++n) {
    if (n == line) {
      if (insert) out += current + "\n";
      if (!text.empty() || insert) out += text + "\n";
      continue;
    }
    out += current + "\n";
  }
  return out;
}

// The line of the shipped file where "floor N" stands.
int floorLine(int floor) {
  // The whole line must match, so looking for floor 1 does not stop at "floor 10". The result
  // counts from 1, as withLine does, and 0 means not found.
  std::istringstream in(readText(MORVANE2_SOURCE_DIR "/data/floors.txt"));
  std::string current;
  for (int n = 1; std::getline(in, current); ++n)
    if (current == "floor " + std::to_string(floor)) return n;
  return 0;
}

// Writes the floors out, reads them back and compares the map and a sample of the layout fields.
// The comment handed to the writer must be skipped by the reader.
TEST(FloorText, WritingAndReadingGiveBackTheSameFloors) {
  const auto text = formatFloorText(shippedFloors(), {"a comment"});
  ASSERT_TRUE(text);
  std::vector<FloorTextError> errors;
  const auto again = parseFloorText(*text, errors);
  ASSERT_TRUE(again) << (errors.empty() ? "" : errors[0].message);
  EXPECT_TRUE(again->map == shippedFloors().map);
  EXPECT_EQ(again->layout.doorX, shippedFloors().layout.doorX);
  EXPECT_EQ(again->layout.stairX, shippedFloors().layout.stairX);
  EXPECT_EQ(again->layout.stoneFacing, shippedFloors().layout.stoneFacing);
  EXPECT_EQ(again->layout.crystalPresent, shippedFloors().layout.crystalPresent);
  // Windows line ends read the same.
  std::string crlf;
  for (char c : *text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  EXPECT_TRUE(parseFloorText(crlf, errors));
}

// Line numbers follow from the file's layout: grid row r of a floor is r + 1 lines below its
// "floor N", so row 2 is at one + 3; after the 21 rows comes enemyKind at one + 22 and stairs at
// one + 23. Four keys inserted after the stairs take one + 24 to one + 27, and the last finds the
// three slots full.
TEST(FloorText, DamagedFilesAreRefusedWithTheLineAndTheFault) {
  const int one = floorLine(1), seven = floorLine(7);
  ASSERT_GT(one, 0);
  ASSERT_GT(seven, 0);
  struct Case {
    std::string text;
    // 0 accepts any line, for faults whose place the case does not fix.
    int line;
    std::string says;
  };
  const Case cases[] = {
      {withLine(one + 3, "##. . .|. .|. . . . . .|. . . .#"), one + 3, "grid row 2 has 32 characters"},
      {withLine(one + 3, "##. . .|. .|. . . . . .|. . . x##"), one + 3, "'x' is not a grid character"},
      {withLine(one + 3, "##  . .|. .|. . . . . .|. . . .##"), one + 3, "stands only for an opening"},
      {withLine(seven, "floor 8"), seven, "floor 8 where floor 7 was expected"},
      {withLine(seven, "floor seven"), seven, "expected \"floor N\""},
      {withLine(one + 22, "enemyKind: 0 0 0"), one + 22, "enemyKind needs 10 values, has 3"},
      {withLine(one + 22, "enemyKind: 0 0 0 0 0 0 0 0 0 zero"), one + 22, "not whole numbers"},
      {withLine(one + 22, "monsters: 1"), one + 22, "unknown line \"monsters\""},
      {withLine(one + 23, "stairs: 1 1 0", true), one + 24, "a second stairs line"},
      {withLine(one + 23, "key: 1 2 1\nkey: 1 3 1\nkey: 1 5 1\nkey: 1 6 1", true), one + 27,
       "more key lines than its 3 slots"},
      {withLine(one + 23, "", false), 0, "no stairs line"},
      {"floor 1\n#################################\n", 2, "ends inside the grid of floor 1"},
      {"; nothing but a comment\n", 1, "floors 1 to 50 are missing"},
      {"stairs: 1 1 0\n", 1, "expected \"floor 1\" before anything else"},
      {withLine(floorLine(50), "floor 50") + "floor 51\n", 0, "floor 51 after floor 50"},
  };
  for (const auto& c : cases) {
    std::vector<FloorTextError> errors;
    EXPECT_FALSE(parseFloorText(c.text, errors)) << c.says;
    // Checked before the search, since the failure message below reads errors[0].
    ASSERT_FALSE(errors.empty()) << c.says;
    // Text and line must fit the same error; further errors are allowed, as one damaged line can
    // upset those after it.
    bool found = false;
    for (const auto& e : errors)
      found = found || (e.message.find(c.says) != std::string::npos && (c.line == 0 || e.line == c.line));
    EXPECT_TRUE(found) << c.says << " at line " << c.line << " - first error: line " << errors[0].line << ": "
                       << errors[0].message;
  }
}

TEST(FloorText, AMissingFileIsOneClearError) {
  std::vector<FloorTextError> errors;
  EXPECT_FALSE(loadFloorFile(MORVANE2_FIXTURES_DIR "/no-such-floors.txt", errors));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].line, 0);
  EXPECT_NE(errors[0].message.find("cannot open"), std::string::npos);
}

TEST(FloorText, PrintingAFloorGivesItsCodesAndItsFields) {
  const std::string printed = printFloor(shippedFloors(), 1);
  const std::string codes = readText(MORVANE2_FIXTURES_DIR "/floor1_codes.txt");
  // The print must begin with exactly the fixture's codes. The test stops if not, because the
  // fields are then compared from the point where the codes end. Unused slots are printed as 0,
  // and stairs means entry 1 alone.
  ASSERT_EQ(printed.substr(0, codes.size()), codes);
  EXPECT_EQ(printed.substr(codes.size()),
            "enemyKind: 0 0 0 0 0 0 0 0 0 0\n"
            "stairX: 1\nstairZ: 1\nstairPresent: 0\n"
            "doorX: 30 0 0 0 0 0 0 0 0 0\ndoorZ: 39 0 0 0 0 0 0 0 0 0\ndoorFacing: 1 0 0 0 0 0 0 0 0 0\n"
            "circleX: 0\ncircleZ: 0\ncirclePresent: 0\n"
            "keyX: 3 9 0\nkeyZ: 4 8 0\nkeyInitial: 1 1 0\n"
            "crystalX: 6 0 0\ncrystalZ: 5 0 0\ncrystalPresent: 1 0 0\n"
            "coinX: 0\ncoinZ: 0\ncoinInitial: 0\n"
            "stoneX: 11\nstoneZ: 5\nstoneFacing: 4\n");
}

}  // namespace
