// The player's hand: a held key goes down once and up once, a tap goes down and up in
// the same step, so that only the key messages see it.
#include "key_hand.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<KeyChange> next(KeyHand& hand) {
  std::vector<KeyChange> changes;
  hand.changes(changes);
  return changes;
}

TEST(KeyHand, AHeldKeyGoesDownOnceAndUpWhenNoLongerHeld) {
  KeyHand hand;
  hand.hold(PlayerKey::Right);
  hand.hold(PlayerKey::LShift);
  EXPECT_EQ(next(hand), (std::vector<KeyChange>{{PlayerKey::Right, true}, {PlayerKey::LShift, true}}));
  EXPECT_TRUE(hand.held(PlayerKey::Right));
  hand.hold(PlayerKey::Right);
  hand.hold(PlayerKey::LShift);
  EXPECT_TRUE(next(hand).empty());
  hand.hold(PlayerKey::LShift);
  EXPECT_EQ(next(hand), (std::vector<KeyChange>{{PlayerKey::Right, false}}));
  EXPECT_EQ(next(hand), (std::vector<KeyChange>{{PlayerKey::LShift, false}}));
  EXPECT_TRUE(next(hand).empty());
}

TEST(KeyHand, ATapIsDownAndUpInOneStep) {
  KeyHand hand;
  hand.tap(PlayerKey::Space);
  EXPECT_EQ(next(hand), (std::vector<KeyChange>{{PlayerKey::Space, true}, {PlayerKey::Space, false}}));
  EXPECT_FALSE(hand.held(PlayerKey::Space));
  // A key held through the last step and tapped now comes up, then is tapped.
  hand.hold(PlayerKey::Z);
  next(hand);
  hand.tap(PlayerKey::Z);
  EXPECT_EQ(next(hand), (std::vector<KeyChange>{{PlayerKey::Z, false}, {PlayerKey::Z, true}, {PlayerKey::Z, false}}));
  // Held and tapped in the same step: the hold's message is the press.
  hand.hold(PlayerKey::X);
  hand.tap(PlayerKey::X);
  EXPECT_EQ(next(hand), (std::vector<KeyChange>{{PlayerKey::X, true}}));
}

}  // namespace
