#include "player/combat.h"

#include <gtest/gtest.h>

namespace {

TEST(AttackDamage, LevelAgainstFloorWithDoubledPowerFromTenCoins) {
  struct Case {
    int32_t level, floor, coins, damage;
  } cases[] = {
      {5, 3, 0, 9},    // 3 x (5 - 3 + 1)
      {5, 3, 10, 24},  // 3 x (10 - 3 + 1)
      {3, 3, 0, 3},    // level - floor < 1: the plain power
      {3, 3, 10, 6},   // the test uses the level even with doubled power
      {40, 50, 0, 40}, // floor 50: the power whatever the level
      {40, 50, 12, 80},
  };
  for (const Case& c : cases) EXPECT_EQ(attackDamage(c.level, c.floor, c.coins), c.damage) << c.level << "/" << c.floor;
}

}  // namespace
