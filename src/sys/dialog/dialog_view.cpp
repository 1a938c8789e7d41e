/*
 * Draws a dialog template with ImGui and turns clicks and keys into command ids. The constructor
 * creates the ImGui context, then sets the colours and the font; after that layOut draws one frame
 * per call. Texts and frames go straight to the window's draw list, while lists and buttons are
 * ImGui widgets placed by the same scaled dialog units. List choices are written into the shared
 * DialogState, and commands come back as the return value for the caller to pass on.
 */
#include "sys/dialog/dialog_view.h"

#include <imgui.h>

#include <cstdio>
#include <filesystem>

namespace sys {
namespace {

constexpr float FontPixels = 13.0f;
constexpr float EnglishPixels = 11.0f;  // the English lines, a little smaller than the Japanese

// Dialog units to pixels, for positions and sizes alike; positions still need the window's origin
// added.
ImVec2 at(int x, int y) { return ImVec2(float(x * DialogView::Scale), float(y * DialogView::Scale)); }

// The glyphs the dialog needs: Japanese, full-width forms, and every character of its texts.
void loadFont(const DialogTemplate& dialog, const std::string& fontPath) {
  ImGuiIO& io = ImGui::GetIO();
  std::error_code ec;
  if (fontPath.empty() || !std::filesystem::is_regular_file(fontPath, ec)) {
    std::fprintf(stderr,
                 "Morvane2: the Japanese font %s is missing (Debian package fonts-ipafont-gothic); "
                 "the settings dialog shows its texts without it\n",
                 fontPath.c_str());
    io.Fonts->AddFontDefault();
    return;
  }
  ImFontGlyphRangesBuilder builder;
  // List items are not gathered below, so their glyphs have to be in these ranges, which also hold
  // basic Latin for the English.
  builder.AddRanges(io.Fonts->GetGlyphRangesJapanese());
  builder.AddText(dialog.caption.c_str());
  for (const DialogControl& c : dialog.controls) {
    builder.AddText(c.text.c_str());
    builder.AddText(c.english.c_str());
  }
  static ImVector<ImWchar> ranges;  // must outlive the font atlas build
  ranges.clear();
  builder.BuildRanges(&ranges);
  if (io.Fonts->AddFontFromFileTTF(fontPath.c_str(), FontPixels, nullptr, ranges.Data) == nullptr) {
    std::fprintf(stderr, "Morvane2: the font %s cannot be read; the settings dialog shows its texts without it\n",
                 fontPath.c_str());
    io.Fonts->AddFontDefault();
  }
}

// A look close to a classic dialog: grey face, black text, white list boxes.
void applyStyle() {
  ImGui::StyleColorsLight();
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowRounding = 0;
  style.FrameRounding = 0;
  style.WindowBorderSize = 0;
  style.FrameBorderSize = 1;
  style.WindowPadding = ImVec2(0, 0);
  // With the 13 pixel font a closed list is 13 + 2 * 2 = 17 pixels high, whatever height its
  // control gives.
  style.FramePadding = ImVec2(4, 2);
  // The same grey both callers clear to; group boxes also paint with it to break their frame, so
  // the values have to agree.
  style.Colors[ImGuiCol_WindowBg] = ImVec4(0.83f, 0.82f, 0.78f, 1.0f);
  style.Colors[ImGuiCol_FrameBg] = ImVec4(1, 1, 1, 1);
  style.Colors[ImGuiCol_Border] = ImVec4(0.45f, 0.45f, 0.42f, 1);
  style.Colors[ImGuiCol_Button] = ImVec4(0.90f, 0.89f, 0.86f, 1);
  style.Colors[ImGuiCol_PopupBg] = ImVec4(1, 1, 1, 1);
}

// Text wrapped inside a box, clipped to it.
void boxedText(ImDrawList* draw, ImVec2 origin, const DialogControl& c, ImVec2 inset) {
  ImVec2 min(origin.x + at(c.x, c.y).x, origin.y + at(c.x, c.y).y);
  ImVec2 size = at(c.width, c.height);
  ImVec2 max(min.x + size.x, min.y + size.y);
  draw->PushClipRect(min, max, true);
  draw->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(min.x + inset.x, min.y + inset.y),
                ImGui::GetColorU32(ImGuiCol_Text), c.text.c_str(), nullptr, size.x - 2 * inset.x);
  draw->PopClipRect();
}

// A control's English line: just under it, wrapped to its width, in a softer ink.
void englishLine(ImDrawList* draw, ImVec2 origin, const DialogControl& c) {
  if (c.english.empty()) return;
  // Starts one pixel below the control and is not clipped to it, so the template has to leave room
  // there.
  ImVec2 min(origin.x + at(c.x, c.y).x, origin.y + at(c.x, c.y + c.height).y + 1);
  draw->AddText(ImGui::GetFont(), EnglishPixels, min, ImGui::GetColorU32(ImVec4(0.22f, 0.24f, 0.30f, 1)),
                c.english.c_str(), nullptr, at(c.width, 0).x);
}

// A list item with its English under it.
std::string itemLabel(const DialogTemplate& dialog, const std::string& item) {
  const std::string& english = dialog.englishOf(item);
  return english.empty() ? item : item + "\n" + english;
}

}  // namespace

// Makes its context current, so backends started afterwards attach to it; they have to be shut
// down before the destructor runs.
DialogView::DialogView(const DialogTemplate& dialog, DialogState& state, const std::string& fontPath)
    : dialog_(dialog), state_(state) {
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // nothing is written anywhere
  io.LogFilename = nullptr;
  io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
  applyStyle();
  loadFont(dialog, fontPath);
}

DialogView::~DialogView() { ImGui::DestroyContext(context_); }

// Runs between ImGui's NewFrame and Render and gives at most one command; a clicked button comes
// before the keys.
std::optional<int> DialogView::layOut() {
  std::optional<int> command;
  ImGui::SetNextWindowPos(ImVec2(0, 0));
  ImGui::SetNextWindowSize(ImVec2(float(pixelWidth()), float(pixelHeight())));
  ImGui::Begin("##dialog", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus);
  ImDrawList* draw = ImGui::GetWindowDrawList();
  const ImVec2 origin = ImGui::GetWindowPos();
  const ImU32 shadow = ImGui::GetColorU32(ImVec4(0.50f, 0.50f, 0.47f, 1));
  const ImU32 light = ImGui::GetColorU32(ImVec4(1, 1, 1, 1));

  for (const DialogControl& c : dialog_.controls) {
    ImVec2 min(origin.x + at(c.x, c.y).x, origin.y + at(c.x, c.y).y);
    ImVec2 max(min.x + at(c.width, c.height).x, min.y + at(c.width, c.height).y);
    switch (c.kind) {
      case ControlKind::Static:
        boxedText(draw, origin, c, ImVec2(0, 0));
        englishLine(draw, origin, c);
        break;
      case ControlKind::SunkenStatic:
        draw->AddLine(min, ImVec2(max.x, min.y), shadow);
        draw->AddLine(min, ImVec2(min.x, max.y), shadow);
        draw->AddLine(ImVec2(min.x, max.y), max, light);
        draw->AddLine(ImVec2(max.x, min.y), max, light);
        // Centres one line: in a box 33 pixels high the 13 pixel font starts 10 pixels down.
        boxedText(draw, origin, c, ImVec2(2, (max.y - min.y - ImGui::GetFontSize()) / 2));
        englishLine(draw, origin, c);
        break;
      case ControlKind::GroupBox: {
        float mid = min.y + ImGui::GetFontSize() / 2;
        ImVec2 textSize = ImGui::CalcTextSize(c.text.c_str());
        draw->AddRect(ImVec2(min.x, mid), max, shadow);
        // Erases the frame behind the title with 2 pixels to spare on each side: a title 40 wide
        // is drawn from 8 to 48 and the gap runs from 6 to 50.
        draw->AddRectFilled(ImVec2(min.x + 6, mid - 1), ImVec2(min.x + 10 + textSize.x, mid + 1),
                            ImGui::GetColorU32(ImGuiCol_WindowBg));
        draw->AddText(ImVec2(min.x + 8, min.y), ImGui::GetColorU32(ImGuiCol_Text), c.text.c_str());
        if (!c.english.empty()) {
          // Beside the title, so the frame stays whole.
          ImVec2 english = ImGui::CalcTextSize(c.english.c_str());
          float x = min.x + 16 + textSize.x, y = min.y + (ImGui::GetFontSize() - EnglishPixels) / 2;
          // Measured at the full font size, so scaled to the smaller one: 130 pixels become 110.
          english.x *= EnglishPixels / ImGui::GetFontSize();
          draw->AddRectFilled(ImVec2(x - 2, mid - 1), ImVec2(x + english.x + 2, mid + 1),
                              ImGui::GetColorU32(ImGuiCol_WindowBg));
          draw->AddText(ImGui::GetFont(), EnglishPixels, ImVec2(x, y),
                        ImGui::GetColorU32(ImVec4(0.22f, 0.24f, 0.30f, 1)), c.english.c_str());
        }
        break;
      }
      case ControlKind::DropDownList: {
        DialogState::List* list = state_.list(c.id);
        if (list == nullptr) break;
        ImGui::SetCursorScreenPos(min);
        ImGui::SetNextItemWidth(max.x - min.x);
        // The lists share the label ##list, so the control id is what tells them apart for ImGui.
        ImGui::PushID(c.id);
        const char* preview = list->selected >= 0 ? list->items[list->selected].c_str() : "";
        if (ImGui::BeginCombo("##list", preview)) {
          for (int i = 0; i < static_cast<int>(list->items.size()); ++i) {
            ImGui::PushID(i);
            // A choice goes straight into the state without a command; the procedure sees it when
            // it asks getCurSel.
            if (ImGui::Selectable(itemLabel(dialog_, list->items[i]).c_str(), i == list->selected)) list->selected = i;
            ImGui::PopID();
            if (i == list->selected) ImGui::SetItemDefaultFocus();
          }
          ImGui::EndCombo();
        }
        ImGui::PopID();
        if (list->selected >= 0) {
          // Works on a copy, so the template keeps its own position, height and English.
          DialogControl chosen = c;
          chosen.x += 2;
          chosen.height = 12;  // the closed list's own height; its English goes under it
          chosen.english = dialog_.englishOf(list->items[list->selected]);
          englishLine(draw, origin, chosen);
        }
        break;
      }
      case ControlKind::DefaultButton:
        ImGui::SetCursorScreenPos(min);
        ImGui::PushID(c.id);
        if (ImGui::Button(c.text.c_str(), ImVec2(max.x - min.x, max.y - min.y))) command = c.id;
        ImGui::PopID();
        break;
    }
  }

  // Escape and Enter act on the dialog only when no list is open (there they close it).
  if (!popupWasOpen_ && !command) {
    // Without key repeat, so a held key counts once. If both keys go down in one frame, Enter
    // wins; it gives IdOk whatever id the default button has.
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape), false)) command = IdCancel;
    if (ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter), false) ||
        ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_KeyPadEnter), false))
      command = IdOk;
  }
  // Kept for the next frame: a key that closes a list may have closed it before the test above
  // runs, and asking only then would let the same key end the dialog too.
  popupWasOpen_ = ImGui::IsPopupOpen("", ImGuiPopupFlags_AnyPopupId);
  ImGui::End();
  return command;
}

}  // namespace sys
