// The hero's tests against the things of the floor. Each kind of thing answers here
// once its table is part of the game; until then nothing of that kind is anywhere.
#include "enemies/enemy_manager.h"
#include "player/contact_tests.h"
#include "player/player.h"

int32_t Player::enemyAt(TestShape shape) const {
  for (int32_t i = 0; i < EnemySlots; ++i)
    if (enemyManager.live(i) && inTestBox(shape, posX, posZ, facing, enemyManager.posX[i], enemyManager.posZ[i]))
      return i;
  return NothingThere;
}
int32_t Player::crystalAt(TestShape) const { return NothingThere; }
int32_t Player::coinAt(TestShape) const { return NothingThere; }
int32_t Player::stoneAt(TestShape) const { return NothingThere; }
int32_t Player::doorBlocks(int32_t) { return NothingThere; }
