// The game finds its data beside the program wherever it is started from, and a run
// that finds none says where it looked, in one line, instead of playing an empty world.
#include "app/data_folder.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "models/model.h"
#include "platform/sound_system.h"
#include "support/sound_fixtures.h"
#include "sys/audio/recording_audio.h"
#include "sys/gfx/recording_device.h"

namespace fs = std::filesystem;

namespace {

// The installed share is a sibling of the program's own folder: /usr/games/ leads to
// /usr/share/morvane2. A folder named by the user replaces both places and is not merely tried
// first.
TEST(DataFolder, LooksBesideABuiltProgramThenInItsInstalledShareUnlessOneIsNamed) {
  EXPECT_EQ(dataFolderCandidates("", "/home/p/morvane2/build/"),
            (std::vector<std::string>{"/home/p/morvane2/build/data", "/home/p/morvane2/share/morvane2"}));
  EXPECT_EQ(dataFolderCandidates("", "/usr/games/"),
            (std::vector<std::string>{"/usr/games/data", "/usr/share/morvane2"}));
  EXPECT_EQ(dataFolderCandidates("elsewhere", "/usr/games/"), std::vector<std::string>{"elsewhere"});
}

class DataFolderSearch : public ::testing::Test {
 protected:
  // Creates the folder, with its parents, inside the scratch directory and returns its full path.
  fs::path folder(const std::string& name) {
    fs::path path = scratch_.path() / name;
    fs::create_directories(path);
    return path;
  }
  // The tests count on this directory being the working folder while they run: one compares
  // current_path() with it, another writes "Main.mid" by its bare name.
  fixtures::ScratchDirectory scratch_;
};

TEST_F(DataFolderSearch, NoDataAnywhereNamesEveryPlaceInOneLineAndStaysPut) {
  // One candidate exists but is empty, the other does not exist; neither counts as data.
  const std::vector<std::string> looked = {folder("build/data").string(), (scratch_.path() / "share").string()};
  testing::internal::CaptureStderr();
  EXPECT_FALSE(enterDataFolder(looked));
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said, missingDataMessage(looked) + "\n");
  EXPECT_NE(said.find(looked[0] + ", " + looked[1]), std::string::npos) << said;
  EXPECT_EQ(fs::current_path(), scratch_.path());
}

TEST_F(DataFolderSearch, TheFirstFolderWithAnyDataBecomesTheWorkingFolder) {
  // The empty folder is passed over and the second is taken. The third also holds data, and a
  // subfolder besides, so it is the order that decides and not how much a folder contains.
  const fs::path empty = folder("empty"), installed = folder("share/morvane2"), later = folder("later");
  fixtures::writeFile((installed / "Main.mid").string(), fixtures::midi(0.1));
  fixtures::writeFile((later / "Main.mid").string(), fixtures::midi(0.1));
  fs::create_directories(later / "x");
  testing::internal::CaptureStderr();
  EXPECT_TRUE(enterDataFolder({empty.string(), installed.string(), later.string()}));
  // A successful search prints nothing, even about the empty folder it passed over.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(fs::current_path(), installed);
}

TEST_F(DataFolderSearch, AFolderWithSomeDataStillNamesEachMissingFile) {
  fixtures::writeFile("Main.mid", fixtures::midi(0.1));
  // A single music file is enough for the folder to count, so the search would accept it; the
  // missing files have to be reported later, by whatever loads them.
  ASSERT_TRUE(holdsGameData("."));
  testing::internal::CaptureStderr();
  // The recording audio and device stand in for real ones, so the loading code runs without sound
  // or graphics hardware.
  soundSystem.start(sys::createRecordingAudio());
  soundSystem.load();
  soundSystem.shutdown();
  sys::RecordingDevice device;
  Model hero;
  hero.load("x/hero.x", device);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("the sound file \"PAtt.wav\" is missing"), std::string::npos) << said;
  EXPECT_NE(said.find("x/hero.x: cannot open the file"), std::string::npos) << said;
}

}  // namespace
