// The effect slots: free slots, each kind's life frame by frame, and their drawing,
// with the ground shadows beside them.
#include "models/effect_system.h"

#include <gtest/gtest.h>

#include "core/angle_tables.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "sys/gfx/recording_device.h"

namespace {

// Ages effects one update at a time and checks how long each lives, then draws the slots and the
// ground shadows on a recording device. spawn fills slot 0, update ages it, and the slot is free
// again once active is 0. Its other fields keep their last values, so a test can read them after
// the effect has ended. The slots are global, so each test starts from reset.
class Effects : public ::testing::Test {
 protected:
  void SetUp() override {
    angleTables.build();
    effectSystem.reset();
  }
  // Updates until slot 0 is freed; the number of updates it lived.
  int lifetime(int limit = 1000) {
    // 0 means it outlived the limit, so an effect that never ends fails the comparison and does
    // not hang the test.
    for (int n = 1; n <= limit; ++n) {
      effectSystem.update(5000, -7500);
      if (effectSystem.slots[0].active == 0) return n;
    }
    return 0;
  }
  void spawn(EffectKind kind, int32_t alpha, int32_t scaleX = 1000, int32_t angleY = 0) {
    effectSystem.spawn(0, kind, 1000, 110, -2000, scaleX, 1000, 1000, 255, 255, 255, alpha, 0, angleY);
  }
};

TEST_F(Effects, ResetFreesEverySlotAndTheEleventhEffectIsNotShown) {
  effectSystem.slots[3] = Effect{1, EffectKind::Ring, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  effectSystem.reset();
  for (const Effect& e : effectSystem.slots) {
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(e.alpha, 255);
    EXPECT_EQ(e.x + e.scaleX + e.red, 0);
  }
  // Slots are handed out lowest first. findFreeSlot reserves nothing; the spawn takes the slot.
  for (int n = 0; n < EffectSlotCount; ++n) {
    EXPECT_EQ(effectSystem.findFreeSlot(), n);
    EXPECT_EQ(effectSystem.spawnIfFree(EffectKind::Spark, 0, 0, 0, 1, 1, 1, 1, 1, 1, 255, 0, 0), n);
  }
  EXPECT_EQ(effectSystem.findFreeSlot(), NoFreeSlot);
  EXPECT_EQ(effectSystem.spawnIfFree(EffectKind::Flash, 0, 0, 0, 1, 1, 1, 1, 1, 1, 255, 0, 0), NoFreeSlot);
  // A full set is left as it was: no Spark has given way to the Flash.
  for (const Effect& e : effectSystem.slots) EXPECT_EQ(e.kind, EffectKind::Spark);
}

TEST_F(Effects, EachKindLivesAsLongAsItsFade) {
  // The fade per update is 10 for Spark, Flash and Ring, 5 for SoulGlow and Smoke, 20 for
  // BurstRing. The two BurstRing cases show its rule: 260 - 13 * 20 = 0 is still alive, and the
  // 14th update takes it below.
  struct Case {
    EffectKind kind;
    int32_t alpha;
    int lifetime;
  } cases[] = {
      {EffectKind::Spark, 250, 25},                                   // freed at 0
      {EffectKind::Flash, 255, 26},     {EffectKind::Ring, 250, 26},  // freed only below 0
      {EffectKind::SoulGlow, 255, 51},  {EffectKind::Smoke, 255, 51},
      {EffectKind::BurstRing, 255, 13}, {EffectKind::BurstRing, 260, 14},
  };
  for (const Case& c : cases) {
    spawn(c.kind, c.alpha);
    EXPECT_EQ(lifetime(), c.lifetime) << int(c.kind);
  }
  spawn(EffectKind::Ring, 250, 100);
  lifetime();
  EXPECT_EQ(effectSystem.slots[0].scaleX, 100 + 26 * 40);  // the last update still grows it
}

TEST_F(Effects, TheLevelUpBannerBrightensThenNarrowsAndFades) {
  spawn(EffectKind::LevelUpBanner, 0);
  for (int n = 1; n <= 51; ++n) effectSystem.update(0, 0);
  EXPECT_EQ(effectSystem.slots[0].alpha, 255);
  EXPECT_EQ(effectSystem.slots[0].scaleX, 1000);
  effectSystem.update(0, 0);  // the 52nd passes 255: clamped, and phase 2 at once
  EXPECT_EQ(effectSystem.slots[0].alpha, 250);
  EXPECT_EQ(effectSystem.slots[0].scaleX, 989);
  // 50 updates bring 250 down to 0 at 5 each, and the 51st goes below and frees it. Meanwhile the
  // width loses 510: 989 - 510 = 479.
  EXPECT_EQ(lifetime(), 51);
  EXPECT_EQ(effectSystem.slots[0].scaleX, 479);
}

TEST_F(Effects, TheAuraTurnsLosesItsRedAndFollowsTheHero) {
  spawn(EffectKind::Aura, 255);
  EXPECT_EQ(lifetime(), 255);
  const Effect& e = effectSystem.slots[0];
  EXPECT_EQ(e.angleY, 255);
  EXPECT_EQ(e.red, 0);
  // The hero's place plus an offset, 5000 + 1000 and -7500 - 600; the position given to spawn is
  // overwritten.
  EXPECT_EQ((std::array{e.x, e.z}), (std::array{6000, -8100}));

  spawn(EffectKind::Aura, 255, 1000, 350);
  effectSystem.update(0, 0);
  EXPECT_EQ(effectSystem.slots[0].angleY, 0);  // back to 0 after passing 350
}

TEST_F(Effects, DrawnAsTurnedSquaresWithTheSmokeBehindWhatStandsBeforeIt) {
  sys::RecordingDevice device(1024, 768);
  bitmapTextures.load(device);
  effectSystem.spawn(0, EffectKind::Spark, 3000, 1500, -4500, 800, 800, 800, 255, 200, 100, 300, 0, 0);
  // Slot 1 stays free between the two, so the draw count also shows that an inactive slot is
  // skipped.
  effectSystem.spawn(2, EffectKind::Smoke, 1000, 110, -500, 1200, 1000, 1200, 255, 255, 255, 128, 90, 0);
  // Depth testing starts off, so that switching it on for the smoke can be seen.
  device.setRenderState(sys::RenderState::ZEnable, 0u);
  device.clearCalls();
  effectSystem.draw(device);
  const auto draws = device.draws();
  ASSERT_EQ(draws.size(), 2u);
  const auto spark = draws[0]->verticesAs<QuadVertex>();
  ASSERT_EQ(spark.size(), 4u);
  // 300 does not fit in a byte: 300 - 256 = 44 is the alpha drawn.
  EXPECT_EQ(spark[0].diffuse, sys::argb(300 & 0xFF, 255, 200, 100));  // each channel's low byte
  EXPECT_EQ((std::array{spark[0].x, spark[0].z, spark[2].x, spark[2].z}), (std::array{-1.0f, 1.0f, 1.0f, -1.0f}));
  EXPECT_EQ(draws[0]->state.texture, bitmapTextures.texture(136));
  EXPECT_EQ(draws[0]->state.get(sys::RenderState::ZEnable), 0u);
  sys::Matrix expected;
  // Slot values are thousandths: 3000 becomes 3.0 and a scale of 800 becomes 0.8.
  worldMatrix(expected, 3.0f, 1.5f, -4.5f, 0.8f, 0.8f, 0.8f, 0, 0);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(draws[0]->state.world.m[r][c], expected.m[r][c], 1e-6);
  EXPECT_EQ(draws[1]->state.texture, bitmapTextures.texture(134));
  EXPECT_EQ(draws[1]->state.get(sys::RenderState::ZEnable), 1u);
  EXPECT_EQ(device.state().get(sys::RenderState::ZEnable), 0u);  // off again after the smoke
  bitmapTextures.release();
}

TEST_F(Effects, GroundShadowsForTheHeroKeysAndCrystals) {
  sys::RecordingDevice device(1024, 768);
  const ShadowCaster keys[] = {{5000, 0, -7500}, {40000, 0, -7500}};  // the second out of the window
  const ShadowCaster crystals[] = {{7500, 0, -10000}};
  effectSystem.drawKeyShadows(device, 5000, -7500, keys);
  effectSystem.drawHeroShadow(device, 5000, 100, -7500);
  effectSystem.drawCrystalShadows(device, 5000, -7500, crystals);
  const auto draws = device.draws();
  ASSERT_EQ(draws.size(), 3u);
  // The shadows lie off to one side of their casters: the key at x 5.0, z -7.5 has its own from
  // 5.3 to 6.5 and from -7.8 to -9.0.
  struct Blob {
    float x0, x1, z0, z1, y;
    uint32_t colour;
  } blobs[] = {
      {5.3f, 6.5f, -7.8f, -9.0f, 0.01f, 0xFF505050},
      {5.5f, 6.5f, -8.0f, -9.0f, 0.05f, 0xFF646464},
      {8.0f, 9.2f, -10.2f, -11.4f, 0.01f, 0xFF333719},
  };
  for (size_t n = 0; n < 3; ++n) {
    const auto quad = draws[n]->verticesAs<QuadVertex>();
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_FLOAT_EQ(quad[0].x, blobs[n].x0);
    EXPECT_FLOAT_EQ(quad[1].x, blobs[n].x1);
    EXPECT_FLOAT_EQ(quad[0].z, blobs[n].z0);
    EXPECT_FLOAT_EQ(quad[2].z, blobs[n].z1);
    EXPECT_NEAR(quad[0].y, blobs[n].y, 1e-6);
    EXPECT_EQ(quad[0].diffuse, blobs[n].colour);
    EXPECT_EQ((std::array{quad[1].u, quad[2].v, quad[3].u}), (std::array{1.0f, 1.0f, 0.0f}));
  }
}

}  // namespace
