#include "app/save_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/game_state.h"
#include "core/saved_progress.h"
#include "player/player.h"

namespace {

class SaveFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("morvane2_save_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "fprintf.txt").string();
    fillGame(7);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // A game with a recognisable value in every table.
  static void fillGame(int seed) {
    currentFloor = 3;
    keysHeld = 1;
    crystalsBroken = 2;
    coinsCollected = 0;
    player.posX = 12500;
    player.posY = 100;
    player.posZ = -7500;
    player.opacity = 1000;
    player.level = 4;
    player.hp = 87;
    player.soulPoints = 55;
    for (int f = 0; f < FloorCount; ++f) {
      for (int i = 0; i < 3; ++i) crystalState[f][i] = (f + i + seed) % 2 == 0 ? 4 : 0;
      for (int i = 0; i < 10; ++i) doorState[f][i] = (f * 3 + i + seed) % 4;
      for (int i = 0; i < 3; ++i) keyPresent[f][i] = (f + i + seed) % 2;
      coinPresent[f] = (f + seed) % 2;
    }
    for (int i = 0; i < FloorCount * FloorCells; ++i) exploredMap[i] = (i * 7 + seed) % 6;
  }

  std::vector<std::string> lines() {
    std::ifstream file(path_);
    std::vector<std::string> out;
    for (std::string line; std::getline(file, line);) out.push_back(line);
    return out;
  }

  std::string contents() {
    std::ifstream file(path_, std::ios::binary);
    std::ostringstream s;
    s << file.rdbuf();
    return s.str();
  }

  std::filesystem::path dir_;
  std::string path_;
};

TEST_F(SaveFile, WritesTheFixedLayout) {
  ASSERT_TRUE(writeSaveFile(3, path_));
  auto l = lines();
  ASSERT_EQ(l.size(), 1231u);
  EXPECT_EQ(l[0], "   3   1   2   0");
  EXPECT_EQ(l[1], "   12500     100   -7500    1000       4      87      55");
  EXPECT_EQ(l[2].size(), 6u);   // crystals of floor 0
  EXPECT_EQ(l[53], "");         // after the 51 crystal lines
  EXPECT_EQ(l[54].size(), 20u); // doors of floor 0
  EXPECT_EQ(l[105], "");
  EXPECT_EQ(l[158].size(), 102u);  // the coins of all floors
  EXPECT_EQ(l[159], "");
  EXPECT_EQ(l[160].size(), 66u);  // floor 0, row 0 of the automap
}

TEST_F(SaveFile, ContinuingRestoresEverythingSaved) {
  ASSERT_TRUE(writeSaveFile(currentFloor, path_));
  std::string saved = contents();
  fillGame(3);  // play on: every table changes
  currentFloor = 9;
  player.posX = 2500;
  ASSERT_EQ(readSaveFile(path_), 1);
  EXPECT_EQ(currentFloor, 3);
  EXPECT_EQ(player.posX, 12500);
  EXPECT_EQ(player.posZ, -7500);
  EXPECT_EQ(player.hp, 87);
  // Written again, the restored game is the same file byte for byte.
  ASSERT_TRUE(writeSaveFile(currentFloor, path_));
  EXPECT_EQ(contents(), saved);
}

TEST_F(SaveFile, ReadsWindowsLineEnds) {
  ASSERT_TRUE(writeSaveFile(3, path_));
  std::string lf = contents();
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::ofstream(path_, std::ios::binary) << crlf;
  fillGame(3);
  ASSERT_EQ(readSaveFile(path_), 1);
  ASSERT_TRUE(writeSaveFile(currentFloor, path_));
  EXPECT_EQ(contents(), lf);
}

TEST_F(SaveFile, NoFileStartsANewGameAndChangesNothing) {
  currentFloor = 9;
  EXPECT_EQ(readSaveFile(path_), 0);
  EXPECT_EQ(currentFloor, 9);
}

TEST_F(SaveFile, ADamagedFileIsRefusedWholeAndKept) {
  ASSERT_TRUE(writeSaveFile(3, path_));
  const std::string good = contents();
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"cut short", good.substr(0, good.size() / 2)},
      {"floor out of range", "  51" + good.substr(4)},
      {"hero outside the map", good.substr(0, 17) + "   99999" + good.substr(25)},
      {"door state out of range", good.substr(0, good.find("\n\n") + 2) + " 7" + good.substr(good.find("\n\n") + 4)},
      {"empty", ""},
  };
  for (const Case& c : cases) {
    std::ofstream(path_, std::ios::binary | std::ios::trunc) << c.text;
    fillGame(3);
    currentFloor = 9;
    EXPECT_EQ(readSaveFile(path_), 0) << c.what;
    EXPECT_EQ(currentFloor, 9) << c.what;
    EXPECT_EQ(player.posX, 12500) << c.what;
    EXPECT_EQ(exploredMap[5], (5 * 7 + 3) % 6) << c.what;
    EXPECT_TRUE(std::filesystem::exists(path_ + ".damaged")) << c.what;
    std::filesystem::remove(path_ + ".damaged");
  }
}

TEST_F(SaveFile, AFailedWriteKeepsTheOldSave) {
  ASSERT_TRUE(writeSaveFile(3, path_));
  const std::string old = contents();
  // The temporary file cannot be made where a directory already stands.
  std::filesystem::create_directory(path_ + ".new");
  currentFloor = 5;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeSaveFile(5, path_));
  // The save sound has played: the player is told once that nothing was saved.
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("could not be saved"), std::string::npos) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
  EXPECT_EQ(contents(), old);
}

}  // namespace
