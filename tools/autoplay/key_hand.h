#pragma once

#include <array>
#include <vector>

#include "core/keyboard_player.h"

// The player's hand on the keyboard from one state step to the next: the keys it holds
// through a step, and the keys it taps (down and up again before the step reads the
// keyboard, so that only the window's key messages see them).
class KeyHand {
 public:
  void hold(PlayerKey key) { wanted_[index(key)] = true; }
  void tap(PlayerKey key) { taps_.push_back(key); }
  bool held(PlayerKey key) const { return held_[index(key)]; }

  // The changes that take the keys of the last step to the wishes of this one; the
  // wishes are cleared for the next step.
  void changes(std::vector<KeyChange>& out);

 private:
  static constexpr int KeyCount = 10;
  static constexpr size_t index(PlayerKey key) { return static_cast<size_t>(key); }
  std::array<bool, KeyCount> held_{};
  std::array<bool, KeyCount> wanted_{};
  std::vector<PlayerKey> taps_;
};
