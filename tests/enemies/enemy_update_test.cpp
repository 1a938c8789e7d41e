// A monster's frame: the strike and its one blow, the dog's harmless swing, the
// wizard's casts, the reel, appearing, dying with its souls, fading and the empty slot.
#include <gtest/gtest.h>

#include "support/enemy_floor.h"

namespace {

class EnemyUpdate : public rig::EnemyFloor {
 protected:
  // Slot 0 just west of the hero on floor 1's open first row, facing him and striking.
  void striker(EnemyKind kindWanted = EnemyKind::Sasori) {
    hero(22500, -2500, Facing::Down);
    put(0, 21300, -2500, Facing::Right, EnemyState::Attack);
    ASSERT_EQ(enemyManager.kind[0], kindWanted);
  }
  // Frames until the swing ends; the frames (from 1) on which the hero lost hp.
  std::vector<int> swing() {
    std::vector<int> hits;
    for (int n = 1; n <= 200 && enemyManager.state[0] == EnemyState::Attack; ++n) {
      const int32_t hp = player.hp;
      enemyManager.update(floor_);
      if (player.hp != hp) hits.push_back(n);
    }
    return hits;
  }
};

TEST_F(EnemyUpdate, TheBlowLandsOnceOnTheFrameTheSwingPassesItsMiddle) {
  striker();
  const std::vector<int> hits = swing();
  EXPECT_EQ(hits, std::vector<int>{30});  // the sasori's swing: 50000 .. 56000 by 100, middle 53000
  EXPECT_EQ(player.hp, 90);
  EXPECT_EQ(enemyManager.hitDone[0], 0);  // cleared as the swing ended
  EXPECT_EQ(enemyManager.clipTime[0][1], 50000);
}

TEST_F(EnemyUpdate, AMonsterInReachStrikesAboutOnceInTenFrames) {
  hero(22500, -2500, Facing::Down);
  put(0, 21300, -2500, Facing::Right);  // in reach: it may close in a little, then strikes
  seedRandom(5);
  int frames = 0;
  while (enemyManager.state[0] == EnemyState::Walk && frames < 1000) {
    enemyManager.update(1);
    ++frames;
  }
  EXPECT_EQ(enemyManager.state[0], EnemyState::Attack);
  EXPECT_LT(enemyManager.posX[0], 21500);  // no closer than touching
  // Over many frames the swings start at the rate of one roll in ten.
  int starts = 0, walking = 0;
  for (int n = 0; n < 20000; ++n) {
    const bool wasWalking = enemyManager.state[0] == EnemyState::Walk;
    enemyManager.update(1);
    player.hp = 100;
    player.action = PlayerAction::Walk;
    if (wasWalking) {
      ++walking;
      starts += enemyManager.state[0] == EnemyState::Attack;
    }
  }
  ASSERT_GT(walking, 200);
  EXPECT_NEAR(double(starts) / walking, 0.1, 0.03);
}

TEST_F(EnemyUpdate, TheGuardingHeroTakesNoDamageAndADogNeverHurts) {
  striker();
  player.action = PlayerAction::Guard;
  player.facing = Facing::Left;  // toward the monster
  swing();
  EXPECT_EQ(player.hp, 100);

  enter(50);
  hero(37500, -7500, Facing::Down);
  put(1, 36300, -7500, Facing::Right, EnemyState::Attack);
  ASSERT_EQ(enemyManager.kind[1], EnemyKind::Dog);
  for (int n = 0; n < 200; ++n) enemyManager.update(50);
  EXPECT_EQ(player.hp, 100);
}

TEST_F(EnemyUpdate, DamageIsNeverBelowOne) {
  striker();
  player.level = 20;  // above the monster's attack of 11
  swing();
  EXPECT_EQ(player.hp, 99);
}

TEST_F(EnemyUpdate, AWizardCastsAtEverySwingEvenWithTheHeroAway) {
  enter(38);
  hero(2500, -22500);
  put(0, 12500, -7500, Facing::Right, EnemyState::Attack);
  ASSERT_EQ(enemyManager.kind[0], EnemyKind::Wizard);  // floor 38 is all wizards
  // Launching needs the way right ahead clear; floor 38's (5, 3) opens east or not.
  const bool clear = wallClipAt(Facing::Right, FireballSpeed, 14000, -7500, 38) == 0;
  for (int n = 0; n < 200 && enemyManager.state[0] == EnemyState::Attack; ++n) enemyManager.update(38);
  EXPECT_EQ(played("fire.wav"), clear ? 1 : 0);
  EXPECT_EQ(fireballs.facing[0], clear ? Facing::Right : Facing::None);

  // Walking, a wizard starts a swing on its own about once in 700 frames.
  put(0, 12500, -7500, Facing::Right);
  int casts = 0;
  for (int n = 0; n < 70000; ++n) {
    enemyManager.update(38);
    if (enemyManager.state[0] == EnemyState::Attack) {
      ++casts;
      while (enemyManager.state[0] == EnemyState::Attack) enemyManager.update(38);
    }
  }
  EXPECT_NEAR(casts, 95, 30);  // 70000 frames less those spent swinging, one in 700
}

TEST_F(EnemyUpdate, AHurtMonsterRecoversFullyOpaqueAndAnAppearingOneMaterialises) {
  put(0, 12500, -12500, Facing::Up, EnemyState::Hurt);
  enemyManager.opacity[0] = 300;  // hit while it was still appearing
  int frames = 0;
  while (enemyManager.state[0] == EnemyState::Hurt && frames < 100) {
    enemyManager.update(1);
    ++frames;
  }
  EXPECT_EQ(frames, 21);  // 30000 .. 32000 by 100: the 21st step passes the end
  EXPECT_EQ(enemyManager.opacity[0], 1000);
  EXPECT_EQ(enemyManager.clipTime[0][3], 30000);

  put(1, 27500, -22500, Facing::Up, EnemyState::Appearing);
  enemyManager.opacity[1] = 0;
  frames = 0;
  while (enemyManager.state[1] == EnemyState::Appearing && frames < 200) {
    EXPECT_EQ(enemyManager.posX[1], 27500);  // it does not move while it appears
    enemyManager.update(1);
    ++frames;
  }
  EXPECT_EQ(frames, 101);
  EXPECT_EQ(enemyManager.opacity[1], 1000);
}

TEST_F(EnemyUpdate, ADyingMonsterReleasesSoulsThenFadesOutOfItsSlot) {
  put(0, 12500, -12500, Facing::Up, EnemyState::Dying);
  int frames = 0;
  while (enemyManager.state[0] == EnemyState::Dying && frames < 200) {
    enemyManager.update(1);
    ++frames;
  }
  EXPECT_EQ(frames, 26);  // the sasori's fall: 30000 .. 32000 by 80
  EXPECT_EQ(enemyManager.clipTime[0][2], 32000);
  EXPECT_EQ(enemyManager.opacity[0], 990);  // the first fading frame is this one
  int souls = 0;
  for (int s = 0; s < SoulCount; ++s) {
    if (soulSet.state[s] == 0) continue;
    ++souls;
    EXPECT_EQ(soulSet.x[s], 13500);
    EXPECT_LE(soulSet.red[s], 240);
  }
  EXPECT_GE(souls, 1);
  EXPECT_LE(souls, 5);
  EXPECT_EQ(activeEffects(EffectKind::Smoke), 1);
  while (enemyManager.occupied(0) && frames < 300) {
    enemyManager.update(1);
    ++frames;
  }
  EXPECT_EQ(frames, 26 + 99);  // 100 fading frames in all
  EXPECT_EQ(enemyManager.state[0], EnemyState::Fading);
}

TEST_F(EnemyUpdate, SoulsWithoutAFreeSlotAreLost) {
  for (int s = 0; s < SoulCount; ++s) soulSet.state[s] = 1;
  put(0, 12500, -12500, Facing::Up, EnemyState::Dying);
  enemyManager.clipTime[0][2] = 32000;
  enemyManager.update(1);
  EXPECT_EQ(enemyManager.state[0], EnemyState::Fading);
}

TEST_F(EnemyUpdate, TheHealthBarOfAMonsterHitOnceIsGone90FramesLater) {
  put(0, 12500, -12500, Facing::Up, EnemyState::Hurt);
  enemyManager.hpBarTimer[0] = 1;
  for (int n = 0; n < 89; ++n) enemyManager.update(1);
  EXPECT_EQ(enemyManager.hpBarTimer[0], 90);
  enemyManager.update(1);
  EXPECT_EQ(enemyManager.hpBarTimer[0], 0);
}

TEST_F(EnemyUpdate, TwoMonstersWalkingIntoEachOtherEachTakeTheirStepBack) {
  hero(37500, -20000);
  put(0, 17500, -2500, Facing::Right);  // along the open row of rooms 6 to 11
  put(1, 18500, -2500, Facing::Left);
  seedRandom(8);
  enemyManager.update(1);
  EXPECT_EQ(enemyManager.posX[0], 17500);
  EXPECT_EQ(enemyManager.posX[1], 18500);
  // Apart, the same two walk on.
  enemyManager.posX[1] = 20000;
  enemyManager.facing[0] = Facing::Right;
  enemyManager.update(1);
  EXPECT_EQ(enemyManager.posX[0], 17510);
}

}  // namespace
