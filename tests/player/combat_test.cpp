#include "player/combat.h"

#include <gtest/gtest.h>

namespace {

TEST(AttackDamage, LevelAgainstFloorWithDoubledPowerFromTenCoins) {
  struct Case {
    int32_t level, floor, coins, damage;
  } cases[] = {
      {5, 3, 0, 9},     // 3 x (5 - 3 + 1)
      {5, 3, 10, 24},   // 3 x (10 - 3 + 1)
      {3, 3, 0, 3},     // level - floor < 1: the plain power
      {3, 3, 10, 6},    // the test uses the level even with doubled power
      {40, 50, 0, 40},  // floor 50: the power whatever the level
      {40, 50, 12, 80},
  };
  for (const Case& c : cases) EXPECT_EQ(attackDamage(c.level, c.floor, c.coins), c.damage) << c.level << "/" << c.floor;
}

TEST(HeroDamage, BlowsAndFireballsCostAtLeastOne) {
  struct Case {
    int32_t attack, level, damage;
  } blows[] = {
      {11, 1, 10},                // floor 1's monsters
      {60, 10, 50}, {80, 1, 79},  // the boss: floor + 30
      {12, 11, 1},  {12, 12, 1},  // never below 1
      {12, 20, 1},
  };
  for (const auto& c : blows) EXPECT_EQ(blowDamage(c.attack, c.level), c.damage) << c.attack << " vs " << c.level;

  struct FireCase {
    int32_t floor, level, damage;
  } fireballs[] = {{38, 1, 47}, {38, 45, 3}, {38, 47, 1}, {38, 48, 1}, {38, 60, 1}};
  for (const auto& c : fireballs) EXPECT_EQ(fireballDamage(c.floor, c.level), c.damage) << c.floor << " vs " << c.level;
}

TEST(Guard, OnlyAGuardTurnedTowardTheBlowBlocks) {
  struct Case {
    PlayerAction action;
    Facing hero, from;
    bool blocks;
  } cases[] = {
      {PlayerAction::Guard, Facing::Left, Facing::Left, true},
      {PlayerAction::Guard, Facing::Up, Facing::Up, true},
      {PlayerAction::Guard, Facing::Right, Facing::Left, false},  // the back to it
      {PlayerAction::Guard, Facing::Up, Facing::Left, false},     // sideways
      {PlayerAction::Walk, Facing::Left, Facing::Left, false},    // not guarding
      {PlayerAction::Attack, Facing::Left, Facing::Left, false},
      {PlayerAction::Guard, Facing::Left, Facing::None, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(guardBlocks(c.action, c.hero, c.from), c.blocks)
        << int(c.action) << " facing " << int(c.hero) << " from " << int(c.from);

  // A monster's blow comes from the side opposite its facing.
  EXPECT_EQ(blowSide(Facing::Up), Facing::Down);
  EXPECT_EQ(blowSide(Facing::Right), Facing::Left);
  EXPECT_EQ(blowSide(Facing::Down), Facing::Up);
  EXPECT_EQ(blowSide(Facing::Left), Facing::Right);
}

TEST(Parry, OnlyAMonsterLookingStraightAtTheHero) {
  struct Case {
    Facing hero;
    int32_t yaw;
    bool faces;
  } cases[] = {
      {Facing::Up, 0, true},      {Facing::Right, 90, true},  {Facing::Down, 180, true},
      {Facing::Left, 270, true},  {Facing::Up, 180, false},  // its back to the hero
      {Facing::Right, 80, false},                            // mid-turn
      {Facing::Left, 279, false}, {Facing::Down, 349, false},
  };
  for (const Case& c : cases) EXPECT_EQ(enemyFacesHero(c.hero, c.yaw), c.faces) << int(c.hero) << " at " << c.yaw;
}

}  // namespace
