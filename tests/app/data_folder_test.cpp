// A run in a folder without the game's data says so once, not once per missing file.
#include "app/data_folder.h"

#include <gtest/gtest.h>

#include <string>

#include "models/model.h"
#include "platform/sound_system.h"
#include "support/sound_fixtures.h"
#include "sys/audio/recording_audio.h"
#include "sys/audio/segment_file.h"
#include "sys/gfx/recording_device.h"

namespace {

class DataFolder : public ::testing::Test {
 protected:
  void TearDown() override {
    setModelReport(nullptr);
    sys::reportMissingSoundFiles(true);
  }
  // Everything the start-up loads, with standard error captured.
  std::string loadEverything() {
    testing::internal::CaptureStderr();
    checked_ = checkDataFolder();
    soundSystem.start(sys::createRecordingAudio());
    soundSystem.load();
    soundSystem.shutdown();
    sys::RecordingDevice device;
    Model hero;
    hero.load("x/hero.x", device);
    return testing::internal::GetCapturedStderr();
  }
  fixtures::ScratchDirectory scratch_;
  bool checked_ = false;
};

TEST_F(DataFolder, AnEmptyFolderIsNamedInOneLine) {
  const std::string said = loadEverything();
  EXPECT_FALSE(checked_);
  EXPECT_EQ(said, missingDataMessage(std::filesystem::current_path().string()) + "\n");
}

TEST_F(DataFolder, AFolderWithSomeDataStillNamesEachMissingFile) {
  fixtures::writeFile("Main.mid", fixtures::midi(0.1));
  const std::string said = loadEverything();
  EXPECT_TRUE(checked_);
  EXPECT_EQ(said.find("no game data"), std::string::npos);
  EXPECT_NE(said.find("the sound file \"PAtt.wav\" is missing"), std::string::npos);
  EXPECT_NE(said.find("x/hero.x: cannot open the file"), std::string::npos);
}

}  // namespace
