// The keys the player holds and taps, turned into the key changes of each step.
#include "key_hand.h"

void KeyHand::changes(std::vector<KeyChange>& out) {
  for (size_t i = 0; i < held_.size(); ++i) {
    if (held_[i] == wanted_[i]) continue;
    out.push_back({static_cast<PlayerKey>(i), wanted_[i]});
    held_[i] = wanted_[i];
  }
  for (PlayerKey key : taps_) {
    if (held_[index(key)]) continue;  // held through the step already: its message went out
    out.push_back({key, true});
    out.push_back({key, false});
  }
  wanted_.fill(false);
  taps_.clear();
}
