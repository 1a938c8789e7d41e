// The hero's tests against the things of the floor: what his step touches and his blow reaches.
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/save_stone.h"
#include "player/contact_tests.h"
#include "player/player.h"

// The monsters answer here once they walk the floors; until then none is anywhere.
int32_t Player::enemyAt(TestShape) const { return NothingThere; }

int32_t Player::crystalAt(TestShape shape) const {
  // A crystal stands in the way in any state, struck down or not.
  for (int32_t slot = 0; slot < CrystalSlots; ++slot)
    if (crystalSet.present[slot] == 1 && inTestBox(shape, posX, posZ, facing, crystalSet.x[slot], crystalSet.z[slot]))
      return slot;
  return NothingThere;
}

int32_t Player::coinAt(TestShape shape) const {
  return coin.present == 1 && inTestBox(shape, posX, posZ, facing, coin.x, coin.z) ? 1 : NothingThere;
}

int32_t Player::stoneAt(TestShape shape) const {
  return saveStone.facing != 0 && inTestBox(shape, posX, posZ, facing, saveStone.x, saveStone.z) ? 1 : NothingThere;
}
