#pragma once

#include <optional>
#include <string>

#include "sys/dialog/dialog_state.h"

struct ImGuiContext;

namespace sys {

// The ImGui side of a dialog: its own ImGui context with the dialog's look and font,
// and the layout of one frame. The renderer and platform backends are the caller's.
class DialogView {
 public:
  // Pixels per dialog unit.
  static constexpr int Scale = 2;

  DialogView(const DialogTemplate& dialog, DialogState& state, const std::string& fontPath);
  ~DialogView();
  DialogView(const DialogView&) = delete;
  DialogView& operator=(const DialogView&) = delete;

  int pixelWidth() const { return dialog_.width * Scale; }
  int pixelHeight() const { return dialog_.height * Scale; }

  // Lays out one frame between ImGui::NewFrame and ImGui::Render; the command the
  // player gave in it: IdOk from the button or Enter, IdCancel from Escape.
  std::optional<int> layOut();

 private:
  const DialogTemplate& dialog_;
  DialogState& state_;
  ImGuiContext* context_ = nullptr;
  bool popupWasOpen_ = false;
};

}  // namespace sys
