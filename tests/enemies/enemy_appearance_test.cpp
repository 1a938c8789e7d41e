// New monsters: the trickle of floors 1 to 49 and its conditions; floor 50's dog and boss.
#include <gtest/gtest.h>

#include "core/saved_progress.h"
#include "support/enemy_floor.h"

namespace {

class EnemyAppearance : public rig::EnemyFloor {
 protected:
  int occupiedSlots() const {
    int n = 0;
    for (int i = 0; i < EnemySlots; ++i) n += enemyManager.occupied(i);
    return n;
  }
  // Spawn attempts over `frames` frames, each from a fresh floor.
  int spawned(int frames) {
    for (int n = 0; n < frames; ++n) enemyManager.spawn(floor_);
    return occupiedSlots();
  }
};

TEST_F(EnemyAppearance, MonstersTrickleInAppearingInTheRoomsOfTheFloor) {
  hero(2500, -2500);
  seedRandom(2);
  int frame = 0;
  while (occupiedSlots() == 0 && frame < 5000) {
    enemyManager.spawn(1);
    ++frame;
  }
  ASSERT_EQ(occupiedSlots(), 1);
  const EnemyManager& m = enemyManager;
  EXPECT_TRUE(m.occupied(0));  // the lowest empty slot
  EXPECT_EQ(m.state[0], EnemyState::Appearing);
  EXPECT_EQ(m.opacity[0], 0);
  EXPECT_EQ((std::array{m.hp[0], m.attack[0]}), (std::array{3, 11}));
  EXPECT_EQ(m.posX[0] % CellSize, 0);
  EXPECT_EQ(m.posZ[0] % CellSize, 0);
  EXPECT_GE(m.posX[0], 2500);
  EXPECT_LE(m.posX[0], 35000);  // never the last column
  EXPECT_LE(m.posZ[0], -2500);
  EXPECT_GE(m.posZ[0], -20000);  // never the last row
  EXPECT_EQ(played("syutugen.wav"), 1);
  ASSERT_EQ(activeEffects(EffectKind::Smoke), 1);
  EXPECT_EQ(effectSystem.slots[0].x, m.posX[0] + 1000);
  EXPECT_EQ(effectSystem.slots[0].z, m.posZ[0] - 500);

  // About one attempt in 300 frames; over a long while every slot fills.
  EXPECT_EQ(spawned(30000), EnemySlots);
}

TEST_F(EnemyAppearance, NoNewMonstersOnceTheCrystalsAreDownOrTheHeroIsTooStrong) {
  hero(2500, -2500);
  seedRandom(2);
  crystalSet.state[0] = static_cast<int32_t>(CrystalState::Fallen);  // floor 1 has one crystal
  EXPECT_EQ(spawned(5000), 0);

  enter(1);
  hero(2500, -2500);
  player.level = 4;  // 3 above the floor
  EXPECT_EQ(spawned(5000), 0);
  player.level = 3;
  EXPECT_GT(spawned(5000), 0);
}

TEST_F(EnemyAppearance, NoMonsterIsPlacedWhileTheHeroRidesTheLift) {
  hero(2500, -2500);
  descendState = 1;
  EXPECT_EQ(spawned(5000), 0);
  descendState = 0;
}

TEST_F(EnemyAppearance, APlacementOnSomethingIsDroppedForThatFrame) {
  // Every room but the hero's is taken by a monster in the way of a new one.
  hero(2500, -2500);
  seedRandom(2);
  for (int n = 0; n < 3000; ++n) {
    enemyManager.spawn(1);
    for (int i = 0; i < EnemySlots; ++i) {
      if (!enemyManager.occupied(i)) continue;
      EXPECT_FALSE(enemyManager.touchesHero(i) || enemyManager.touchesCrystal(i) || enemyManager.touchesStone(i) ||
                   enemyManager.touchesEnemy(i))
          << "slot " << i << " at " << enemyManager.posX[i] << ", " << enemyManager.posZ[i];
    }
  }
}

TEST_F(EnemyAppearance, OnFloor50TheDogIsThereAtOnceAndTheBossComesThroughTheOpenDoor) {
  enter(50);
  hero(upStairX, upStairZ);
  enemyManager.spawnFloor50(50);
  const EnemyManager& m = enemyManager;
  ASSERT_TRUE(m.occupied(1));
  EXPECT_EQ(m.kind[1], EnemyKind::Dog);
  EXPECT_EQ((std::array{m.posX[1], m.posZ[1]}), (std::array{37500, -5000}));
  EXPECT_EQ(m.state[1], EnemyState::Appearing);
  EXPECT_TRUE(rig_.sounds().empty());  // the dog comes silently
  EXPECT_EQ(activeEffects(EffectKind::Smoke), 0);

  // With the first door closed, no boss however long.
  ASSERT_EQ(doorSet.state[0], static_cast<int32_t>(DoorState::Closed));
  for (int n = 0; n < 3000; ++n) enemyManager.spawnFloor50(50);
  EXPECT_FALSE(m.occupied(0));
  for (int i = 2; i < EnemySlots; ++i) EXPECT_FALSE(m.occupied(i));

  doorSet.state[0] = static_cast<int32_t>(DoorState::Open);
  int frames = 0;
  while (!m.occupied(0) && frames < 5000) {
    enemyManager.spawnFloor50(50);
    ++frames;
  }
  ASSERT_TRUE(m.occupied(0));
  EXPECT_EQ(m.kind[0], EnemyKind::Knight2);
  EXPECT_EQ((std::array{m.posX[0], m.posZ[0], m.hp[0], m.attack[0]}), (std::array{22500, -22500, 2600, 80}));
  EXPECT_EQ(played("syutugen.wav"), 1);
  EXPECT_EQ(played("Boss.mid"), 1);

  // Gone and beaten, it never comes back; the dog always does.
  enemyManager.facing[0] = Facing::None;
  enemyManager.facing[1] = Facing::None;
  bossDefeated = 1;
  for (int n = 0; n < 3000; ++n) enemyManager.spawnFloor50(50);
  EXPECT_FALSE(m.occupied(0));
  EXPECT_TRUE(m.occupied(1));
}

TEST_F(EnemyAppearance, TheFloorSetUpLoadsOnlyTheFloorsKindsAndEmptiesEverySlot) {
  setModelReport([](const ModelMessage&) {});  // the files are not in the test's folder
  struct Case {
    int32_t floor;
    std::vector<int> kinds;
  } cases[] = {{1, {0}}, {3, {0, 1}}, {25, {6}}, {50, {0, 13, 14}}};
  EnemyModels models;
  for (const Case& c : cases) {
    put(4, 12500, -7500, Facing::Up);
    enemyManager.setUpFloor(rig_.device, models, c.floor);
    std::vector<int> loaded;
    for (int k = 0; k < EnemyKindCount; ++k)
      if (models[k] != nullptr) loaded.push_back(k);
    EXPECT_EQ(loaded, c.kinds) << "floor " << c.floor;
    for (int i = 0; i < EnemySlots; ++i) {
      EXPECT_FALSE(enemyManager.occupied(i));
      EXPECT_EQ(enemyManager.hp[i], 3 * c.floor);
      EXPECT_EQ(enemyManager.attack[i], c.floor + 10);
      const int32_t walkStart = enemyManager.clipStart[i][0];
      EXPECT_GE(enemyManager.clipTime[i][0], walkStart);
      EXPECT_LT(enemyManager.clipTime[i][0], walkStart + 4000);
    }
  }
  setModelReport(nullptr);
}

}  // namespace
