// The monsters drawn on a recording device: the two passes by opacity, the window
// around the hero, the pose of the state's clip, the health bars and the shadows.
#include <gtest/gtest.h>

#include "models/model.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "support/enemy_floor.h"

namespace {

// Checks monsters by comparing the world matrices of their drawn pieces with those of the same
// model drawn directly at the expected place. The model fills entry 0 of models_, the kind used by
// the monsters put on floor 1 here.
class EnemyDrawing : public rig::EnemyFloor {
 protected:
  void SetUp() override {
    enter(1);
    // The missing textures would otherwise be reported as the model loads. The report is reset
    // straight afterwards so that the silence doesn't carry over to other tests.
    setModelReport([](const ModelMessage&) {});  // textures sit beside the model, not here
    models_[0] = std::make_unique<Model>();
    models_[0]->load(MORVANE2_BINARY_DIR "/data/x/sasori.x", *rig_.device);
    setModelReport(nullptr);
    // Without frames the model would draw nothing, and comparing empty lists would prove nothing.
    ASSERT_FALSE(models_[0]->frames.empty());
    hero(12500, -12500);
  }

  // The world matrices of the model pieces one pass draws.
  std::vector<sys::Matrix> pass(bool opaque) {
    // Clears the record first, so the device afterwards holds this pass alone, for worlds() or for
    // a test to inspect.
    rig_.device->clearCalls();
    if (opaque)
      enemyManager.drawOpaque(*rig_.device, models_);
    else
      enemyManager.drawTranslucent(*rig_.device, models_);
    return worlds();
  }
  std::vector<sys::Matrix> worlds() const {
    std::vector<sys::Matrix> out;
    for (const sys::DeviceCall* d : rig_.device->draws()) out.push_back(d->state.world);
    return out;
  }
  // The pieces of the sasori model drawn at render (x, y, z), scale 0.7, yaw `yaw`.
  std::vector<sys::Matrix> sasoriAt(float x, float y, float z, int yaw) {
    // Builds the reference by drawing the model itself, so a test needn't know how many pieces it
    // has or how they are placed. This replaces the device's record: anything wanted from an
    // earlier pass must be read before calling it.
    sys::Matrix world;
    worldMatrix(world, x, y, z, 0.7f, 0.7f, 0.7f, 0, yaw);
    rig_.device->clearCalls();
    models_[0]->draw(*rig_.device, world, 1.0f);
    return worlds();
  }
  // Both lists of pieces the same, to float rounding.
  static void expectSamePieces(const std::vector<sys::Matrix>& drawn, const std::vector<sys::Matrix>& expected) {
    // The sizes are asserted first because the loop indexes both lists.
    ASSERT_EQ(drawn.size(), expected.size());
    for (size_t n = 0; n < drawn.size(); ++n)
      for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(drawn[n].m[r][c], expected[n].m[r][c], 1e-5) << n << ": " << r << c;
  }
  // How many monsters a pass drew.
  size_t monsters(bool opaque) {
    // One monster gives several draws, so the number of draws is divided by the pieces of one
    // model. The pieces are counted before the pass, as both use the same record. A model without
    // pieces gives 0 instead of a division by zero.
    const size_t pieces = sasoriAt(0, 0, 0, 0).size();
    return pieces == 0 ? 0 : pass(opaque).size() / pieces;
  }
};

TEST_F(EnemyDrawing, OpaqueAndSeeThroughMonstersEachInTheirOwnPass) {
  put(0, 15000, -12500, Facing::Left);
  put(1, 10000, -12500, Facing::Up, EnemyState::Fading);
  enemyManager.opacity[1] = 400;
  ASSERT_GT(sasoriAt(0, 0, 0, 0).size(), 0u);
  // At the room's centre, 0.1 above the floor, scaled 0.7 and turned to yaw 90 (facing Left).
  const std::vector<sys::Matrix> opaque = pass(true);
  // The centre is 1000 east and 1000 south of the stored corner: x 15000 becomes 16.0 and z -12500
  // becomes -13.5.
  expectSamePieces(opaque, sasoriAt(16.0f, 0.1f, -13.5f, 90));
  const std::vector<sys::Matrix> seeThrough = pass(false);
  // Has to come before the next sasoriAt, which clears these draws. An opacity of 400 out of 1000
  // should arrive as a material alpha of 0.4.
  for (const sys::DeviceCall* d : rig_.device->draws()) {
    if (d->kind == sys::CallKind::DrawSubset) {
      EXPECT_NEAR(d->state.material.diffuse.a, 0.4f, 1e-5);
    }
  }
  expectSamePieces(seeThrough, sasoriAt(11.0f, 0.1f, -13.5f, 180));

  // Once its hurt is over an appearing monster is opaque again and changes passes.
  enemyManager.state[1] = EnemyState::Hurt;
  // Index 3 is the clip of the Hurt state. At 32000 a single update finishes it, and the monster
  // moves from the see-through pass to the opaque one.
  enemyManager.clipTime[1][3] = 32000;
  enemyManager.update(1);
  EXPECT_EQ(monsters(false), 0u);
  EXPECT_EQ(monsters(true), 2u);
}

TEST_F(EnemyDrawing, OnlyInsideTheWindowAroundTheHero) {
  // The limits are strict and differ by direction: under 10000 to the east and west, under 9500 to
  // the north and under 7000 to the south. Each limit is tried from both sides, with the hero at
  // (12500, -12500).
  struct Case {
    int32_t x, z;
    bool drawn;
  } cases[] = {
      {22500, -12500, false},                                                                      // exactly 10000 east
      {22499, -12500, true},  {2501, -12500, true},  {2500, -12500, false}, {12500, -3001, true},  // 9499 north
      {12500, -3000, false},  {12500, -19499, true},                                               // 6999 south
      {12500, -19500, false},
  };
  // Restoring this copy of the whole manager starts each case from the same state, with nothing
  // left over from the case before.
  const EnemyManager emptyFloor = enemyManager;
  for (const Case& c : cases) {
    enemyManager = emptyFloor;
    put(0, c.x, c.z, Facing::Down);
    EXPECT_EQ(monsters(true), c.drawn ? 1u : 0u) << c.x << ", " << c.z;
  }
}

TEST_F(EnemyDrawing, EachStateShowsItsClip) {
  struct Case {
    EnemyState state;
    int clip;
  } cases[] = {{EnemyState::Walk, 0},   {EnemyState::Attack, 1}, {EnemyState::Dying, 2},
               {EnemyState::Fading, 2}, {EnemyState::Hurt, 3},   {EnemyState::Appearing, 0}};
  for (const Case& c : cases) {
    put(0, 15000, -12500, Facing::Left, c.state);
    // Gives each clip its own time, 10500, 20500, 30500 and 40500, so the time left in the model
    // shows which clip was used. Hurt uses clip 3, so the model should stand at 40.5 seconds.
    for (int k = 0; k < EnemyClipCount; ++k) enemyManager.clipTime[0][k] = 10000 * (k + 1) + 500;
    // Opacity decides the pass: fading and appearing monsters get 500 and are drawn by the
    // see-through one, the others 1000 and the opaque one. In the wrong pass the model's time
    // would not be set.
    enemyManager.opacity[0] = c.state == EnemyState::Fading || c.state == EnemyState::Appearing ? 500 : 1000;
    pass(enemyManager.opacity[0] == 1000);
    EXPECT_FLOAT_EQ(models_[0]->time, (10000 * (c.clip + 1) + 500) * 0.001f) << int(c.state);
  }
}

TEST_F(EnemyDrawing, AHealthBarShowsTheHpLeftOfTheFloorsStart) {
  put(0, 15000, -12500, Facing::Left, EnemyState::Hurt);
  put(1, 20000, -12500, Facing::Left);  // no bar
  enemyManager.hp[0] = 2;               // two thirds of floor 1's 3
  enemyManager.hpBarTimer[0] = 5;
  rig_.device->clearCalls();
  enemyManager.drawHealthBars(*rig_.device, 1);
  const auto draws = rig_.device->draws();
  // One bar takes two draws, the frame and then the fill on top of it, so the count also shows
  // that the monster without a timer got none.
  ASSERT_EQ(draws.size(), 2u);
  for (const sys::DeviceCall* d : draws) {
    EXPECT_FLOAT_EQ(d->state.world.m[3][0], 15.5f);
    EXPECT_FLOAT_EQ(d->state.world.m[3][2], -13.5f);
  }
  const auto frame = draws[0]->verticesAs<QuadVertex>();
  EXPECT_EQ(draws[0]->state.texture, bitmapTextures.texture(131));
  EXPECT_FLOAT_EQ(frame[1].x, 1.0f);
  EXPECT_FLOAT_EQ(frame[2].z, -0.1f);
  // These are whole 256ths, 67 and 217 across and 132 and 176 down, so a float holds them exactly.
  EXPECT_FLOAT_EQ(frame[0].u, 0.26171875f);
  EXPECT_FLOAT_EQ(frame[2].u, 0.84765625f);
  EXPECT_FLOAT_EQ(frame[0].v, 0.515625f);
  EXPECT_FLOAT_EQ(frame[2].v, 0.6875f);
  const auto fill = draws[1]->verticesAs<QuadVertex>();
  EXPECT_EQ(draws[1]->state.texture, nullptr);
  // The frame is 1.0 wide and the fill covers the share of hp left: 2 of 3 gives 0.667.
  EXPECT_NEAR(fill[1].x, 0.667f, 0.001f);
  EXPECT_FLOAT_EQ(fill[2].z, -0.05f);
  EXPECT_EQ(fill[0].diffuse, sys::argb(255, 0, 255, 255));
}

TEST_F(EnemyDrawing, ShadowsUnderTheMonstersFadeWithThem) {
  put(0, 15000, -12500, Facing::Left);
  put(1, 10000, -12500, Facing::Up, EnemyState::Fading);
  enemyManager.opacity[1] = 500;
  put(2, 40000, -12500, Facing::Up);  // outside the window
  ShadowCaster casters[EnemySlots];
  const int count = enemyManager.shadows(casters);
  // All three monsters are listed, the distant one too. The window is applied later, in
  // drawEnemyShadows, which is why two draws follow from three casters.
  ASSERT_EQ(count, 3);
  // The grey is a tenth of the opacity: 1000 gives 100 and the fading monster's 500 gives 50.
  EXPECT_EQ(casters[0].grey, 100);
  EXPECT_EQ(casters[1].grey, 50);
  rig_.device->clearCalls();
  effectSystem.drawEnemyShadows(*rig_.device, player.posX, player.posZ, {casters, size_t(count)});
  const auto draws = rig_.device->draws();
  ASSERT_EQ(draws.size(), 2u);
  const auto blob = draws[0]->verticesAs<QuadVertex>();
  // The blob is a square 1.2 wide, from 15.3 to 16.5 and from -12.8 to -14.0. Its corners are
  // already in world coordinates, so the world matrix checked below must be the identity or the
  // shadow would be moved twice.
  EXPECT_FLOAT_EQ(blob[0].x, 15.3f);
  EXPECT_FLOAT_EQ(blob[1].x, 16.5f);
  EXPECT_FLOAT_EQ(blob[0].z, -12.8f);
  EXPECT_FLOAT_EQ(blob[2].z, -14.0f);
  EXPECT_NEAR(blob[0].y, 0.05f, 1e-6);  // 100 high, less 0.05
  EXPECT_EQ(blob[0].diffuse, sys::argb(255, 100, 100, 100));
  EXPECT_EQ(draws[1]->verticesAs<QuadVertex>()[0].diffuse, sys::argb(255, 50, 50, 50));
  EXPECT_TRUE(draws[0]->state.world == sys::Matrix::identity());
}

}  // namespace
