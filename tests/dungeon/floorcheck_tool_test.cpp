// The floor checker as the build runs it: build/tools/floorcheck.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "dungeon/floor_text.h"
#include "shipped_floors.h"

namespace {

// A status of -1 stands for no usable exit code: the pipe did not open, or the tool ended other
// than by exiting. It can't be mistaken for the 0, 1 or 2 the tests expect.
struct ToolRun {
  int status = -1;
  std::string output;
};

// Runs the checker with fixed arguments (no outside input reaches the command).
ToolRun floorcheck(const std::string& arguments) {
  // The shell strips the single quotes, so a build path with spaces stays one word. 2>&1 puts
  // error lines into the same pipe, where the tests search for them.
  const std::string command = "'" MORVANE2_BINARY_DIR "/tools/floorcheck' " + arguments + " 2>&1";
  ToolRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[4096];
  // Reads until fread returns 0, before pclose waits for the tool; a tool still writing to a full
  // pipe could otherwise never finish.
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string writeTemporary(const std::string& name, const std::string& text) {
  const std::string path = testing::TempDir() + name;
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the checker opens it.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}

TEST(FloorcheckTool, ReportsFiftyPlayableFloors) {
  const ToolRun run = floorcheck("");
  EXPECT_EQ(run.status, 0) << run.output;
  int floors = 0;
  // Stepping one past each match keeps find from returning the same one forever.
  for (size_t at = 0; (at = run.output.find(": playable: ", at)) != std::string::npos; ++at) ++floors;
  EXPECT_EQ(floors, 50) << run.output;
  EXPECT_NE(run.output.find("\n50 playable floors\n"), std::string::npos) << run.output;
}

TEST(FloorcheckTool, PrintsFloorOneAsTheGameHasIt) {
  const ToolRun run = floorcheck("--print 1");
  EXPECT_EQ(run.status, 0);
  const std::string codes = readText(MORVANE2_FIXTURES_DIR "/floor1_codes.txt");
  EXPECT_EQ(run.output.substr(0, codes.size()), codes);
  EXPECT_NE(run.output.find("\ndoorX: 30 0 0 0 0 0 0 0 0 0\n"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("\nstoneFacing: 4\n"), std::string::npos) << run.output;
  // Unusable arguments exit with 2, unlike broken or unreadable floor files, which exit with 1.
  EXPECT_EQ(floorcheck("--print 51").status, 2);
  EXPECT_EQ(floorcheck("--print x").status, 2);
}

TEST(FloorcheckTool, FailsOnABrokenCopyWithTheFloorRoomAndRule) {
  // Floor 1's crystal walled in: the wall line between rooms (6, 5) and (6, 6) shut.
  auto broken = std::make_unique<FloorData>(shippedFloors());
  // Odd grid rows are wall lines and even columns are rooms: row 11 lies between room rows 5 and
  // 6, and column 12 is room column 6.
  broken->map[static_cast<size_t>(mapIndex(1, 11, 12))] = CellCode::WallZ;
  const auto text = formatFloorText(*broken, {});
  ASSERT_TRUE(text);
  const ToolRun run = floorcheck("'" + writeTemporary("broken-floors.txt", *text) + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("floor  1: BROKEN"), std::string::npos) << run.output;
  EXPECT_NE(
      run.output.find("error: floor 1, room (6, 5): crystal slot 0 cannot be struck from any room the hero reaches"),
      std::string::npos)
      << run.output;
}

TEST(FloorcheckTool, FailsOnADamagedFileWithItsLine) {
  // The second line is taken as grid row 0 of floor 1, and "floor 2" is 7 characters long, hence
  // the message and its line number.
  const ToolRun run = floorcheck("'" + writeTemporary("damaged-floors.txt", "floor 1\nfloor 2\n") + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.output.find("damaged-floors.txt:2: error: floor 1: grid row 0 has 7 characters, not 33"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(floorcheck("'" + testing::TempDir() + "no-such-floors.txt'").status, 1);
}

}  // namespace
