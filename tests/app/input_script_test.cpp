/*
 * Checks that script text becomes key events, and that these come out both as window messages and
 * as held keys. Each test parses text straight from memory. The delivery test then asks for steps
 * in rising order and empties a headless window's queue after each, so what it reads next belongs
 * to the latest delivery alone.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

#include "sys/input/dik_codes.h"
#include "sys/window/virtual_keys.h"

namespace {

// Peeking takes each message off the queue, so the loop ends once the queue is empty and a second
// drain finds only newer messages.
std::vector<sys::WindowMessage> drain(sys::WindowSystem& window) {
  std::vector<sys::WindowMessage> messages;
  sys::WindowMessage m;
  while (window.peekMessage(m)) messages.push_back(m);
  return messages;
}

TEST(InputScript, DeliversEachStepsEventsInFileOrderAndHoldsKeys) {
  InputScript script;
  std::string error;
  // The text mixes in a comment, a CRLF ending, a blank line and a step 9 line ahead of step 7,
  // all of which must parse.
  ASSERT_TRUE(
      script.parse("# walk right, then strike\n"
                   "5 down Right\r\n"
                   "\n"
                   "5 down LShift\n"
                   "9 up Right\n"
                   "7 down Z\n",
                   error))
      << error;
  auto window = sys::createHeadlessWindowSystem();

  script.deliver(4, *window);
  EXPECT_TRUE(drain(*window).empty());

  script.deliver(5, *window);
  auto messages = drain(*window);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].kind, sys::MessageKind::KeyDown);
  EXPECT_EQ(messages[0].key, sys::vk::Right);
  // The message carries the general Shift code, while the polled state below keeps the left key
  // apart.
  EXPECT_EQ(messages[1].key, sys::vk::Shift);
  EXPECT_EQ(script.heldKeys()[sys::dik::Right], sys::KeyDownBit);
  EXPECT_EQ(script.heldKeys()[sys::dik::LShift], sys::KeyDownBit);

  script.deliver(5, *window);  // asked again before the same step: nothing twice
  EXPECT_TRUE(drain(*window).empty());

  script.deliver(9, *window);  // step 7's event comes before step 9's
  messages = drain(*window);
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].key, sys::vk::Z);
  EXPECT_EQ(messages[1].kind, sys::MessageKind::KeyUp);
  EXPECT_EQ(script.heldKeys()[sys::dik::Right], 0);
  EXPECT_EQ(script.heldKeys()[sys::dik::Z], sys::KeyDownBit);
}

TEST(InputScript, NamesTheFirstMalformedLine) {
  const char* bad[] = {"3 press Space", "x down Space", "3 down Enter", "3 down Space extra", "-1 down Space", "3 down",
                       "seed",          "seed x",       "seed 1 2",     "settings 0,2,0",     "settings"};
  for (const char* line : bad) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.parse(std::string("1 down Up\n# fine\n") + line + "\n", error)) << line;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    // The valid first line leaves no event behind either: a failed parse keeps nothing.
    EXPECT_TRUE(script.events().empty());
  }
}

TEST(InputScript, ARecordingsSeedAndSettingsAreReadButAreNoEvents) {
  InputScript script;
  std::string error;
  // This seed is above 2147483647, so it would not fit a signed 32-bit integer.
  ASSERT_TRUE(script.parse("seed 4000000000\nsettings 1,0,1\n2 down Space\n", error)) << error;
  EXPECT_EQ(script.seed(), 4000000000u);
  ASSERT_TRUE(script.settings().has_value());
  EXPECT_EQ(script.settings()->filterSetting, 1);
  EXPECT_EQ(script.settings()->resolutionSetting, 0);
  EXPECT_EQ(script.settings()->shadingSetting, 1);
  EXPECT_EQ(script.events().size(), 1u);

  // Parsing again on the same object must clear the earlier seed and settings.
  ASSERT_TRUE(script.parse("2 down Space\n", error));
  EXPECT_FALSE(script.seed().has_value());
  EXPECT_FALSE(script.settings().has_value());
}

}  // namespace
