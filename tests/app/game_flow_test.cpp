// The main loop and the state machine, driven headless as the end-to-end tests do.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "app/exit_codes.h"
#include "core/game_state.h"

namespace {

class GameFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("morvane2_flow_" + std::to_string(::getpid()) + "_" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    // The player's folders inside the test's own.
    ::setenv("XDG_DATA_HOME", (dir_ / "share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs the game headless with a script; returns the exit code.
  int run(const std::string& script, std::vector<std::string> extra = {}) {
    std::ofstream(dir_ / "input.txt") << script;
    std::vector<std::string> args = {"morvane2", "--headless",
                                     "--seed",   "1",
                                     "--input",  (dir_ / "input.txt").string(),
                                     "--trace",  (dir_ / "trace.jsonl").string(),
                                     "--data",   MORVANE2_BINARY_DIR "/data"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return gameMain(static_cast<int>(argv.size()), argv.data());
  }

  std::vector<std::string> trace() {
    std::ifstream file(dir_ / "trace.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  static int field(const std::string& line, const std::string& name) {
    size_t at = line.find("\"" + name + "\":");
    EXPECT_NE(at, std::string::npos) << name << " in " << line;
    return std::stoi(line.substr(at + name.size() + 3));
  }

  std::filesystem::path dir_;
};

TEST_F(GameFlow, FramesEndTheRunWithOneTraceLineAStep) {
  EXPECT_EQ(run("", {"--frames", "10"}), 0);
  auto lines = trace();
  ASSERT_EQ(lines.size(), 10u);
  for (size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(field(lines[i], "step"), static_cast<int>(i));
    field(lines[i], "currentFloor");
  }
  // LoadOpening takes one step; its change shows from the next step on.
  EXPECT_EQ(field(lines[0], "gameState"), Opening);
  EXPECT_EQ(field(lines[9], "gameState"), Opening);
}

TEST_F(GameFlow, EscapeInTheOpeningQuitsWithCodeZero) {
  EXPECT_EQ(run("3 down Escape\n", {"--frames", "10"}), 0);
  EXPECT_EQ(trace().size(), 3u);
}

TEST_F(GameFlow, TheOpeningGivesWayToTheTitleAfter451Steps) {
  // Step 0 is LoadOpening; opening steps 1 .. 451; the title from step 452 on.
  run("", {"--frames", "453"});
  auto lines = trace();
  ASSERT_EQ(lines.size(), 453u);
  EXPECT_EQ(field(lines[450], "gameState"), Opening);
  EXPECT_EQ(field(lines[451], "gameState"), Title);
}

TEST_F(GameFlow, SpaceSkipsTheOpeningAndStartsANewGameOnFloorOne) {
  // Space at step 5 skips to the title; Space confirms the new-game item, Space again starts it.
  run("5 down Space\n6 down Space\n8 down Space\n", {"--frames", "14"});
  auto lines = trace();
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(field(lines[5], "gameState"), Title);
  // Trace lines show the state after their step: step 8 ran NewGame, which leaves floor 0
  // for exactly one step; Descend makes it floor 1.
  EXPECT_EQ(field(lines[8], "gameState"), Descend);
  EXPECT_EQ(field(lines[8], "currentFloor"), 0);
  EXPECT_EQ(field(lines[9], "gameState"), EnterFloor);
  EXPECT_EQ(field(lines[9], "currentFloor"), 1);
  EXPECT_EQ(field(lines[10], "gameState"), Play);
}

TEST_F(GameFlow, TheEndingStraightFromTheCommandLineUntilEscape) {
  EXPECT_EQ(run("700 down Space\n900 down Escape\n", {"--ending", "--frames", "2000"}), 0);
  auto lines = trace();
  ASSERT_EQ(lines.size(), 900u);
  EXPECT_EQ(field(lines[0], "gameState"), Ending);
  EXPECT_EQ(field(lines[0], "endingFrame"), 0);
  EXPECT_EQ(field(lines[899], "gameState"), Ending);
  EXPECT_EQ(field(lines[899], "endingFrame"), 899);
}

TEST_F(GameFlow, QuittingFromTheQuitPromptExitsWithCodeOne) {
  // Play on floor 3, Escape opens the prompt, Left picks quit, Space confirms.
  EXPECT_EQ(run("5 down Escape\n6 down Left\n7 down Space\n", {"--floor", "3", "--frames", "20"}), 1);
  auto lines = trace();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(field(lines[5], "gameState"), QuitPrompt);
}

TEST_F(GameFlow, ReturningFromTheQuitPromptGoesBackToPlay) {
  EXPECT_EQ(run("5 down Escape\n6 down Right\n7 down Space\n", {"--floor", "3", "--frames", "9"}), 0);
  auto lines = trace();
  EXPECT_EQ(field(lines[6], "gameState"), QuitPrompt);
  EXPECT_EQ(field(lines[7], "gameState"), Play);
}

TEST_F(GameFlow, HoldingRightOnFloorOneStopsAtItsFirstWall) {
  // From the start in room (1, 1) east through two openings; the wall east of room
  // (3, 1) stops the hero exactly on its line.
  EXPECT_EQ(run("3 down Right\n", {"--floor", "1", "--frames", "200"}), 0);
  auto lines = trace();
  ASSERT_EQ(lines.size(), 200u);
  EXPECT_EQ(field(lines[3], "posX"), 2540);
  EXPECT_EQ(field(lines[3], "facing"), 2);
  EXPECT_EQ(field(lines[127], "posX"), 7500);
  EXPECT_EQ(field(lines[199], "posX"), 7500);
  EXPECT_EQ(field(lines[199], "posZ"), -2500);
  EXPECT_EQ(field(lines[199], "yawDeg"), 270);
  EXPECT_EQ(field(lines[199], "explored"), 5);  // rooms 1 .. 3 and the two openings between
}

TEST_F(GameFlow, MalformedScriptsStopTheRunBeforeItStarts) {
  EXPECT_EQ(run("3 down Escape\n4 sideways Space\n", {"--frames", "10"}), 2);
  EXPECT_TRUE(trace().empty());
}

}  // namespace

namespace {

TEST_F(GameFlow, AFolderWithoutTheGameDataStopsTheStartWithItsOwnCode) {
  std::filesystem::create_directories(dir_ / "empty");
  testing::internal::CaptureStderr();
  EXPECT_EQ(run("", {"--data", (dir_ / "empty").string(), "--frames", "1"}), ExitNoGameData);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("is not in " + (dir_ / "empty").string()), std::string::npos) << said;
  EXPECT_TRUE(trace().empty()) << "nothing ran";
}

}  // namespace

namespace {

// Without a display the game cannot start: it says so and ends with its own code, not 0.
TEST_F(GameFlow, NoDisplayEndsTheStartWithItsOwnCode) {
  const char* display = std::getenv("DISPLAY");
  const std::string was = display != nullptr ? display : "";
  ::unsetenv("DISPLAY");
  ::unsetenv("WAYLAND_DISPLAY");
  ::setenv("SDL_VIDEODRIVER", "x11", 1);
  std::vector<std::string> args = {"morvane2", "--settings", "0,0,0", "--data", MORVANE2_BINARY_DIR "/data"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  testing::internal::CaptureStderr();
  const int code = gameMain(static_cast<int>(argv.size()), argv.data());
  const std::string said = testing::internal::GetCapturedStderr();
  ::unsetenv("SDL_VIDEODRIVER");
  if (!was.empty()) ::setenv("DISPLAY", was.c_str(), 1);
  EXPECT_EQ(code, ExitNoWindow);
  EXPECT_NE(said.find("no display"), std::string::npos) << said;
}

}  // namespace
