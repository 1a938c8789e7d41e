// The hidden coin and the save stone: the coin's collection and the tenth coin, its
// animation, the coin that stops the hero unseen and falls to his blow, the nearness
// the status panel shows, and the stone's save request.
#include <gtest/gtest.h>

#include "app/window_procedure.h"
#include "core/saved_progress.h"
#include "pickups/pickup_rig.h"
#include "platform/keyboard.h"
#include "sys/input/dik_codes.h"
#include "sys/window/virtual_keys.h"
#include "sys/window/window_message.h"

namespace {

class CoinAndStone : public rig::PickupFloor {};

constexpr int32_t CoinFloor = 2;  // its coin lies in room (8, 9)

TEST_F(CoinAndStone, ACoinIsCountedAndTheTenthChangesTheHero) {
  struct Case {
    int32_t before;
    const char* sound;
    bool aura;
  };
  const Case cases[] = {{0, "coin.wav", false}, {8, "coin.wav", false}, {9, "nightup.wav", true}};
  for (const Case& c : cases) {
    resetSavedProgress();
    enterFloor(CoinFloor);
    ASSERT_EQ(coin.present, 1);
    coinsCollected = c.before;
    placeHero(coin.x - 1040, coin.z, Facing::Right);
    coin.collect(CoinFloor);
    EXPECT_EQ(coinsCollected, c.before + 1);
    EXPECT_EQ(coin.present, 0);
    EXPECT_EQ(coinPresent[CoinFloor], 0);
    EXPECT_EQ(sounds(), std::vector<std::string>{std::string("play ") + c.sound});
    const std::vector<Effect> aura = effectsOf(EffectKind::Aura);
    ASSERT_EQ(aura.size(), c.aura ? 1u : 0u);
    if (c.aura) {
      EXPECT_EQ(aura[0].x, player.posX + 1000);
      EXPECT_EQ(aura[0].y, 10);
      EXPECT_EQ(aura[0].z, player.posZ - 1500);
      EXPECT_EQ(aura[0].scaleX, 1200);
    }
  }
}

TEST_F(CoinAndStone, TheCollectedCoinRisesTurnsAndFadesFor201Frames) {
  enterFloor(CoinFloor);
  coin.collect(CoinFloor);
  EXPECT_EQ(coin.animX, coin.x);
  EXPECT_EQ(coin.animZ, coin.z);
  for (int frame = 1; frame <= 200; ++frame) coin.updateAnimation();
  EXPECT_EQ(coin.animActive, 1);
  EXPECT_EQ(coin.animFade, 0);
  EXPECT_EQ(coin.animHeight, 2000 + 200 * 10);
  EXPECT_EQ(coin.animAngle, (200 * 5) % 360);
  coin.updateAnimation();
  EXPECT_EQ(coin.animActive, 0);
}

TEST_F(CoinAndStone, TheUnseenCoinStopsTheHeroAndHisBlowFromThereCollectsIt) {
  gameState = Play;
  enterFloor(CoinFloor);
  // From the room north of the coin's, walking south down its column line.
  placeHero(coin.x, coin.z + 2500, Facing::Down);
  rig_.hold(sys::dik::Down);
  for (int frame = 0; frame < 60; ++frame) player.update(keyboard, CoinFloor, nullptr, nullptr);
  EXPECT_EQ(player.posZ, coin.z + 1020);  // the next step would touch it
  rig_.hold(sys::dik::Down, false);
  player.update(keyboard, CoinFloor, nullptr, nullptr);
  rig_.hold(sys::dik::Z);
  int hitFrame = 0;
  for (int frame = 1; frame <= 34 && hitFrame == 0; ++frame) {
    player.update(keyboard, CoinFloor, nullptr, nullptr);
    if (coin.present == 0) hitFrame = frame;
  }
  EXPECT_EQ(hitFrame, 17);  // the slash's hit test
  EXPECT_EQ(coinsCollected, 1);
  EXPECT_EQ(coin.animActive, 1);
}

TEST_F(CoinAndStone, TheCoinsSignShowsWithin5000) {
  enterFloor(CoinFloor);
  struct Case {
    int32_t dx, dz;
    bool near;
  };
  const Case cases[] = {{5000, 0, true}, {0, -5000, true}, {5001, 0, false}, {-4000, 5001, false}};
  for (const Case& c : cases) {
    placeHero(coin.x + c.dx, coin.z + c.dz);
    EXPECT_EQ(coin.nearHero(), c.near) << c.dx << ", " << c.dz;
  }
  coin.present = 0;
  placeHero(coin.x, coin.z);
  EXPECT_FALSE(coin.nearHero());
}

TEST_F(CoinAndStone, SpaceAtTheStoneAsksToSaveOnlyWhileTheHeroWalksOrStands) {
  // Floor 1's stone lies in room (11, 5), used from the room east of it.
  enterFloor(1);
  ASSERT_EQ(saveStone.facing, 4);
  struct Case {
    PlayerAction action;
    Facing facing;
    bool asks;
  };
  const Case cases[] = {{PlayerAction::Walk, Facing::Left, true},
                        {PlayerAction::Run, Facing::Left, true},
                        {PlayerAction::Guard, Facing::Left, false},
                        {PlayerAction::Attack, Facing::Left, false},
                        {PlayerAction::Walk, Facing::Right, false}};
  for (const Case& c : cases) {
    gameState = Play;
    placeHero(saveStone.x + 1040, saveStone.z, c.facing);
    player.action = c.action;
    EXPECT_EQ(player.stoneAt(TestShape::Contact), 999);
    windowProcedure({sys::MessageKind::KeyDown, sys::vk::Space, 0});
    EXPECT_EQ(gameState, c.asks ? SavePrompt : Play) << static_cast<int>(c.action);
  }
  placeHero(saveStone.x + 1000, saveStone.z);
  EXPECT_EQ(player.stoneAt(TestShape::Contact), 1);  // and the stone stops his step
  saveStone.setUpFloor(2);                           // no stone on the even floors
  EXPECT_EQ(player.stoneAt(TestShape::Contact), 999);
}

}  // namespace
