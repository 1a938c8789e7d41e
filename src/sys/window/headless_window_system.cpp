/*
 * Plays the part of a window system without any display: creating a window succeeds, focus is
 * always reported, and message boxes become lines on stderr. Messages come only from postMessage
 * and leave in the order they were posted.
 */
#include <cstdio>
#include <deque>

#include "sys/window/window_system.h"

namespace sys {
namespace {

class HeadlessWindowSystem final : public WindowSystem {
 public:
  bool createWindow(const std::string&) override { return true; }

  bool peekMessage(WindowMessage& message) override {
    if (queue_.empty()) return false;
    message = queue_.front();
    queue_.pop_front();
    return true;
  }

  void postMessage(const WindowMessage& message) override { queue_.push_back(message); }
  bool hasFocus() const override { return true; }
  bool isMinimized() const override { return false; }
  // There is no drawing area, so callers must cope with 0 x 0.
  void clientSize(int& width, int& height) const override { width = height = 0; }

  void messageBox(const std::string& caption, const std::string& text) override {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }

 private:
  std::deque<WindowMessage> queue_;
};

}  // namespace

std::unique_ptr<WindowSystem> createHeadlessWindowSystem() { return std::make_unique<HeadlessWindowSystem>(); }

}  // namespace sys
