// The save and the screenshots go to the player's data folder; a save an earlier
// version left in its working folder moves there once, and no save is ever overwritten.
#include "app/player_files.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/sound_fixtures.h"

namespace fs = std::filesystem;

namespace {

// A file that is missing or cannot be opened gives an empty string, so a check against the
// expected text fails rather than throws.
std::string contents(const fs::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class PlayerFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(data_);
    fs::create_directories(old_);
  }
  // playerFiles is a global, so it is put back to its defaults to keep later tests from writing
  // into a scratch folder that is gone.
  void TearDown() override { playerFiles = PlayerFiles{}; }
  // Sets the files up and gives what was said.
  std::string setUp(const std::string& dataFolder) {
    // The messages for the player go to stderr. They are captured so that a test can check the
    // wording and also that nothing was said.
    testing::internal::CaptureStderr();
    setUpPlayerFiles(dataFolder, "/config/", {old_.string()});
    return testing::internal::GetCapturedStderr();
  }
  fixtures::ScratchDirectory scratch_;
  // The trailing slash matters, because the screenshot folder is expected to equal this string
  // exactly.
  fs::path data_ = scratch_.path() / "share/morvane2/";
  fs::path old_ = scratch_.path() / "game";
};

TEST_F(PlayerFilesTest, SavesAndScreenshotsGoToTheDataFolder) {
  EXPECT_EQ(setUp(data_.string()), "");
  EXPECT_EQ(playerFiles.saveFile, (data_ / "fprintf.txt").string());
  EXPECT_EQ(playerFiles.screenshotFolder, data_.string());
  EXPECT_EQ(playerFiles.configFolder, "/config/");
}

TEST_F(PlayerFilesTest, AnOldSaveMovesOnceWithOneLine) {
  std::ofstream(old_ / "fprintf.txt") << "the old game\n";
  std::string said = setUp(data_.string());
  EXPECT_EQ(said, "Morvane2: your saved game " + (old_ / "fprintf.txt").string() + " was moved to " +
                      playerFiles.saveFile + "\n");
  EXPECT_EQ(contents(playerFiles.saveFile), "the old game\n");
  EXPECT_FALSE(fs::exists(old_ / "fprintf.txt"));
  // The old file is gone after the first move, so setting up again must stay silent and leave the
  // moved save in place.
  EXPECT_EQ(setUp(data_.string()), "") << "the second start has nothing to move";
}

TEST_F(PlayerFilesTest, AnExistingSaveIsNeverOverwritten) {
  std::ofstream(data_ / "fprintf.txt") << "the newer game\n";
  std::ofstream(old_ / "fprintf.txt") << "the old game\n";
  std::string said = setUp(data_.string());
  // When both folders hold a save, neither file is touched and the player is told, so no game is
  // lost whichever was wanted.
  EXPECT_NE(said.find("was left where it is"), std::string::npos) << said;
  EXPECT_EQ(contents(data_ / "fprintf.txt"), "the newer game\n");
  EXPECT_EQ(contents(old_ / "fprintf.txt"), "the old game\n");
}

TEST_F(PlayerFilesTest, WithoutADataFolderTheGameSavesInItsWorkingFolder) {
  std::string said = setUp("");
  EXPECT_NE(said.find("no folder for your saves"), std::string::npos) << said;
  // Without a folder in front, the bare name is relative and so refers to the working folder.
  EXPECT_EQ(playerFiles.saveFile, "fprintf.txt");
  EXPECT_EQ(playerFiles.screenshotFolder, "");
}

TEST_F(PlayerFilesTest, MovingNeverReplacesAFile) {
  std::ofstream(old_ / "a") << "a";
  std::ofstream(old_ / "b") << "b";
  EXPECT_FALSE(moveWithoutOverwriting((old_ / "a").string(), (old_ / "b").string()));
  EXPECT_EQ(contents(old_ / "b"), "b");
  // The failed move must not leave an empty file behind: the next move goes to the same name, c,
  // and succeeds only if nothing is there.
  EXPECT_FALSE(moveWithoutOverwriting((old_ / "missing").string(), (old_ / "c").string()));
  EXPECT_TRUE(moveWithoutOverwriting((old_ / "a").string(), (old_ / "c").string()));
  EXPECT_EQ(contents(old_ / "c"), "a");
  EXPECT_FALSE(fs::exists(old_ / "a"));
}

}  // namespace
