/*
 * Checks how Keyboard comes up, reads and lets go. A fake window supplies the focus and collects
 * message boxes, while fake input systems fail at a chosen step or serve keys from an array the
 * test changes. Reads go into a buffer that starts with each key down, so an all-up result shows
 * that the buffer was really cleared.
 */
#include "platform/keyboard.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sys/input/dik_codes.h"
#include "sys/window/window_system.h"

namespace {

// A window whose focus the test sets, and which keeps the message boxes it was asked for.
class FakeWindow final : public sys::WindowSystem {
 public:
  bool createWindow(const std::string&) override { return true; }
  bool peekMessage(sys::WindowMessage&) override { return false; }
  void postMessage(const sys::WindowMessage&) override {}
  bool hasFocus() const override { return focused; }
  bool isMinimized() const override { return false; }
  void clientSize(int& width, int& height) const override { width = height = 0; }
  void messageBox(const std::string& caption, const std::string& text) override {
    // Caption and text are joined with a bar, so that one string comparison checks both.
    boxes.push_back(caption + "|" + text);
  }

  bool focused = true;
  std::vector<std::string> boxes;
};

// An input system that fails at one step of the keyboard's creation.
enum class FailAt { Nothing, Device, DataFormat, CooperativeLevel };

// Refuses the one step it was told to fail at and lets the others through.
class FailingDevice final : public sys::KeyboardDevice {
 public:
  explicit FailingDevice(FailAt failAt) : failAt_(failAt) {}
  bool setDataFormat() override { return failAt_ != FailAt::DataFormat; }
  bool setCooperativeLevel(sys::WindowSystem& window) override {
    // The base class still does its own work when this step is not the failing one.
    return failAt_ != FailAt::CooperativeLevel && KeyboardDevice::setCooperativeLevel(window);
  }

 protected:
  bool readState(sys::KeyState& state) override {
    // Reports each key as down, so a read that wrongly got through to the device would show.
    state.fill(sys::KeyDownBit);
    return true;
  }

 private:
  FailAt failAt_;
};

// Fails by itself for FailAt::Device, by handing out no device; the later steps fail inside the
// device it creates.
class FailingInput final : public sys::InputSystem {
 public:
  explicit FailingInput(FailAt failAt) : failAt_(failAt) {}
  std::unique_ptr<sys::KeyboardDevice> createKeyboardDevice() override {
    if (failAt_ == FailAt::Device) return nullptr;
    return std::make_unique<FailingDevice>(failAt_);
  }

 private:
  FailAt failAt_;
};

sys::KeyState allDown() {
  sys::KeyState keys;
  keys.fill(sys::KeyDownBit);
  return keys;
}

bool allUp(const sys::KeyState& keys) {
  for (uint8_t b : keys)
    if (b != 0) return false;
  return true;
}

TEST(Keyboard, EachFailingCreationStepShowsItsMessage) {
  struct Case {
    FailAt failAt;
    bool noInput;
    const char* box;
  };
  // The first case has no input system at all, so its FailAt value is never used; the others fail
  // one step later each, in the order of creation.
  for (Case c : {Case{FailAt::Nothing, true, "Error!!|CreateDInput8 False!!"},
                 Case{FailAt::Device, false, "Error!!|CreateDInput8Device False!!"},
                 Case{FailAt::DataFormat, false, "Error!!|CreateDInputSetDataFormat False!!"},
                 Case{FailAt::CooperativeLevel, false, "Error!!|DInput8SetCooperativeLevel False!!"}}) {
    SCOPED_TRACE(c.box);
    FakeWindow window;
    Keyboard board;
    EXPECT_FALSE(board.create(window, c.noInput ? nullptr : std::make_unique<FailingInput>(c.failAt)));
    EXPECT_EQ(window.boxes, std::vector<std::string>{c.box});
    sys::KeyState keys = allDown();
    board.readKeys(keys);  // a keyboard that never came up reads nothing
    EXPECT_TRUE(allUp(keys));
    // Releasing must also work after a creation that failed part of the way.
    board.release();
  }
  FakeWindow window;
  Keyboard board;
  EXPECT_TRUE(board.create(window, std::make_unique<FailingInput>(FailAt::Nothing)));
  EXPECT_TRUE(window.boxes.empty());
}

TEST(Keyboard, ReadsScriptedKeysOnlyWhileTheWindowHasTheFocus) {
  FakeWindow window;
  sys::KeyState held{};
  Keyboard board;
  // The scripted input goes on reading held itself, so changes made to it below are seen by the
  // next read. It is declared before the keyboard and so outlives it.
  ASSERT_TRUE(board.create(window, sys::createScriptedInput(held)));

  held[sys::dik::Left] = sys::KeyDownBit;
  held[sys::dik::Z] = sys::KeyDownBit;
  sys::KeyState keys = allDown();
  board.readKeys(keys);
  EXPECT_EQ(keys, held);

  window.focused = false;  // in the background the keys held read up, not stale
  keys = allDown();
  board.readKeys(keys);
  EXPECT_TRUE(allUp(keys));

  held[sys::dik::Z] = 0;
  held[sys::dik::Space] = sys::KeyDownBit;
  window.focused = true;  // back in front: the next read sees what is held now
  // A single read is enough after the focus returns: the keyboard acquires its device again
  // without being created anew.
  board.readKeys(keys);
  EXPECT_TRUE(sys::isKeyDown(keys, sys::dik::Left));
  EXPECT_TRUE(sys::isKeyDown(keys, sys::dik::Space));
  EXPECT_FALSE(sys::isKeyDown(keys, sys::dik::Z));
  board.release();

  keys = allDown();
  board.readKeys(keys);  // released: all up
  EXPECT_TRUE(allUp(keys));
}

TEST(Keyboard, FocusLostBetweenAcquireAndReadFailsTheRead) {
  FakeWindow window;
  sys::KeyState held = allDown();
  // The input system is a temporary that is gone after this statement; the device lives on without
  // it and still reads held.
  std::unique_ptr<sys::KeyboardDevice> device = sys::createScriptedInput(held)->createKeyboardDevice();
  ASSERT_TRUE(device->setCooperativeLevel(window));
  ASSERT_TRUE(device->acquire());
  window.focused = false;
  // Starts all up while the script holds each key down, so any write by a failed read would be
  // visible.
  sys::KeyState keys{};
  EXPECT_FALSE(device->getDeviceState(keys));
  window.focused = true;
  // Getting the focus back is not enough at this level; the device has to be acquired again first.
  EXPECT_FALSE(device->getDeviceState(keys)) << "the lost focus unacquired the device";
  EXPECT_TRUE(allUp(keys)) << "a failed read wrote the buffer";
}

TEST(Keyboard, SdlKeyboardNeedsAnSdlWindow) {
  std::unique_ptr<sys::WindowSystem> headless = sys::createHeadlessWindowSystem();
  std::unique_ptr<sys::InputSystem> input = sys::createSdlInput();
  ASSERT_NE(input, nullptr);
  testing::internal::CaptureStderr();
  Keyboard board;
  // The input system itself is created without trouble; it is the cooperative level that fails,
  // because the headless window is not an SDL one.
  EXPECT_FALSE(board.create(*headless, std::move(input)));
  // The headless window has no message box to show and prints caption and text to standard error
  // instead.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Error!!: DInput8SetCooperativeLevel False!!\n");
  board.release();
}

}  // namespace
