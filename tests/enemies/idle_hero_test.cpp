// Floor 1 played with no key pressed: monsters appear, walk the grid without ever
// standing in a wall line, come up to the hero and strike him, each blow costing its
// attack less his level, until he dies; Space then goes back to the opening.
#include <gtest/gtest.h>

#include "app/state_steps.h"
#include "dungeon/cell_code.h"
#include "dungeon/floor_map.h"
#include "support/enemy_floor.h"

namespace {

class IdleHero : public rig::EnemyFloor {};

// Whether a monster at (x, z) stands where the grid lets it: on a row line moving along
// x through an open line, or on a column line moving along z.
bool onOpenGround(int32_t floor, int32_t x, int32_t z) {
  const int32_t az = -z;
  if (x % CellSize != 0 && az % CellSize != 0) return false;
  if (x % CellSize != 0) return !blocksX(cellAt(floor, 2 * (az / CellSize), 2 * (x / CellSize) + 1));
  if (az % CellSize != 0) return !blocksZ(cellAt(floor, 2 * (az / CellSize) + 1, 2 * (x / CellSize)));
  return true;
}

TEST_F(IdleHero, MonstersComeStrikeAndKillTheHeroBlowByBlow) {
  seedRandom(2);
  practiceFloor = 1;
  gameState = NewGame;
  for (int n = 0; n < 3; ++n) runStateStep();
  ASSERT_EQ(gameState, Play);

  int blows = 0, appeared = 0, step = 0;
  bool wasOccupied[EnemySlots] = {};
  while (player.action != PlayerAction::Dead && step < 30000) {
    const int32_t hp = player.hp;
    runStateStep();
    rig_.device->clearCalls();
    ++step;
    if (player.hp != hp) {
      ++blows;
      EXPECT_EQ(hp - player.hp, 10) << "step " << step;  // attack 11, level 1
    }
    for (int i = 0; i < EnemySlots; ++i) {
      if (!enemyManager.occupied(i)) {
        wasOccupied[i] = false;
        continue;
      }
      appeared += !wasOccupied[i];
      wasOccupied[i] = true;
      ASSERT_TRUE(onOpenGround(1, enemyManager.posX[i], enemyManager.posZ[i]))
          << "slot " << i << " at " << enemyManager.posX[i] << ", " << enemyManager.posZ[i] << ", step " << step;
    }
  }
  ASSERT_EQ(player.action, PlayerAction::Dead);
  EXPECT_EQ(blows, 10);  // ten to 0; the eleventh, from 0, kills
  EXPECT_EQ(player.hp, 0);
  EXPECT_GE(appeared, 10);
  EXPECT_EQ(screenFade.fadeKind, FadeKind::GameOver);

  // The camera circles the dead hero; the picture fades in; Space goes back to the opening.
  for (int n = 0; n < 300; ++n) {
    runStateStep();
    rig_.device->clearCalls();
  }
  EXPECT_EQ(screenFade.fadeAlpha, 255);
  EXPECT_EQ(gameState, Play);
  rig_.hold(sys::dik::Space);
  runStateStep();
  EXPECT_EQ(gameState, LoadOpening);
}

}  // namespace
