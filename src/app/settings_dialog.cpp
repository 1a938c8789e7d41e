#include "app/settings_dialog.h"

#include "core/settings.h"

namespace {

using sys::ControlKind;

constexpr int FilterList = 1000;
constexpr int ResolutionList = 1001;
constexpr int ShadingList = 1002;
// Lists, LowTexts and HighTexts share one index, so entry 1 is the resolution list in all three.
constexpr int Lists[] = {FilterList, ResolutionList, ShadingList};

// Each list's items, added by the procedure: the low one first, then the high one in
// front of it.
constexpr const char* LowTexts[] = {"低い", "８００×６００", "低い"};
constexpr const char* HighTexts[] = {"高い", "１０２４×７６８", "高い"};

// Where each list's choice is kept, between runs too.
int32_t* const Remembered[] = {&settings.filterSetting, &settings.resolutionSetting, &settings.shadingSetting};

}  // namespace

// The dialog of the original, its Japanese texts exactly, spaced out for an English line
// under each label, item and explanation.
const sys::DialogTemplate& settingsDialogTemplate() {
  static const sys::DialogTemplate dialog{
      "初期設定",
      163,
      250,
      {
          {ControlKind::SunkenStatic, -1, 9, 6, 58, 10, "フィルター", "Filtering"},
          {ControlKind::DropDownList, FilterList, 71, 5, 82, 43, "", ""},
          {ControlKind::SunkenStatic, -1, 9, 30, 58, 10, "画面解像度", "Screen resolution"},
          {ControlKind::DropDownList, ResolutionList, 72, 29, 81, 44, "", ""},
          {ControlKind::SunkenStatic, -1, 9, 54, 59, 10, "シェーディング", "Shading"},
          {ControlKind::DropDownList, ShadingList, 72, 53, 81, 48, "", ""},
          {ControlKind::GroupBox, -1, 10, 77, 142, 151, "説明", "About"},
          {ControlKind::Static, -1, 13, 87, 136, 19, "フィルターとは画面全体を滑らかに表示するかしないかの設定です。",
           "Filtering: whether the whole screen is drawn smoothly or not."},
          {ControlKind::Static, -1, 13, 122, 136, 19, "画面解像度とは画面の密度（きめ細かさ）の設定です。",
           "Screen resolution: how fine (dense) the picture is."},
          {ControlKind::Static, -1, 13, 157, 136, 19, "シェーディングとは物体を滑らかに表示するかしないかの設定です。",
           "Shading: whether objects are drawn smoothly or not."},
          {ControlKind::Static, -1, 14, 192, 135, 17, "【ヒント】動作が遅い場合はすべてのモードを低く設定して下さい。",
           "Hint: if the game runs slowly, set every mode to low."},
          {ControlKind::DefaultButton, sys::IdOk, 120, 233, 30, 11, "OK", ""},
      },
      {{"高い", "High"}, {"低い", "Low"}, {"１０２４×７６８", "1024 × 768"}, {"８００×６００", "800 × 600"}}};
  return dialog;
}

bool settingsDialogProcedure(sys::DialogControls& dialog, sys::DialogMessage message, int commandId) {
  switch (message) {
    case sys::DialogMessage::InitDialog:
      for (int i = 0; i < 3; ++i) {
        dialog.insertString(Lists[i], 0, LowTexts[i]);
        dialog.setCurSel(Lists[i], 0);
      }
      for (int i = 0; i < 3; ++i) {
        dialog.insertString(Lists[i], 0, HighTexts[i]);
        dialog.setCurSel(Lists[i], 0);
      }
      // The choices of the last time (the first item the first time).
      for (int i = 0; i < 3; ++i)
        if (const int32_t last = *Remembered[i]; last == 0 || last == 1) dialog.setCurSel(Lists[i], last);
      return true;
    case sys::DialogMessage::Command:
      // Escape and the close box give IdCancel: the selections are kept just the same.
      if (commandId != sys::IdOk && commandId != sys::IdCancel) return false;
      settings.filterSetting = dialog.getCurSel(FilterList);
      settings.resolutionSetting = dialog.getCurSel(ResolutionList);
      settings.shadingSetting = dialog.getCurSel(ShadingList);
      dialog.endDialog(commandId);
      return true;
  }
  return false;
}

void showSettingsDialog() { sys::dialogBox(settingsDialogTemplate(), settingsDialogProcedure, SettingsDialogFont); }
