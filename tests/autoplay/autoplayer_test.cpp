// The player in the menus: the opening skipped, a new game from the title (or the save
// when asked to continue), back to the opening when dead, the way home afterwards.
#include "autoplayer.h"

#include <cstdio>
#include <vector>

#include <gtest/gtest.h>

#include "core/game_state.h"
#include "player/player.h"
#include "support/fresh_game.h"

namespace {

class AutoplayerMenus : public rig::FreshGame {
 protected:
  std::vector<KeyChange> step(Autoplayer& autoplayer) {
    std::vector<KeyChange> changes;
    autoplayer.beforeStep(step_++, changes);
    return changes;
  }
  static std::vector<KeyChange> tap(PlayerKey key) { return {{key, true}, {key, false}}; }

  uint64_t step_ = 0;
  PlayReport report_{stderr};
};

TEST_F(AutoplayerMenus, TheOpeningIsSkippedAndTheTitleStartsANewGame) {
  Autoplayer autoplayer({}, report_);
  gameState = Opening;
  EXPECT_EQ(step(autoplayer), tap(PlayerKey::Space));
  gameState = Title;
  EXPECT_EQ(step(autoplayer), tap(PlayerKey::Space));  // the new game chosen
  EXPECT_EQ(step(autoplayer), tap(PlayerKey::Space));  // and confirmed
}

TEST_F(AutoplayerMenus, AskedToContinueItTakesTheLowerItem) {
  AutoplayGoal goal;
  goal.fromSave = true;
  Autoplayer autoplayer(goal, report_);
  gameState = Title;
  EXPECT_EQ(step(autoplayer), tap(PlayerKey::Down));
  EXPECT_EQ(step(autoplayer), tap(PlayerKey::Space));
}

TEST_F(AutoplayerMenus, TheDeadHeroHoldsSpaceAndTheRunCountsTheDeath) {
  Autoplayer autoplayer({}, report_);
  player = Player{};
  player.newGame();
  gameState = Play;
  currentFloor = 3;
  player.action = PlayerAction::Dead;
  player.hp = 0;
  EXPECT_FALSE(autoplayer.afterStep(step_));
  EXPECT_EQ(report_.deaths(), 1);
  EXPECT_EQ(report_.tally(3).deaths, 1);
  EXPECT_EQ(step(autoplayer),
            (std::vector<KeyChange>{{PlayerKey::Space, true}}));  // the polled Space: back to the opening
  EXPECT_FALSE(autoplayer.afterStep(step_));
  EXPECT_EQ(report_.deaths(), 1);  // one death, however long he lies there
}

TEST_F(AutoplayerMenus, TheEndingEndsTheRunWithItsStep) {
  Autoplayer autoplayer({}, report_);
  gameState = LoadEnding;
  EXPECT_TRUE(autoplayer.afterStep(782174));
  EXPECT_TRUE(autoplayer.endingReached());
  EXPECT_EQ(autoplayer.outcome(), "ending reached at step 782174");
}

}  // namespace
