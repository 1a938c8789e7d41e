/*
 * Keeps the items and selection of each drop-down list by control id, for the procedure to fill
 * and the view to draw.
 */
#include "sys/dialog/dialog_state.h"

namespace sys {

const std::string& DialogTemplate::englishOf(const std::string& item) const {
  static const std::string none;
  for (const auto& [text, english] : itemEnglish)
    if (text == item) return english;
  // A static string, so the returned reference outlives the call.
  return none;
}

DialogState::DialogState(const DialogTemplate& dialog) {
  for (const DialogControl& c : dialog.controls)
    if (c.kind == ControlKind::DropDownList) lists_[c.id];
}

DialogState::List* DialogState::list(int id) {
  auto it = lists_.find(id);
  return it != lists_.end() ? &it->second : nullptr;
}

int DialogState::insertString(int id, int index, const std::string& text) {
  List* l = list(id);
  if (l == nullptr || index < -1 || index > static_cast<int>(l->items.size())) return -1;
  if (index == -1) index = static_cast<int>(l->items.size());
  l->items.insert(l->items.begin() + index, text);
  // With item 1 selected, inserting at 0 moves the selection to 2, and inserting at 2 leaves it;
  // -1 stays, as index is at least 0 here.
  if (l->selected >= index) ++l->selected;  // the selection stays on its item
  return index;
}

int DialogState::setCurSel(int id, int index) {
  List* l = list(id);
  if (l == nullptr) return -1;
  // An index out of range, -1 included, also clears the selection.
  if (index < 0 || index >= static_cast<int>(l->items.size())) {
    l->selected = -1;
    return -1;
  }
  l->selected = index;
  return index;
}

int DialogState::getCurSel(int id) const {
  auto it = lists_.find(id);
  return it != lists_.end() ? it->second.selected : -1;
}

}  // namespace sys
