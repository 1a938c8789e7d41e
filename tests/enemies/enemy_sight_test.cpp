// Where a monster's blow lands and when it sees the hero; what it bumps into.
#include <gtest/gtest.h>

#include "support/enemy_floor.h"

namespace {

class EnemySight : public rig::EnemyFloor {};

TEST_F(EnemySight, ABlowReachesOnlyAlongTheMonstersFacingToAHeroInLine) {
  struct Case {
    int32_t dx, dz;  // monster minus hero, z as world z
    Facing facing;
    Facing reach;
  } cases[] = {
      {-1200, 0, Facing::Right, Facing::Right},  // west of the hero, facing him
      {-1200, 0, Facing::Up, Facing::None},      // west of him but facing away
      {1200, 0, Facing::Left, Facing::Left},
      {0, 1200, Facing::Down, Facing::Down},  // north of him (smaller |z|)
      {0, -1200, Facing::Up, Facing::Up},
      {-1450, 0, Facing::Right, Facing::Right},  // the sasori's reach, exactly
      {-1451, 0, Facing::Right, Facing::None},
      {-1200, 499, Facing::Right, Facing::Right},
      {-1200, 500, Facing::Right, Facing::None},  // out of line
      {0, 0, Facing::Right, Facing::None},
  };
  for (const Case& c : cases) {
    hero(12500, -7500);
    put(0, 12500 + c.dx, -7500 + c.dz, c.facing);
    EXPECT_EQ(enemyManager.heroInReach(0), c.reach) << c.dx << ", " << c.dz << " facing " << int(c.facing);
  }
}

TEST_F(EnemySight, NoReachToAHeroOnTheLiftOrClimbingAway) {
  hero(12500, -7500);
  put(0, 11300, -7500, Facing::Right);
  ASSERT_EQ(enemyManager.heroInReach(0), Facing::Right);
  player.posY = 351;
  EXPECT_EQ(enemyManager.heroInReach(0), Facing::None);
  player.posY = 350;
  ascending = 1;
  EXPECT_EQ(enemyManager.heroInReach(0), Facing::None);
  ascending = 0;
}

TEST_F(EnemySight, AMonsterSeesAHeroCloseByInLineWhicheverWayItFaces) {
  struct Case {
    int32_t dx, dz;
    PlayerAction action;
    Facing sight;
  } cases[] = {
      {-1999, 0, PlayerAction::Walk, Facing::Right},
      {-2000, 0, PlayerAction::Walk, Facing::None},  // the lane ends 2000 away
      {1500, 0, PlayerAction::Guard, Facing::Left},
      {0, 1500, PlayerAction::Walk, Facing::Down},
      {0, -1500, PlayerAction::Walk, Facing::Up},
      {300, -1500, PlayerAction::Walk, Facing::Up},
      {500, -1500, PlayerAction::Walk, Facing::None},
      {-1500, 0, PlayerAction::Attack, Facing::None},  // a swinging hero is not seen
      {-1500, 0, PlayerAction::Dead, Facing::Right},
  };
  for (const Case& c : cases) {
    hero(12500, -7500, Facing::Down, c.action);
    put(0, 12500 + c.dx, -7500 + c.dz, Facing::Up);
    EXPECT_EQ(enemyManager.heroInSight(0), c.sight) << c.dx << ", " << c.dz;
  }
}

TEST_F(EnemySight, ObstaclesWithin1000OnBothAxes) {
  hero(12500, -7500);
  put(0, 13500, -8500, Facing::Up);
  EXPECT_TRUE(enemyManager.touchesHero(0));
  enemyManager.posX[0] = 13501;
  EXPECT_FALSE(enemyManager.touchesHero(0));

  // Other monsters count unless they are dying or fading.
  put(1, 14000, -9000, Facing::Down, EnemyState::Appearing);
  EXPECT_TRUE(enemyManager.touchesEnemy(0));
  EXPECT_TRUE(enemyManager.touchesEnemy(1));
  for (EnemyState gone : {EnemyState::Dying, EnemyState::Fading}) {
    enemyManager.state[1] = gone;
    EXPECT_FALSE(enemyManager.touchesEnemy(0));
  }

  // Floor 1's crystal, its save stone, and the coin while it lies there.
  put(2, crystalSet.x[0] + 1000, crystalSet.z[0] - 1000, Facing::Up);
  EXPECT_TRUE(enemyManager.touchesCrystal(2));
  crystalSet.state[0] = static_cast<int32_t>(CrystalState::Fallen);
  EXPECT_TRUE(enemyManager.touchesCrystal(2));  // struck down, still in the way
  put(3, saveStone.x - 1000, saveStone.z, Facing::Up);
  EXPECT_TRUE(enemyManager.touchesStone(3));
  coin.present = 1;
  coin.x = 30000;
  coin.z = -10000;
  put(4, 30000, -11000, Facing::Up);
  EXPECT_TRUE(enemyManager.touchesCoin(4));
  coin.present = 0;
  EXPECT_FALSE(enemyManager.touchesCoin(4));

  // The down stairs' lift: a monster standing on it is drawn 350 high.
  put(5, downStairX, downStairZ, Facing::Up, EnemyState::Hurt);
  EXPECT_TRUE(enemyManager.onLift(5));
  enemyManager.update(1);
  EXPECT_EQ(enemyManager.posY[5], 350);
  EXPECT_EQ(enemyManager.posY[0], 100);
}

}  // namespace
