#pragma once

// The game's shared state as a freshly started program has it: each test starts from
// the same game state, floor and saved progress, whatever the test before it left.
#include <gtest/gtest.h>

#include "core/game_state.h"
#include "core/random.h"
#include "core/saved_progress.h"

namespace rig {

inline void resetSharedState() {
  resetGameState();
  resetSavedProgress();
  seedRandom(1);  // the monsters' choices repeat from test to test
}

class FreshGame : public ::testing::Test {
 protected:
  void SetUp() override { resetSharedState(); }
};

}  // namespace rig
