// A program at the keyboard: asked once a step however many messages the step takes,
// its keys reach the window procedure as key messages and the hero as the polled
// state, and it can end the run.
#include "core/keyboard_player.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/run_control.h"
#include "sys/input/dik_codes.h"
#include "sys/window/virtual_keys.h"
#include "sys/window/window_system.h"

namespace {

// Presses what it is told for each step and counts how often it is asked.
class ScriptedPlayer : public KeyboardPlayer {
 public:
  void beforeStep(uint64_t step, std::vector<KeyChange>& changes) override {
    ++asked[step];
    if (step < plan.size()) changes = plan[step];
  }
  bool afterStep(uint64_t step) override { return step == lastStep; }

  std::vector<std::vector<KeyChange>> plan;
  std::vector<int> asked = std::vector<int>(8, 0);
  uint64_t lastStep = 99;
};

std::vector<sys::WindowMessage> messages(sys::WindowSystem& window) {
  std::vector<sys::WindowMessage> taken;
  for (sys::WindowMessage message; window.peekMessage(message);) taken.push_back(message);
  return taken;
}

TEST(KeyboardPlayer, ItsKeysArriveAsAKeyboardGivesThemOnceAStep) {
  std::unique_ptr<sys::WindowSystem> window = sys::createHeadlessWindowSystem();
  RunControl control;
  std::string error;
  ASSERT_TRUE(control.prepare(CommandLine{}, error)) << error;
  ScriptedPlayer player;
  player.plan = {
      {{PlayerKey::Right, true}, {PlayerKey::Space, true}, {PlayerKey::Space, false}}, {}, {{PlayerKey::Right, false}}};
  control.setPlayer(&player);

  control.beforeStep(0, *window);
  control.beforeStep(0, *window);  // the loop is back after handing on a message
  EXPECT_EQ(player.asked[0], 1);
  const std::vector<sys::WindowMessage> first = messages(*window);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].kind, sys::MessageKind::KeyDown);
  EXPECT_EQ(first[0].key, sys::vk::Right);
  EXPECT_EQ(first[1].key, sys::vk::Space);
  EXPECT_EQ(first[2].kind, sys::MessageKind::KeyUp);
  EXPECT_TRUE(sys::isKeyDown(control.heldKeys(), sys::dik::Right));   // held through the step
  EXPECT_FALSE(sys::isKeyDown(control.heldKeys(), sys::dik::Space));  // a tap: the messages alone
  EXPECT_FALSE(control.afterStep(0));

  control.beforeStep(1, *window);
  EXPECT_TRUE(messages(*window).empty());
  EXPECT_TRUE(sys::isKeyDown(control.heldKeys(), sys::dik::Right));
  control.beforeStep(2, *window);
  EXPECT_EQ(messages(*window).size(), 1u);
  EXPECT_FALSE(sys::isKeyDown(control.heldKeys(), sys::dik::Right));
  player.lastStep = 2;
  EXPECT_TRUE(control.afterStep(2));  // the player is done: the run ends
}

}  // namespace
