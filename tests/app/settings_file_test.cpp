// The settings dialog's choices kept from one run to the next.
#include "app/settings_file.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/sound_fixtures.h"

namespace {

// Writes a Settings record to a file in a scratch directory, reads it back, and compares both the
// fields and what reached stderr. Each test runs on a fixture object of its own, as gtest builds
// one per test. The scratch member comes before path because path is made from it and members are
// initialised in order of declaration.
struct SettingsFile : ::testing::Test {
  fixtures::ScratchDirectory scratch;
  const std::string path = (scratch.path() / SettingsFileName).string();
};

TEST_F(SettingsFile, WhatIsWrittenIsReadBack) {
  // Over the three cases every field is written as both 0 and 1, so a field the reader skipped
  // would keep its default and fail at least once.
  for (Settings written : {Settings{1, 0, 1}, Settings{0, 1, 0}, Settings{1, 1, 1}}) {
    ASSERT_TRUE(writeSettingsFile(path, written));
    Settings read;
    testing::internal::CaptureStderr();
    readSettingsFile(path, read);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read.filterSetting, written.filterSetting);
    EXPECT_EQ(read.resolutionSetting, written.resolutionSetting);
    EXPECT_EQ(read.shadingSetting, written.shadingSetting);
  }
  EXPECT_FALSE(std::filesystem::exists(path + ".new"));
}

TEST_F(SettingsFile, NoFileChangesNothingAndSaysNothing) {
  Settings read{1, 1, 1};
  testing::internal::CaptureStderr();
  readSettingsFile(path, read);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  // Untouched fields add up to 3; a single one reset to 0 would give 2.
  EXPECT_EQ(read.filterSetting + read.resolutionSetting + read.shadingSetting, 3);
}

TEST_F(SettingsFile, ABadLineIsNamedAndItsChoiceKept) {
  std::ofstream(path) << "# hand-edited\nfilter 1\nresolution 2\n\nshading one\nbrightness 1\nshading 1 1\n";
  Settings read;
  testing::internal::CaptureStderr();
  readSettingsFile(path, read);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(read.filterSetting, 1);
  EXPECT_EQ(read.resolutionSetting, 0);
  EXPECT_EQ(read.shadingSetting, 0);
  for (const char* line :
       {"line 3: 'resolution 2'", "line 5: 'shading one'", "line 6: 'brightness 1'", "line 7: 'shading 1 1'"})
    EXPECT_NE(said.find(line), std::string::npos) << line << " in " << said;
  EXPECT_EQ(said.find("line 2"), std::string::npos);
}

TEST_F(SettingsFile, AFileThatCannotBeWrittenLeavesTheOldOneAndSaysSo) {
  ASSERT_TRUE(writeSettingsFile(path, Settings{1, 1, 1}));
  std::filesystem::create_directory(path + ".new");  // in the way of the new file
  testing::internal::CaptureStderr();
  EXPECT_FALSE(writeSettingsFile(path, Settings{0, 0, 0}));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("could not be kept"), std::string::npos);
  // The refused write carried 0, so reading filter 1 shows the earlier file still stands.
  Settings read;
  readSettingsFile(path, read);
  EXPECT_EQ(read.filterSetting, 1);
}

}  // namespace
