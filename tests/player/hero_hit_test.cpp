// The hero's side of a monster's blow and of a fireball: the guard with its ring, the
// reel with its flash, the loss of hp and death below 0.
#include <gtest/gtest.h>

#include "support/enemy_floor.h"

namespace {

// Drives the hero's hit handlers directly and checks hp, action, sounds and effects afterwards.
// The fixture's entry to floor 1 gives a new hero with 100 hp at level 1, empties the effect slots
// and clears the audio log, so slot 0 holds the first effect a hit makes. Most blows use attack
// 11, which costs a level 1 hero 10 hp.
class HeroHit : public rig::EnemyFloor {};

TEST_F(HeroHit, AGuardFacingTheBlowBlocksItWithARingBesideTheGuardedSide) {
  struct Case {
    Facing monster;  // the monster's facing; the hero guards facing the other way
    Facing hero;
    int32_t ringX, ringZ;  // offsets from the hero
  } cases[] = {
      {Facing::Down, Facing::Up, 1000, -100},
      {Facing::Left, Facing::Right, 1500, -900},
      {Facing::Up, Facing::Down, 1000, -1100},
      {Facing::Right, Facing::Left, 600, -800},
  };
  for (const Case& c : cases) {
    // Entering again for each case restores hp and empties the slots and sound log; otherwise slot
    // 0 would still show the first case's ring.
    enter(1);
    hero(12500, -7500, c.hero, PlayerAction::Guard);
    player.hitByBlow(c.monster, 11);
    EXPECT_EQ(player.hp, 100);
    EXPECT_EQ(player.action, PlayerAction::Guard);
    EXPECT_EQ(played("deffence.wav"), 1);
    const Effect& ring = effectSystem.slots[0];
    EXPECT_EQ(ring.kind, EffectKind::BurstRing);
    EXPECT_EQ(ring.x, 12500 + c.ringX);
    EXPECT_EQ(ring.z, -7500 + c.ringZ);
    EXPECT_EQ(ring.y, 110);
    EXPECT_EQ((std::array{ring.red, ring.green, ring.blue}), (std::array{133, 133, 255}));
  }
}

TEST_F(HeroHit, AGuardTurnedAnyOtherWayTakesTheBlow) {
  // A blow comes from the side opposite the monster's facing, here Up, so these three are the
  // facings that leave the hero open.
  for (Facing heroFacing : {Facing::Down, Facing::Left, Facing::Right}) {  // the monster faces Down
    enter(1);
    hero(12500, -7500, heroFacing, PlayerAction::Guard);
    player.hitByBlow(Facing::Down, 11);
    EXPECT_EQ(player.hp, 90) << int(heroFacing);
    EXPECT_EQ(player.action, PlayerAction::Hurt);
    EXPECT_EQ(played("EAtt.wav"), 1);
    EXPECT_EQ(activeEffects(EffectKind::Flash), 1);
    EXPECT_EQ(effectSystem.slots[0].x, 13500);
    EXPECT_EQ(effectSystem.slots[0].z, -9000);
  }
}

TEST_F(HeroHit, ZeroHpLivesAndTheNextBlowKills) {
  hero(12500, -7500);
  player.hp = 10;
  player.hitByBlow(Facing::Down, 11);  // 10 off: exactly 0
  EXPECT_EQ(player.hp, 0);
  EXPECT_EQ(player.action, PlayerAction::Hurt);
  EXPECT_EQ(screenFade.fadeKind, FadeKind::None);

  rig_.audio->clearEvents();
  player.hitByBlow(Facing::Down, 11);
  EXPECT_EQ(player.hp, 0);  // not below 0
  EXPECT_EQ(player.action, PlayerAction::Dead);
  EXPECT_EQ(screenFade.fadeKind, FadeKind::GameOver);
  EXPECT_EQ(played("PDie.wav"), 1);
  const std::vector<std::string> sounds = rig_.sounds();
  for (const char* music : {"stop Main.mid", "stop Main2.mid", "stop Boss.mid"})
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), music), sounds.end()) << music;

  // A dead hero takes nothing more.
  rig_.audio->clearEvents();
  // The earlier blows left flashes in the slots; without the reset the count below could not show
  // that a dead hero adds none.
  effectSystem.reset();
  player.hitByBlow(Facing::Down, 11);
  player.hitByFireball(Facing::Left, 1);
  EXPECT_TRUE(rig_.sounds().empty());
  EXPECT_EQ(activeEffects(EffectKind::Flash), 0);
}

TEST_F(HeroHit, AFireballIsBlockedOnlyByAGuardFacingItsSide) {
  hero(12500, -7500, Facing::Left, PlayerAction::Guard);
  // Unlike hitByBlow, which takes the monster's facing, this takes the side the fireball comes
  // from, so a guard facing the same way blocks.
  player.hitByFireball(Facing::Left, 38);
  EXPECT_EQ(player.hp, 100);
  EXPECT_EQ(player.action, PlayerAction::Guard);

  player.facing = Facing::Right;
  player.level = 45;
  player.hitByFireball(Facing::Left, 38);
  EXPECT_EQ(player.hp, 97);  // 38 + 10 - 45
  EXPECT_EQ(player.action, PlayerAction::Hurt);
}

TEST_F(HeroHit, ADeadHeroFallsWithTwoRingsAndHoldsTheLastPose) {
  hero(12500, -7500);
  player.hp = 0;
  player.hitByBlow(Facing::Down, 11);
  ASSERT_EQ(player.action, PlayerAction::Dead);
  effectSystem.reset();
  std::vector<int> ringFrames;
  // The clip gains 30 a frame from 32000, so it reaches 37000 on frame 167; the remaining frames
  // show that it holds there rather than running on to 41000.
  for (int frame = 1; frame <= 300; ++frame) {
    const int before = activeEffects(EffectKind::Ring);
    player.update(keyboard, 1, nullptr, nullptr);
    if (activeEffects(EffectKind::Ring) > before) ringFrames.push_back(frame);
  }
  EXPECT_EQ(ringFrames, (std::vector<int>{1, 100}));  // clip times 32030 and 35000
  EXPECT_EQ(player.clipTime[7], 37000);
}

}  // namespace
