#include "app/settings_dialog.h"

#include "core/settings.h"

namespace {

using sys::ControlKind;

constexpr int FilterList = 1000;
constexpr int ResolutionList = 1001;
constexpr int ShadingList = 1002;
constexpr int Lists[] = {FilterList, ResolutionList, ShadingList};

// Each list's items, added by the procedure: the low one first, then the high one in
// front of it.
constexpr const char* LowTexts[] = {"低い", "８００×６００", "低い"};
constexpr const char* HighTexts[] = {"高い", "１０２４×７６８", "高い"};

}  // namespace

const sys::DialogTemplate& settingsDialogTemplate() {
  static const sys::DialogTemplate dialog{
      "初期設定",
      163,
      162,
      {
          {ControlKind::SunkenStatic, -1, 9, 6, 58, 10, "フィルター"},
          {ControlKind::DropDownList, FilterList, 71, 5, 82, 43, ""},
          {ControlKind::SunkenStatic, -1, 9, 22, 58, 10, "画面解像度"},
          {ControlKind::DropDownList, ResolutionList, 72, 20, 81, 44, ""},
          {ControlKind::SunkenStatic, -1, 9, 37, 59, 10, "シェーディング"},
          {ControlKind::DropDownList, ShadingList, 72, 37, 81, 48, ""},
          {ControlKind::GroupBox, -1, 10, 51, 142, 93, "説明"},
          {ControlKind::Static, -1, 13, 61, 136, 19, "フィルターとは画面全体を滑らかに表示するかしないかの設定です。"},
          {ControlKind::Static, -1, 13, 82, 136, 19, "画面解像度とは画面の密度（きめ細かさ）の設定です。"},
          {ControlKind::Static, -1, 13, 103, 136, 19, "シェーディングとは物体を滑らかに表示するかしないかの設定です。"},
          {ControlKind::Static, -1, 14, 124, 135, 17, "【ヒント】動作が遅い場合はすべてのモードを低く設定して下さい。"},
          {ControlKind::DefaultButton, sys::IdOk, 120, 147, 30, 11, "OK"},
      }};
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
