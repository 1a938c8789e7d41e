/*
 * Drives the settings dialog's procedure by hand: InitDialog fills the lists and picks their
 * selections from the global settings, then a Command with IdOk or IdCancel writes the selections
 * back and sets the dialog's result. The order matters, since the selections that a Command stores
 * are first set up by InitDialog. The settings outlive each test, so tests that change them put
 * the defaults back at the end.
 */
#include "app/settings_dialog.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "sys/dialog/dialog_state.h"

namespace {

struct SettingsDialog : ::testing::Test {
  void SetUp() override {
    // 7 is no index into a two-item list, so each selection must fall back to 0. It also marks a
    // setting as untouched: a 0 found later can only have been stored by the procedure.
    settings = Settings{7, 7, 7};
    settingsDialogProcedure(dialog, sys::DialogMessage::InitDialog, 0);
  }
  void TearDown() override { settings = Settings{}; }
  sys::DialogState dialog{settingsDialogTemplate()};
};

TEST_F(SettingsDialog, EachListStartsWithItsHighItemFirstAndSelected) {
  const std::pair<int, std::vector<std::string>> lists[] = {
      {1000, {"高い", "低い"}}, {1001, {"１０２４×７６８", "８００×６００"}}, {1002, {"高い", "低い"}}};
  for (const auto& [id, items] : lists) {
    // Stops the test here on a missing list, because the next line dereferences the pointer.
    ASSERT_NE(dialog.list(id), nullptr) << id;
    EXPECT_EQ(dialog.list(id)->items, items) << id;
    EXPECT_EQ(dialog.getCurSel(id), 0) << id;
  }
  EXPECT_FALSE(dialog.result()) << "the dialog is still up";
}

TEST(SettingsDialogStart, ItStartsWithTheLastChoices) {
  settings = Settings{1, 0, 1};
  sys::DialogState dialog{settingsDialogTemplate()};
  settingsDialogProcedure(dialog, sys::DialogMessage::InitDialog, 0);
  EXPECT_EQ(dialog.getCurSel(1000), 1);
  EXPECT_EQ(dialog.getCurSel(1001), 0);
  EXPECT_EQ(dialog.getCurSel(1002), 1);
  EXPECT_EQ(dialog.list(1000)->items, (std::vector<std::string>{"高い", "低い"})) << "the items stay as they are";
  settingsDialogProcedure(dialog, sys::DialogMessage::Command, sys::IdOk);
  EXPECT_EQ(settings.filterSetting, 1);
  EXPECT_EQ(settings.shadingSetting, 1);
  // No fixture resets the settings for this test, so it does so itself.
  settings = Settings{};
}

TEST(SettingsDialogStart, EveryJapaneseTextHasItsEnglishLine) {
  const sys::DialogTemplate& dialog = settingsDialogTemplate();
  for (const sys::DialogControl& c : dialog.controls) {
    if (c.kind != sys::ControlKind::DropDownList && c.kind != sys::ControlKind::DefaultButton) {
      EXPECT_FALSE(c.english.empty()) << c.text;
    }
  }
  for (const char* item : {"高い", "低い", "１０２４×７６８", "８００×６００"})
    EXPECT_FALSE(dialog.englishOf(item).empty()) << item;
}

TEST_F(SettingsDialog, OkWithoutTouchingAnythingChoosesLinear1024AndGouraud) {
  EXPECT_TRUE(settingsDialogProcedure(dialog, sys::DialogMessage::Command, sys::IdOk));
  EXPECT_EQ(dialog.result(), sys::IdOk);
  EXPECT_EQ(settings.filterSetting, 0);
  EXPECT_EQ(settings.resolutionSetting, 0);
  EXPECT_EQ(settings.shadingSetting, 0);
}

TEST_F(SettingsDialog, CancellingStoresTheSelectionsLikeOk) {
  dialog.setCurSel(1000, 1);
  dialog.setCurSel(1002, 1);
  EXPECT_TRUE(settingsDialogProcedure(dialog, sys::DialogMessage::Command, sys::IdCancel));
  EXPECT_EQ(dialog.result(), sys::IdCancel);
  EXPECT_EQ(settings.filterSetting, 1);
  // List 1001 was not touched, so this 0 is its starting selection stored over the 7.
  EXPECT_EQ(settings.resolutionSetting, 0);
  EXPECT_EQ(settings.shadingSetting, 1);
}

TEST_F(SettingsDialog, OtherCommandsNeitherEndItNorStoreAnything) {
  // 1000 is the id of the first list, neither IdOk nor IdCancel.
  EXPECT_FALSE(settingsDialogProcedure(dialog, sys::DialogMessage::Command, 1000));
  EXPECT_FALSE(dialog.result());
  EXPECT_EQ(settings.filterSetting, 7);
}

}  // namespace
