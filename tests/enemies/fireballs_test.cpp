// The wizards' fireballs on floor 38: the cast, the flight to a wall or the hero, the
// guard against them, the fade, and their drawing.
#include <gtest/gtest.h>

#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "support/enemy_floor.h"

namespace {

// Floor 38's first row of rooms: open from (1, 1) to (6, 1), a wall east of (6, 1),
// open again from (7, 1) to (15, 1).
class FireballFlight : public rig::EnemyFloor {
 protected:
  // Parks the hero 20000 away from the first row, where the fireballs fly, so that he can neither
  // refuse a cast nor end a flight in a test that does not place him again.
  void SetUp() override {
    enter(38);
    hero(37500, -22500);  // out of the way
  }
  // A slot is free when its facing is None, so a spent fireball still counts until its fade is
  // over.
  int flying() const {
    int n = 0;
    for (int i = 0; i < FireballSlots; ++i) n += fireballs.facing[i] != Facing::None;
    return n;
  }
};

TEST_F(FireballFlight, ACastStarts1500AheadAndTheEleventhIsLost) {
  fireballs.launch(2500, -2500, Facing::Right, 38);
  EXPECT_EQ((std::array{fireballs.posX[0], fireballs.posZ[0], fireballs.alpha[0], fireballs.spent[0]}),
            (std::array{4000, -2500, 255, 0}));
  EXPECT_EQ(fireballs.speed[0], 30);
  // With the first cast these make eleven; the last finds no free slot and is dropped without its
  // sound.
  for (int n = 1; n < 11; ++n) fireballs.launch(2500, -2500, Facing::Right, 38);
  EXPECT_EQ(flying(), 10);
  EXPECT_EQ(played("fire.wav"), 10);
}

TEST_F(FireballFlight, NoCastOffTheLineWithAWallAheadOrAtTheHero) {
  struct Case {
    int32_t x, z;
    Facing toward;
  } cases[] = {
      {15000, -2500, Facing::Right},  // the wall east of (6, 1) right ahead
      {2500, -2600, Facing::Right},   // off its row
      {2600, -2500, Facing::Down},    // off its column
      {2500, -2500, Facing::Up},      // the outer wall
  };
  for (const Case& c : cases) {
    fireballs.launch(c.x, c.z, c.toward, 38);
    EXPECT_EQ(flying(), 0) << c.x << ", " << c.z;
  }
  // The start would be 2500 + 1500 = 4000, exactly 1000 from the hero, which still counts as
  // reaching him. The cast is refused outright: no fireball, no sound, no blow.
  hero(5000, -2500);
  fireballs.launch(2500, -2500, Facing::Right, 38);  // it would start on the hero
  EXPECT_EQ(flying(), 0);
  EXPECT_EQ(played("fire.wav"), 0);
  EXPECT_EQ(player.hp, 100);
}

TEST_F(FireballFlight, AFireballStopsAtTheWallLineAndFadesThere) {
  fireballs.launch(12500, -2500, Facing::Right, 38);  // one room short of the wall
  ASSERT_EQ(flying(), 1);
  int frame = 0;
  while (fireballs.spent[0] == 0 && frame < 200) {
    fireballs.update(38);
    ++frame;
  }
  // From 14000, 33 steps of 30 reach 14990; a 34th would give 15020, past the wall line at 15000.
  EXPECT_EQ(frame, 33);
  EXPECT_EQ(fireballs.posX[0], 14990);
  EXPECT_EQ(fireballs.alpha[0], 250);  // the fade starts on the frame it stopped
  while (fireballs.facing[0] != Facing::None && frame < 300) {
    fireballs.update(38);
    EXPECT_EQ(fireballs.posX[0], 14990);
    ++frame;
  }
  // The stopping frame already took alpha from 255 to 250; at 5 a frame, 50 more updates bring it
  // to 0 and free the slot.
  EXPECT_EQ(frame, 33 + 50);  // 51 fading frames
}

// A fireball flying right reaches the hero's left side, so a guard has to face Left to meet it.
TEST_F(FireballFlight, TheHeroBlocksOnlyGuardingTowardIt) {
  struct Case {
    PlayerAction action;
    Facing facing;
    int32_t hp;
  } cases[] = {
      {PlayerAction::Guard, Facing::Left, 100},
      {PlayerAction::Guard, Facing::Right, 53},  // 38 + 10 - 1
      {PlayerAction::Walk, Facing::Left, 53},
  };
  for (const Case& c : cases) {
    // Each case starts afresh, as its hp is counted from 100 and not from what the case before
    // left.
    SetUp();
    hero(22500, -2500, c.facing, c.action);
    fireballs.launch(17500, -2500, Facing::Right, 38);
    ASSERT_EQ(flying(), 1);
    int frame = 0;
    while (fireballs.spent[0] == 0 && frame < 200) {
      fireballs.update(38);
      ++frame;
    }
    // From 19000, step 83 gives 21490, still 1010 from the hero; step 84 gives 21520, 980 from him
    // and the first within reach.
    EXPECT_EQ(fireballs.posX[0], 21520) << "spent within 1000 of the hero";
    EXPECT_EQ(player.hp, c.hp);
    for (int n = 0; n < 100; ++n) fireballs.update(38);
    EXPECT_EQ(player.hp, c.hp) << "a spent fireball hits once";
  }
}

TEST_F(FireballFlight, AFireballPassesOverAHeroOnTheLift) {
  hero(22500, -2500);
  player.posY = 400;
  fireballs.launch(17500, -2500, Facing::Right, 38);
  for (int n = 0; n < 150; ++n) fireballs.update(38);
  EXPECT_EQ(player.hp, 100);
  EXPECT_GT(fireballs.posX[0], 22500);
}

// The longer axis names the side: at (-600, 499) x wins, so Left. A distance of exactly 1000 still
// reaches him, 1001 does not, and dead centre has no side.
TEST_F(FireballFlight, TheSideOfTheHeroItReaches) {
  struct Case {
    int32_t dx, dz;
    Facing side;
  } cases[] = {
      {-1000, 0, Facing::Left}, {1000, 0, Facing::Right}, {0, 1000, Facing::Up},  // north: a smaller |z|
      {0, -1000, Facing::Down}, {-1001, 0, Facing::None}, {0, 0, Facing::None},  {-600, 499, Facing::Left},
  };
  for (const Case& c : cases) {
    hero(22500, -7500);
    fireballs.facing[0] = Facing::Right;
    fireballs.posX[0] = 22500 + c.dx;
    fireballs.posZ[0] = -7500 + c.dz;
    EXPECT_EQ(fireballs.hitsHero(0), c.side) << c.dx << ", " << c.dz;
  }
}

TEST_F(FireballFlight, EachIsDrawnAsTwoPinkFlamesLowAndHigh) {
  fireballs.launch(2500, -2500, Facing::Right, 38);
  fireballs.alpha[0] = 200;
  rig_.device->clearCalls();
  fireballs.draw(*rig_.device);
  const auto draws = rig_.device->draws();
  ASSERT_EQ(draws.size(), 2u);
  const float heights[] = {0.3f, 1.0f};
  for (size_t n = 0; n < 2; ++n) {
    const sys::DeviceCall& d = *draws[n];
    EXPECT_EQ(d.state.texture, bitmapTextures.texture(134));
    EXPECT_EQ(d.state.vertexFormat, sys::QuadVertexFormat);
    // World units are thousands, moved 1 along +x and 1 along -z: 4000 becomes 5.0 and -2500
    // becomes -3.5.
    EXPECT_FLOAT_EQ(d.state.world.m[3][0], 5.0f);
    EXPECT_FLOAT_EQ(d.state.world.m[3][1], heights[n]);
    EXPECT_FLOAT_EQ(d.state.world.m[3][2], -3.5f);
    const auto quad = d.verticesAs<QuadVertex>();
    ASSERT_EQ(quad.size(), 4u);
    for (const QuadVertex& v : quad) EXPECT_EQ(v.diffuse, sys::argb(200, 255, 128, 255));
    EXPECT_FLOAT_EQ(quad[0].x, -1.0f);
    EXPECT_FLOAT_EQ(quad[2].z, -1.0f);
  }
}

}  // namespace
