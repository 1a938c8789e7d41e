#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sys {

// A modal dialog described the way a dialog resource describes one: controls placed
// in dialog units, the program's dialog procedure reacting to its messages.
enum class ControlKind {
  Static,        // a line or two of text
  SunkenStatic,  // text in a sunken frame
  DropDownList,  // a drop-down list box (combo box without editing), items added by the procedure
  GroupBox,      // a frame with a title
  DefaultButton  // the push button that Enter presses
};

struct DialogControl {
  ControlKind kind = ControlKind::Static;
  int id = -1;  // -1 for controls the procedure never names
  int x = 0, y = 0, width = 0, height = 0;
  std::string text;  // UTF-8
  // An English line drawn small under the control (beside a group box's title), so
  // that a player who reads no Japanese can follow the dialog; empty for none.
  std::string english;
};

struct DialogTemplate {
  std::string caption;
  int width = 0, height = 0;  // dialog units
  std::vector<DialogControl> controls;
  // The English of list items, by their text: shown under each item of an open list and
  // under the chosen item of a closed one.
  std::vector<std::pair<std::string, std::string>> itemEnglish;

  // The English of an item's text, or empty.
  const std::string& englishOf(const std::string& item) const;
};

// Command ids of the two standard buttons.
constexpr int IdOk = 1;
constexpr int IdCancel = 2;

// What a dialog procedure may do to its dialog's drop-down lists, and how it ends it.
class DialogControls {
 public:
  virtual ~DialogControls() = default;
  // Inserts `text` before position `index` of list `id` (at the end for -1); the new
  // position, or -1 when there is no such list or position.
  virtual int insertString(int id, int index, const std::string& text) = 0;
  // Selects item `index` of list `id` (-1: none); the index, or -1 when out of range.
  virtual int setCurSel(int id, int index) = 0;
  // The selected item of list `id`, or -1 when none is selected.
  virtual int getCurSel(int id) const = 0;
  virtual void endDialog(int result) = 0;
};

enum class DialogMessage {
  InitDialog,  // once, before the dialog shows
  Command,     // a button, or Escape and the close box (IdCancel)
};

// Returns true when it handled the message.
using DialogProcedure = std::function<bool(DialogControls&, DialogMessage, int commandId)>;

// Shows the dialog in a small window of its own and returns when the procedure ends
// it, with the result it gave; nothing when it cannot be shown (no display). The texts
// are drawn with the TrueType font at `fontPath`; without it, with a plain built-in
// font (said on standard error).
std::optional<int> dialogBox(const DialogTemplate& dialog, const DialogProcedure& procedure,
                             const std::string& fontPath);

// Draws the dialog as it first shows, after InitDialog, into a PNG of its window's
// size, without a display. False when it cannot be drawn or written.
bool dialogPicture(const DialogTemplate& dialog, const DialogProcedure& procedure, const std::string& fontPath,
                   const std::string& pngPath);

}  // namespace sys
