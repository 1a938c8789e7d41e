// The recording of a run's keys: read back as an input script, it gives the same key
// messages at the same steps and the same polled keys at every read.
#include "app/input_recording.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/input_script.h"
#include "support/sound_fixtures.h"
#include "sys/input/dik_codes.h"
#include "sys/window/virtual_keys.h"
#include "sys/window/window_system.h"

namespace {

std::string readText(const char* path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

sys::KeyState keysDown(std::initializer_list<uint8_t> codes) {
  sys::KeyState keys{};
  for (uint8_t code : codes) keys[code] = sys::KeyDownBit;
  return keys;
}

TEST(InputRecording, WritesSeedSettingsAndKeysAsAReplayableScript) {
  fixtures::ScratchDirectory scratch;
  InputRecording recording;
  ASSERT_TRUE(recording.open("keys", 77, Settings{0, 1, 0}));
  recording.keyMessage(3, {sys::MessageKind::KeyDown, sys::vk::Space, 0});
  recording.keyMessage(4, {sys::MessageKind::KeyUp, sys::vk::Space, 0});
  recording.keyMessage(4, {sys::MessageKind::KeyDown, sys::vk::F12, 0});  // no game key: not written
  recording.keyMessage(9, {sys::MessageKind::KeyDown, sys::vk::Right, 0});
  recording.keyMessage(12, {sys::MessageKind::KeyDown, sys::vk::Right, 0});  // a repeat
  recording.polledKeys(12, keysDown({sys::dik::Right}));                     // agrees: nothing written
  recording.polledKeys(15, keysDown({}));  // the window lost the focus: Right reads up
  recording.close();

  EXPECT_EQ(readText("keys"),
            "# Morvane2 recording: replay with morvane2 --headless --input FILE\n"
            "seed 77\nsettings 0,1,0\n"
            "3 down Space\n4 up Space\n9 down Right\n12 down Right\n15 up Right\n");

  InputScript script;
  std::string error;
  ASSERT_TRUE(script.load("keys", error)) << error;
  EXPECT_EQ(script.seed(), 77u);
  auto window = sys::createHeadlessWindowSystem();
  script.deliver(12, *window);
  EXPECT_TRUE(sys::isKeyDown(script.heldKeys(), sys::dik::Right));
  script.deliver(15, *window);
  EXPECT_FALSE(sys::isKeyDown(script.heldKeys(), sys::dik::Right));
}

TEST(InputRecording, AnUnwritableFileIsRefused) {
  InputRecording recording;
  EXPECT_FALSE(recording.open("/no/such/folder/keys", 1, Settings{}));
  recording.keyMessage(1, {sys::MessageKind::KeyDown, sys::vk::Space, 0});  // harmless
}

}  // namespace
