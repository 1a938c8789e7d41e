#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sys/dialog/dialog_box.h"

namespace sys {

// The drop-down lists of a running dialog and whether it was ended.
class DialogState final : public DialogControls {
 public:
  explicit DialogState(const DialogTemplate& dialog);

  int insertString(int id, int index, const std::string& text) override;
  int setCurSel(int id, int index) override;
  int getCurSel(int id) const override;
  void endDialog(int result) override { result_ = result; }

  struct List {
    std::vector<std::string> items;
    int selected = -1;
  };
  List* list(int id);
  std::optional<int> result() const { return result_; }

 private:
  std::map<int, List> lists_;
  std::optional<int> result_;
};

}  // namespace sys
