// The soul slots: cleared for a floor, found free, filled by a fallen monster.
#include "pickups/soul_set.h"

#include "core/random.h"

// The one set of soul slots, shared by the code that releases, moves and draws souls. A caller
// takes a slot number from freeSlot and hands it to release, which fills the slot and marks it
// floating; update later sets it free again.
SoulSet soulSet;

void SoulSet::setUpFloor() {
  for (int i = 0; i < SoulCount; ++i) {
    blue[i] = green[i] = red[i] = life[i] = speed[i] = homeSteps[i] = bob[i] = drift[i] = 0;
    sizeZ[i] = sizeY[i] = sizeX[i] = z[i] = y[i] = x[i] = state[i] = 0;
  }
}

int32_t SoulSet::freeSlot() const {
  for (int32_t i = 0; i < SoulCount; ++i)
    if (state[i] == static_cast<int32_t>(SoulState::Free)) return i;
  // 999 lies outside the arrays, and release does not check its slot, so the caller must test for
  // it first.
  return 999;
}

void SoulSet::release(int32_t slot, int32_t enemyX, int32_t enemyZ, int32_t sizeX_, int32_t sizeY_, int32_t sizeZ_,
                      int32_t red_, int32_t green_, int32_t blue_, int32_t life_) {
  drift[slot] = randomBelow(359);
  speed[slot] = 15 + randomBelow(10);
  blue[slot] = blue_;
  green[slot] = green_;
  red[slot] = red_;
  life[slot] = life_;
  homeSteps[slot] = 0;
  bob[slot] = 0;
  sizeZ[slot] = sizeZ_;
  sizeY[slot] = sizeY_;
  sizeX[slot] = sizeX_;
  z[slot] = enemyZ - 1000;
  y[slot] = 1100;
  x[slot] = enemyX + 1000;
  state[slot] = static_cast<int32_t>(SoulState::Floating);
}
