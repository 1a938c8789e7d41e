// The player's reading of the fight: a blow lands on the frame it foresees, a guard it
// asks for blocks it, a fireball arrives when and where it says, and the hero's own
// swing makes its hit test when it says.
#include "combat.h"

#include <gtest/gtest.h>

#include "support/enemy_floor.h"

namespace {

class Foresight : public rig::EnemyFloor {
 protected:
  // Slot 0 just west of the hero on floor 1's open first row, facing him, its swing at `clipTime`.
  void striker(int32_t clipTime) {
    hero(22500, -2500, Facing::Down);
    put(0, 21300, -2500, Facing::Right, EnemyState::Attack);
    enemyManager.clipTime[0][static_cast<int>(EnemyClip::Attack)] = clipTime;
  }
};

TEST_F(Foresight, TheBlowLandsOnTheFrameForeseen) {
  // The sasori's swing runs 50000 .. 56000 by 100 and deals its blow at 53000.
  for (int32_t clipTime : {50000, 51000, 52800, 52900, 52950}) {
    enter(1);
    striker(clipTime);
    const int in = blowIn(0);
    ASSERT_GT(in, 0) << clipTime;
    const Threat threat = soonestThreat(in);
    EXPECT_EQ(threat.in, in);
    EXPECT_EQ(threat.from, 0);
    EXPECT_EQ(threat.guard, Facing::Left);  // facing the monster
    for (int frame = 1; frame < in; ++frame) {
      enemyManager.update(floor_);
      ASSERT_EQ(player.hp, 100) << "start " << clipTime << ", frame " << frame;
    }
    enemyManager.update(floor_);
    EXPECT_LT(player.hp, 100) << "start " << clipTime << ": no blow on frame " << in;
  }
}

TEST_F(Foresight, TheGuardItAsksForBlocksTheBlow) {
  striker(52900);
  const Threat threat = soonestThreat(2);
  ASSERT_EQ(threat.in, 1);
  hero(22500, -2500, threat.guard, PlayerAction::Guard);
  enemyManager.update(floor_);
  EXPECT_EQ(player.hp, 100);
  EXPECT_EQ(enemyManager.hitDone[0], 1);  // the blow was dealt, and blocked
  EXPECT_EQ(blowIn(0), 0);                // and no second one this swing
}

TEST_F(Foresight, NoBlowIsForeseenFromASwingThatMissesOrIsOver) {
  striker(50000);
  hero(22500, -10000, Facing::Down);  // far off: the swing goes on, its blow reaches nobody
  EXPECT_GT(blowIn(0), 0);
  EXPECT_EQ(soonestThreat(40).in, 0);
  put(1, 21300, -2500, Facing::Right, EnemyState::Walk);
  EXPECT_EQ(blowIn(1), 0);  // walking, not swinging
}

TEST_F(Foresight, AFireballArrivesWhenAndWhereForeseen) {
  hero(22500, -2500, Facing::Down);
  fireballs.facing[0] = Facing::Right;  // flying east at the hero along the row
  fireballs.posX[0] = 20000;
  fireballs.posZ[0] = -2500;
  fireballs.alpha[0] = 255;
  const Threat threat = soonestThreat(100);
  ASSERT_GT(threat.in, 0);
  EXPECT_EQ(threat.from, -1);
  EXPECT_EQ(threat.guard, Facing::Left);
  for (int frame = 1; frame < threat.in; ++frame) {
    fireballs.update(floor_);
    ASSERT_EQ(player.hp, 100) << frame;
  }
  fireballs.update(floor_);
  EXPECT_LT(player.hp, 100);
}

TEST_F(Foresight, TheHerosSwingTestsItsHitWhenForeseen) {
  hero(22500, -2500, Facing::Left, PlayerAction::Attack);
  player.attackClip = HeroClip::Slash;
  EXPECT_EQ(heroHitIn(), 17);  // 50000 .. by 300: the test at 55000 and on
  player.clipTime[static_cast<int>(HeroClip::Slash)] = 54800;
  EXPECT_EQ(heroHitIn(), 1);
  player.hitDone = 1;
  EXPECT_EQ(heroHitIn(), 0);
}

TEST_F(Foresight, TheMonsterInReachOfTheBlowAndTheOneToTurnTo) {
  hero(22500, -2500, Facing::Left);
  put(0, 21300, -2500, Facing::Right);
  EXPECT_EQ(monsterInStrike(), 0);
  EXPECT_EQ(monsterToTurnTo(), Facing::Left);
  hero(22500, -2500, Facing::Right);  // his back to it
  EXPECT_EQ(monsterInStrike(), -1);
  EXPECT_EQ(monsterToTurnTo(), Facing::Left);
  enemyManager.kind[0] = EnemyKind::Dog;  // never a foe
  hero(22500, -2500, Facing::Left);
  EXPECT_EQ(monsterInStrike(), -1);
  EXPECT_EQ(monsterToTurnTo(), Facing::None);
}

}  // namespace
