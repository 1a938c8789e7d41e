/*
 * Runs the game's window on SDL and turns SDL's events into the game's own window messages. Each
 * peek first moves all waiting events into one queue, then hands out the oldest message, so keys,
 * pads and posted messages share a single order. The factory starts SDL's video and events before
 * the object exists, and the destructor gives them back. Polling here is also what refreshes the
 * key state that the keyboard device reads, so the game must keep peeking for keys to change.
 */
#include "sys/window/sdl_window_system.h"

#include <SDL.h>

#include <cstdio>
#include <deque>

#include "sys/input/dik_virtual_keys.h"
#include "sys/input/key_positions.h"
#include "sys/input/sdl_game_pads.h"
#include "sys/input/sdl_scancode_map.h"
#include "sys/window/desktop_full_screen.h"
#include "sys/window/virtual_keys.h"
#include "sys/window/window_icon.h"
#include "sys/window/window_system.h"

namespace sys {
namespace {

class SdlWindowSystem final : public WindowSystem {
 public:
  ~SdlWindowSystem() override {
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    // Balances the SDL_InitSubSystem call in createSdlWindowSystem; SDL counts these, so other
    // users of the events stay unharmed. The window must be gone before its video system.
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool createWindow(const std::string& title) override {
    // Hidden until the device shows it; resizable so a windowed game can be scaled.
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024, 768,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
      std::fprintf(stderr, "Morvane2: cannot create the window: %s\n", SDL_GetError());
      return false;
    }
    setWindowIcon(window_, WindowIconFile);
    SDL_ShowCursor(SDL_DISABLE);  // no mouse cursor over the game
    return true;
  }

  bool peekMessage(WindowMessage& message) override {
    pump();
    if (queue_.empty()) return false;
    message = queue_.front();
    queue_.pop_front();
    return true;
  }

  void postMessage(const WindowMessage& message) override { queue_.push_back(message); }

  bool hasFocus() const override {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
  }

  bool isMinimized() const override {
    // No window counts as minimized, and so does a hidden one, which is the state createWindow
    // leaves it in.
    if (window_ == nullptr) return true;
    Uint32 flags = SDL_GetWindowFlags(window_);
    return (flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
  }

  void clientSize(int& width, int& height) const override {
    width = height = 0;
    // Gives pixels, not window units: on a high-density display with a scale of 2, a 1024 x 768
    // window reports 2048 x 1536.
    if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &width, &height);
  }

  void messageBox(const std::string& caption, const std::string& text) override {
    // The text goes to stderr when SDL cannot show a box, so the message is not lost.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_) != 0) {
      std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    }
  }

  SDL_Window* window() const { return window_; }

 private:
  // Turns waiting SDL events into window messages.
  void pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
      switch (event.type) {
        case SDL_QUIT: queue_.push_back({MessageKind::Destroy, 0, 0}); break;
        case SDL_WINDOWEVENT:
          // Closing the last window can make SDL send SDL_QUIT as well, so Destroy may arrive
          // twice.
          if (event.window.event == SDL_WINDOWEVENT_CLOSE) queue_.push_back({MessageKind::Destroy, 0, 0});
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED) queue_.push_back({MessageKind::Paint, 0, 0});
          break;
        case SDL_KEYDOWN:
          // Alt+Enter is used up here and gives no KeyDown. Auto-repeat is swallowed too, or
          // holding the keys would flip the window back and forth; the release still sends its
          // KeyUp.
          if (event.key.keysym.sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT) != 0) {
            if (event.key.repeat == 0) toggleFullScreen();
            break;
          }
          // A key of 0 has no place in the game's layout and is dropped. Repeats are not filtered,
          // so a held key sends KeyDown again and again.
          if (uint32_t key = keyAt(event.key.keysym.scancode); key != 0)
            queue_.push_back({MessageKind::KeyDown, key, 0});
          break;
        case SDL_KEYUP:
          if (uint32_t key = keyAt(event.key.keysym.scancode); key != 0) queue_.push_back({MessageKind::KeyUp, key, 0});
          break;
        default: gamePads.handleEvent(event, queue_); break;
      }
    }
  }

  // Key messages name a key by its place on the keyboard, as the polled keyboard does.
  static uint32_t keyAt(SDL_Scancode scancode) { return virtualKeyFromDik(boundPosition(dikFromScancode(scancode))); }

  void toggleFullScreen() {
    if (window_ == nullptr) return;
    // No size is passed, so leaving full screen brings back the size from before.
    setDesktopFullScreen(window_, !isDesktopFullScreen(window_));
  }

  SDL_Window* window_ = nullptr;
  std::deque<WindowMessage> queue_;
};

}  // namespace

std::unique_ptr<WindowSystem> createSdlWindowSystem() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "Morvane2: no display (%s)\n", SDL_GetError());
    return nullptr;
  }
  return std::make_unique<SdlWindowSystem>();
}

SDL_Window* sdlWindowOf(WindowSystem& windows) {
  // Gives null for another kind of window system, such as the headless one, and also before
  // createWindow has succeeded. SdlKeyboard relies on this to refuse a window that is not SDL's.
  auto* sdl = dynamic_cast<SdlWindowSystem*>(&windows);
  return sdl != nullptr ? sdl->window() : nullptr;
}

}  // namespace sys
