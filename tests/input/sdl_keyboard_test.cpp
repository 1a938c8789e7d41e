// The SDL keyboard on a real SDL window (needs a display; scripts/test provides Xvfb).
#include <gtest/gtest.h>

#include "platform/keyboard.h"
#include "sys/window/window_system.h"

namespace {

TEST(SdlKeyboard, BindsToTheGameWindowAndReadsAllUpWithoutFocus) {
  std::unique_ptr<sys::WindowSystem> windows = sys::createSdlWindowSystem();
  if (windows == nullptr) GTEST_SKIP() << "no display";
  ASSERT_TRUE(windows->createWindow("Morvane2"));
  ASSERT_FALSE(windows->hasFocus()) << "a hidden window should not have the keyboard focus";

  Keyboard board;
  ASSERT_TRUE(board.create(*windows, sys::createSdlInput()));
  sys::KeyState keys;
  keys.fill(sys::KeyDownBit);
  board.readKeys(keys);
  for (int code = 0; code < 256; ++code) EXPECT_EQ(keys[static_cast<size_t>(code)], 0) << code;
  board.release();
}

}  // namespace
