// Souls: their release, the drift, the homing on the guarding hero, the absorption and
// its soul points, the level-ups, the fading, and the squares they are drawn as.
#include <cmath>

#include <gtest/gtest.h>

#include "core/angle_tables.h"
#include "core/random.h"
#include "models/placement.h"
#include "pickups/pickup_rig.h"
#include "platform/bitmap_textures.h"
#include "sys/gfx/recording_device.h"

namespace {

// The values these tests expect in soulSet.state: a release makes a slot Floating, and it goes
// back to Free once the soul is absorbed or has faded out.
constexpr int32_t Free = 0, Floating = 1, Fading = 2;

// Starts each test on floor 12 with the hero at (20000, -12500). A released soul appears 1000 to
// the right of the given x and 1000 below the given z, which is also how far the homing point lies
// from the hero's position.
class Souls : public rig::PickupFloor {
 protected:
  void SetUp() override {
    rig::PickupFloor::SetUp();
    enterFloor(12);
    // Seeded after the floor is set up, so that the draws made by a release start from the same
    // place whatever the set-up drew.
    seedRandom(1);
    placeHero(20000, -12500, Facing::Down);
  }
  // A soul released by a monster standing at (x, z), coloured (10, 20, 30).
  int32_t release(int32_t x, int32_t z) {
    // freeSlot answers 999 when the table is full and that is not checked here, so a test must not
    // hold more than SoulCount souls at once.
    const int32_t slot = soulSet.freeSlot();
    soulSet.release(slot, x, z, 200, 1000, 200, 10, 20, 30, 255);
    return slot;
  }
  // Where the hero is drawn: the point souls home on.
  static int32_t targetX() { return player.posX + 1000; }
  // Releasing at (targetX() - 1000, targetZ() + 1000) cancels both offsets and puts a soul exactly
  // on this point.
  static int32_t targetZ() { return player.posZ - 1000; }
};

TEST_F(Souls, AReleasedSoulFloatsFromBesideTheMonster) {
  const int32_t slot = release(10000, -5000);
  EXPECT_EQ(slot, 0);
  EXPECT_EQ(soulSet.state[0], Floating);
  EXPECT_EQ(soulSet.x[0], 11000);
  // The base height 1000 plus 100, the top of the bobbing that is cos * 100 + 1000.
  EXPECT_EQ(soulSet.y[0], 1100);
  EXPECT_EQ(soulSet.z[0], -6000);
  // The speed is 15 plus a draw below 10, and the drift a draw below 359, so 0 to 358 degrees.
  EXPECT_GE(soulSet.speed[0], 15);
  EXPECT_LE(soulSet.speed[0], 24);
  EXPECT_LE(soulSet.drift[0], 358);
  EXPECT_EQ(soulSet.red[0], 10);
  EXPECT_EQ(soulSet.blue[0], 30);
  EXPECT_EQ(soulSet.freeSlot(), 1);
  for (int i = 1; i < SoulCount; ++i) release(10000, -5000);
  EXPECT_EQ(soulSet.freeSlot(), 999);  // a thirty-first soul is lost
}

TEST_F(Souls, WhileTheHeroGuardsEverySoulHomesOnHimFasterEachFrameAndIsAbsorbed) {
  // Souls from four sides, 3000 away from where he is drawn.
  const int32_t from[][2] = {{3000, 0}, {-3000, 0}, {0, 3000}, {0, -3000}, {2000, -2000}};
  for (const auto& offset : from) {
    // Each direction starts with no souls, no effects and no points; a glow left from the
    // direction before would break the count of one below.
    soulSet.setUpFloor();
    effectSystem.reset();
    player.soulPoints = 0;
    // Takes the release's own shift back out, so that the soul starts at the bare offset from the
    // target.
    const int32_t slot = release(targetX() + offset[0] - 1000, targetZ() + offset[1] + 1000);
    ASSERT_EQ(soulSet.x[slot], targetX() + offset[0]);
    ASSERT_EQ(soulSet.z[slot], targetZ() + offset[1]);
    player.action = PlayerAction::Guard;
    clearSounds();
    double distance = std::hypot(offset[0], offset[1]);
    int frames = 0;
    // The limit of 100 frames makes a soul that never arrives fail the test instead of hanging it.
    while (soulSet.state[slot] != Free && frames < 100) {
      soulSet.update(12);
      ++frames;
      // On the frame of the absorption the slot is already free, so its step count and position
      // are no longer compared.
      if (soulSet.state[slot] == Free) break;
      EXPECT_EQ(soulSet.homeSteps[slot], frames);
      const double now = std::hypot(soulSet.x[slot] - targetX(), soulSet.z[slot] - targetZ());
      EXPECT_LT(now, distance) << "from " << offset[0] << ", " << offset[1] << " at frame " << frames;
      distance = now;
    }
    EXPECT_EQ(soulSet.state[slot], Free) << "from " << offset[0] << ", " << offset[1];
    EXPECT_EQ(played("soulin.wav"), 1);
    const std::vector<Effect> glow = effectsOf(EffectKind::SoulGlow);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].red, 10);
    EXPECT_EQ(glow[0].green, 20);
    EXPECT_EQ(glow[0].blue, 30);
    EXPECT_EQ(glow[0].x, player.posX + 1000);
    EXPECT_EQ(glow[0].z, player.posZ - 600);
    EXPECT_EQ(player.soulPoints, 12);  // a level-1 hero on floor 12
  }
}

TEST_F(Souls, ASoulIsWorthTheFloorAboveTheHerosLevelAndAtLeastOne) {
  struct Case {
    int32_t floor, level, gain;
  };
  // The gain is floor - level + 1, but at least 1: floor 50 at level 3 gives 48, while floor 12 at
  // level 15 would give -2 and so gives 1.
  const Case cases[] = {{12, 1, 12}, {12, 11, 2}, {12, 12, 1}, {12, 15, 1}, {1, 1, 1}, {50, 3, 48}};
  for (const Case& c : cases) {
    soulSet.setUpFloor();
    player.level = c.level;
    player.soulPoints = 0;
    player.action = PlayerAction::Guard;
    const int32_t slot = release(targetX() - 1000, targetZ() + 1000);  // right where he is drawn
    soulSet.update(c.floor);
    EXPECT_EQ(soulSet.state[slot], Free);
    EXPECT_EQ(player.soulPoints, c.gain) << "floor " << c.floor << ", level " << c.level;
  }
}

TEST_F(Souls, PastAHundredSoulPointsTheHeroGainsOneLevel) {
  struct Case {
    int32_t soulPoints, level, floor, hp;
    int32_t levelAfter, pointsAfter, hpAfter;
  };
  // The gain is added first, using the level before the rise, and a sum above 100 costs 100 points
  // and adds one level and 10 hp. On floor 14 at level 3 the gain is 12: 95 + 12 = 107 leaves 7,
  // and 95 hp stops at 100. On floor 50 at level 4 it is 47: 147 leaves 47.
  const Case cases[] = {
      {88, 1, 12, 50, 1, 100, 50},  // exactly 100: not yet
      {100, 1, 1, 50, 2, 1, 60},    // the next soul: the level, and that soul's gain left over
      {95, 3, 14, 95, 4, 7, 100},   // 95 + 12: the rest kept; hp capped at 100
      {100, 4, 50, 40, 5, 47, 50},  // a big soul still gives one level only
  };
  for (const Case& c : cases) {
    soulSet.setUpFloor();
    effectSystem.reset();
    player.level = c.level;
    player.soulPoints = c.soulPoints;
    player.hp = c.hp;
    player.action = PlayerAction::Guard;
    clearSounds();
    release(targetX() - 1000, targetZ() + 1000);
    soulSet.update(c.floor);
    EXPECT_EQ(player.level, c.levelAfter) << c.soulPoints << " points on floor " << c.floor;
    EXPECT_EQ(player.soulPoints, c.pointsAfter);
    EXPECT_EQ(player.hp, c.hpAfter);
    const bool levelUp = c.levelAfter > c.level;
    EXPECT_EQ(played("levelup.wav"), levelUp ? 1 : 0);
    const std::vector<Effect> banner = effectsOf(EffectKind::LevelUpBanner);
    ASSERT_EQ(banner.size(), levelUp ? 1u : 0u);
    if (levelUp) {
      EXPECT_EQ(banner[0].alpha, 0);
      EXPECT_EQ(banner[0].scaleX, 1000);
      EXPECT_EQ(banner[0].x, player.posX + 1000);
      EXPECT_EQ(banner[0].z, player.posZ - 600);
    }
  }
}

TEST_F(Souls, AnAbsorbedSoulIsGoneEvenInTheFrameItWouldHaveStartedToFade) {
  // A seed whose third draw, after the release's two, is the one in two hundred that
  // starts a soul fading.
  uint32_t seed = 1;
  // Replays the draws in the order the release makes them, the drift out of 359 and then the speed
  // out of 10, and looks at the one after. If the release drew differently, this search would find
  // the wrong seed.
  for (;; ++seed) {
    ASSERT_LT(seed, 100000u);
    seedRandom(seed);
    randomBelow(359);
    randomBelow(10);
    if (randomBelow(200) == 7) break;
  }
  // The search has used up draws, so the generator is wound back for the real release to get the
  // same three.
  seedRandom(seed);
  player.action = PlayerAction::Guard;
  const int32_t slot = release(targetX() - 1000, targetZ() + 1000);
  // The first update absorbs the soul; the two after it would show a second absorption or a fade
  // as extra points, an extra sound or a slot in use.
  for (int frame = 0; frame < 3; ++frame) soulSet.update(12);
  EXPECT_EQ(soulSet.state[slot], Free);
  EXPECT_EQ(player.soulPoints, 12);  // taken in once
  EXPECT_EQ(played("soulin.wav"), 1);
}

TEST_F(Souls, LettingGoOfTheGuardSendsTheSoulOnAlongItsDrift) {
  // The soul starts 5000 to the left of the target, far enough that five homing steps do not reach
  // it.
  const int32_t slot = release(targetX() - 6000, targetZ() + 1000);
  player.action = PlayerAction::Guard;
  for (int frame = 0; frame < 5; ++frame) soulSet.update(12);
  ASSERT_EQ(soulSet.homeSteps[slot], 5);
  player.action = PlayerAction::Walk;
  // Kept from before the update, because the new height is worked out from the old bob and only
  // then does bob move on by 4.
  const int32_t x = soulSet.x[slot], z = soulSet.z[slot], bob = soulSet.bob[slot];
  soulSet.update(12);
  EXPECT_EQ(soulSet.homeSteps[slot], 0);
  const int32_t drift = soulSet.drift[slot], speed = soulSet.speed[slot];
  // The sum is cut to a whole number, not the step alone, which matters for a negative z: -13500 +
  // 10.5 gives -13489, where cutting the step first would give -13490.
  EXPECT_EQ(soulSet.x[slot], static_cast<int32_t>(x + speed * angleTables.cosDeg[drift]));
  EXPECT_EQ(soulSet.z[slot], static_cast<int32_t>(z + speed * angleTables.sinDeg[drift]));
  EXPECT_EQ(soulSet.y[slot], static_cast<int32_t>(angleTables.cosDeg[bob] * 100 + 1000));
  EXPECT_EQ(soulSet.bob[slot], bob + 4);
}

TEST_F(Souls, ASoulOutsideTheFloorFadesAndIsGoneAfter255Frames) {
  struct Case {
    int32_t x, z;
  };
  // One case beyond each side of the floor: right, left, top and bottom.
  const Case cases[] = {{42000, -5000}, {-2000, -5000}, {20000, 2000}, {20000, -27000}};
  for (const Case& c : cases) {
    soulSet.setUpFloor();
    const int32_t slot = release(c.x, c.z);  // one step further out than the monster stood
    player.action = PlayerAction::Walk;
    // Replaces the random drift, which could carry the soul back inside. Angles run from +x at 0
    // through +z at 90, so 270 heads towards smaller z.
    soulSet.drift[slot] = c.x > 40000 ? 0 : c.x < 0 ? 180 : c.z > 0 ? 90 : 270;  // heading further out
    int frames = 0;
    while (soulSet.state[slot] != Free && frames < 400) {
      soulSet.update(12);
      ++frames;
      if (frames == 1) {
        EXPECT_EQ(soulSet.state[slot], Fading) << c.x << ", " << c.z;
      }
    }
    EXPECT_EQ(frames, 255) << c.x << ", " << c.z;
  }
}

TEST_F(Souls, EachSoulIsASquareOfItsColourWithATrailWhileItHomes) {
  // The two souls appear at the hero's x and 3000 right of it, both away from the homing point, so
  // the single guarded update further down moves them without absorbing them.
  release(player.posX - 1000, player.posZ + 500);
  release(player.posX + 2000, player.posZ + 500);
  rig_.device->clearCalls();
  soulSet.draw(*rig_.device);
  auto draws = rig_.device->draws();
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0]->state.texture, bitmapTextures.texture(136));
  auto square = draws[0]->verticesAs<QuadVertex>();
  ASSERT_EQ(square.size(), 4u);
  EXPECT_EQ(square[0].diffuse, sys::argb(255, 10, 20, 30));
  // World units are thousandths: size 200 becomes the scale 0.2, and row 3 of the matrix holds the
  // position, with height 1100 as 1.1.
  EXPECT_FLOAT_EQ(draws[0]->state.world.m[0][0], 0.2f);
  EXPECT_FLOAT_EQ(draws[0]->state.world.m[3][0], soulSet.x[0] / 1000.0f);
  EXPECT_FLOAT_EQ(draws[0]->state.world.m[3][1], 1.1f);

  player.action = PlayerAction::Guard;
  soulSet.update(12);
  rig_.device->clearCalls();
  soulSet.draw(*rig_.device);
  // Two souls times one square and five copies make 12 draws.
  EXPECT_EQ(rig_.device->draws().size(), 12u);  // each soul and five copies behind it

  // Out of the window around the hero, nothing is drawn.
  soulSet.setUpFloor();
  release(player.posX + 10000, player.posZ);
  rig_.device->clearCalls();
  soulSet.draw(*rig_.device);
  EXPECT_TRUE(rig_.device->draws().empty());
}

}  // namespace
