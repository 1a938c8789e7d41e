// The hero's blow on the monster in reach: the parry, the damage with its spark and
// health bar, the reel, the death with its ring, the boss and the dog.
#include <gtest/gtest.h>

#include "core/saved_progress.h"
#include "support/enemy_floor.h"

namespace {

class HeroStrike : public rig::EnemyFloor {
 protected:
  // The hero at (12500, -7500) facing Right, a monster of slot 3 one room-half east,
  // facing `facing` (and turned that way).
  void faceOff(Facing monsterFacing, EnemyState state = EnemyState::Walk) {
    hero(12500, -7500, Facing::Right);
    put(3, 14000, -7500, monsterFacing, state);
  }
};

TEST_F(HeroStrike, AMonsterFacingTheHeroParriesOneTimeInTwoUnlessItIsStriking) {
  struct Case {
    int32_t draw;  // the next randomBelow(2)
    EnemyState state;
    bool parried;
  } cases[] = {
      {1, EnemyState::Walk, true},
      {1, EnemyState::Hurt, true},
      {0, EnemyState::Walk, false},
      {1, EnemyState::Attack, false},
  };
  for (const Case& c : cases) {
    enter(1);
    faceOff(Facing::Left, c.state);  // yaw 90: looking at a hero who faces Right
    seedRandom(seedDrawing(2, c.draw));
    player.strikeEnemy(1);
    EXPECT_EQ(enemyManager.hp[3], c.parried ? 3 : 2) << c.draw << " " << int(c.state);
    EXPECT_EQ(played("deffence.wav"), c.parried ? 1 : 0);
    EXPECT_EQ(activeEffects(EffectKind::BurstRing), c.parried ? 1 : 0);
    if (c.parried) {
      EXPECT_EQ(effectSystem.slots[0].x, 14000 + 600);  // beside the monster, on its Left side
      EXPECT_EQ(effectSystem.slots[0].z, -7500 - 800);
      EXPECT_EQ(effectSystem.slots[0].red, 255);
      EXPECT_EQ(effectSystem.slots[0].blue, 0);
    }
  }
}

TEST_F(HeroStrike, AMonsterMidTurnOrLookingAwayIsNeverParried) {
  for (int32_t yaw : {80, 100, 270, 0}) {
    for (int32_t draw : {0, 1}) {
      enter(1);
      faceOff(Facing::Left);
      enemyManager.yawDeg[3] = yaw;
      seedRandom(seedDrawing(2, draw));
      player.strikeEnemy(1);
      EXPECT_EQ(enemyManager.hp[3], 2) << yaw;
    }
  }
}

TEST_F(HeroStrike, ABlowThatLandsSparksShowsTheBarAndReelsOrFells) {
  faceOff(Facing::Up);
  player.strikeEnemy(1);
  EXPECT_EQ(enemyManager.hp[3], 2);  // level 1 on floor 1: 1
  EXPECT_EQ(enemyManager.state[3], EnemyState::Hurt);
  EXPECT_EQ(enemyManager.hpBarTimer[3], 1);
  EXPECT_EQ(played("PAtt.wav"), 1);
  const Effect& spark = effectSystem.slots[0];
  EXPECT_EQ(spark.kind, EffectKind::Spark);
  EXPECT_EQ((std::array{spark.x, spark.y, spark.z, spark.scaleX}), (std::array{15000, 1500, -9000, 800}));

  enemyManager.hp[3] = 1;
  rig_.audio->clearEvents();
  player.strikeEnemy(1);
  EXPECT_EQ(enemyManager.hp[3], 0);  // a monster falls at 0
  EXPECT_EQ(enemyManager.state[3], EnemyState::Dying);
  EXPECT_EQ(enemyManager.hpBarTimer[3], 0);
  EXPECT_EQ(played("edie.wav"), 1);
  EXPECT_EQ(played("PAtt.wav"), 0);
  EXPECT_EQ(activeEffects(EffectKind::Ring), 1);
  EXPECT_EQ(bossDefeated, 0);

  // A dying monster is no longer there for the hero's blows.
  EXPECT_EQ(player.enemyAt(TestShape::Strike), NothingThere);
}

TEST_F(HeroStrike, OnTheBossFloorNoBarAndTheBossFallsForGood) {
  enter(50);
  hero(22500, -20000, Facing::Down);
  put(0, 22500, -21500, Facing::Left);  // the boss, below the hero
  ASSERT_EQ(enemyManager.kind[0], EnemyKind::Knight2);
  enemyManager.hp[0] = 1;  // exactly the blow's damage (level 1)
  player.strikeEnemy(50);
  EXPECT_EQ(enemyManager.hpBarTimer[0], 0);
  EXPECT_EQ(enemyManager.state[0], EnemyState::Dying);
  EXPECT_EQ(bossDefeated, 1);
  const std::vector<std::string> sounds = rig_.sounds();
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "stop Boss.mid"), sounds.end());
}

TEST_F(HeroStrike, TheDogCannotBeHurt) {
  enter(50);
  hero(35000, -5000, Facing::Right);
  put(1, 36500, -5000, Facing::Up);
  ASSERT_EQ(enemyManager.kind[1], EnemyKind::Dog);
  ASSERT_EQ(player.enemyAt(TestShape::Strike), 1);
  player.strikeEnemy(50);
  EXPECT_EQ(enemyManager.hp[1], 150);
  EXPECT_EQ(enemyManager.state[1], EnemyState::Walk);
  EXPECT_TRUE(rig_.sounds().empty());
}

TEST_F(HeroStrike, TheSwingStrikesOnItsHitFrame) {
  faceOff(Facing::Up);
  rig_.hold(sys::dik::Z);
  int frames = 0;
  while (enemyManager.hp[3] == 3 && frames < 40) {
    player.update(keyboard, 1, nullptr, nullptr);
    ++frames;
  }
  EXPECT_EQ(frames, 17);  // Slash: clip time reaches start + 5000 on its 17th frame
  EXPECT_EQ(enemyManager.state[3], EnemyState::Hurt);
}

}  // namespace
