// The settings dialog drawn (looked at in build/gl-pictures/settings_dialog.png) and
// run in a real window, closed the three ways a player closes it.
#include "app/settings_dialog.h"

#include <SDL.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "sys/gfx/image.h"

namespace {

TEST(SettingsDialogPicture, DrawsTheDialogAtTwoPixelsPerDialogUnit) {
  std::filesystem::path dir = std::filesystem::path(MORVANE2_BINARY_DIR) / "gl-pictures";
  std::filesystem::create_directories(dir);
  const std::pair<const char*, const char*> fonts[] = {{SettingsDialogFont, "settings_dialog.png"},
                                                       {"/nonexistent/font.ttf", "settings_dialog_without_font.png"}};
  for (const auto& [font, name] : fonts) {
    std::string path = (dir / name).string();
    std::filesystem::remove(path);
    ASSERT_TRUE(sys::dialogPicture(settingsDialogTemplate(), settingsDialogProcedure, font, path)) << font;
    std::optional<sys::Image> image = sys::loadImageFile(path);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 326);
    EXPECT_EQ(image->height, 500);
    size_t dark = 0;
    for (size_t i = 0; i < image->rgba.size(); i += 4) dark += image->rgba[i] < 80;
    EXPECT_GT(dark, 1000u) << "texts are drawn (" << font << ")";
  }
}

// Runs the dialog with `events` already waiting; the result it ended with.
std::optional<int> runWith(const std::vector<SDL_Event>& events) {
  for (SDL_Event e : events) SDL_PushEvent(&e);
  std::optional<int> result = sys::dialogBox(settingsDialogTemplate(), settingsDialogProcedure, SettingsDialogFont);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  return result;
}

SDL_Event key(SDL_Keycode code, SDL_Scancode scan, Uint32 type) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = code;
  e.key.keysym.scancode = scan;
  e.key.state = SDL_PRESSED;
  return e;
}

TEST(SettingsDialogWindow, TheCloseBoxEscapeAndEnterEachEndItAndStoreTheChoices) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  struct Case {
    const char* how;
    std::vector<SDL_Event> events;
    int result;
  };
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  const Case cases[] = {
      {"close box", {quit}, sys::IdCancel},
      {"Escape", {key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, SDL_KEYDOWN)}, sys::IdCancel},
      {"Enter", {key(SDLK_RETURN, SDL_SCANCODE_RETURN, SDL_KEYDOWN)}, sys::IdOk},
  };
  for (const Case& c : cases) {
    settings = Settings{5, 5, 5};
    EXPECT_EQ(runWith(c.events), c.result) << c.how;
    EXPECT_EQ(settings.filterSetting, 0) << c.how;
    EXPECT_EQ(settings.resolutionSetting, 0) << c.how;
    EXPECT_EQ(settings.shadingSetting, 0) << c.how;
  }
  settings = Settings{};
  // Video stays up to the end: quitting it unloads the GL driver, and the leak checker
  // could then no longer tell the driver's own leftovers from ours.
}

}  // namespace
