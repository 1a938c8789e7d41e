// The play frame's draw list and the prompts that redraw it without updating it.
#include "app/play_frame.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/camera.h"
#include "app/model_slots.h"
#include "app/prompt_state.h"
#include "app/state_steps.h"
#include "core/game_state.h"
#include "dungeon/floor_layout.h"
#include "enemies/enemy_manager.h"
#include "enemies/fireballs.h"
#include "hud/screen_fade.h"
#include "models/effect_system.h"
#include "models/model.h"
#include "models/placement.h"
#include "player/player.h"
#include "support/game_rig.h"

namespace {

using sys::Blend;
using sys::CallKind;
using sys::DeviceCall;
using sys::RenderState;

// The tests call playDraw directly or step the state machine, then read the device's log of calls.
// Each recorded draw carries the device state in force when it was made.
class PlayFrame : public ::testing::Test {
 protected:
  // A new game on floor 1, a few frames into play.
  void SetUp() override {
    // A practice floor left set by an earlier test would make the new game start on that floor.
    practiceFloor = 0;
    gameState = NewGame;
    // It takes three steps to go from NewGame to Play. The five after that leave the fade-in still
    // running, which the tests on the last draw rely on.
    for (int i = 0; i < 3; ++i) runStateStep();
    ASSERT_EQ(gameState, Play);
    for (int i = 0; i < 5; ++i) runStateStep();
    // The loading steps and first frames are dropped from the log, so a test sees only the draws
    // it asks for itself.
    rig_.device->clearCalls();
  }

  std::vector<const DeviceCall*> renderStates() const { return rig_.device->callsOf(CallKind::SetRenderState); }

  rig::GameRig rig_;
};

TEST_F(PlayFrame, DrawsInTheGroupsOfThePlayFrame) {
  playDraw();
  // The state changes between the groups, in the game's order.
  const std::vector<std::pair<RenderState, uint32_t>> expected = {
      {RenderState::SrcBlend, uint32_t(Blend::Zero)},
      {RenderState::DestBlend, uint32_t(Blend::InvSrcColor)},
      {RenderState::SrcBlend, uint32_t(Blend::SrcAlpha)},
      {RenderState::DestBlend, uint32_t(Blend::InvSrcAlpha)},
      {RenderState::Lighting, 1},
      {RenderState::Lighting, 0},
      {RenderState::SrcBlend, uint32_t(Blend::SrcAlpha)},
      {RenderState::DestBlend, uint32_t(Blend::One)},  // the circle
      {RenderState::ZEnable, 0},
      {RenderState::ZEnable, 1},
      {RenderState::SrcBlend, uint32_t(Blend::SrcAlpha)},
      {RenderState::DestBlend, uint32_t(Blend::InvSrcAlpha)},
  };
  // The full sequence is compared, so a state change that is repeated, missing or moved into
  // another group fails even if the picture would look the same.
  std::vector<std::pair<RenderState, uint32_t>> states;
  for (const DeviceCall* call : renderStates()) states.push_back({call->renderState, call->value});
  EXPECT_EQ(states, expected);

  // The shadow pass darkens through the shadow texture, bound after its blend is set.
  const auto& calls = rig_.device->calls();
  auto isSrcBlend = [](const DeviceCall& c) {
    return c.kind == CallKind::SetRenderState && c.renderState == RenderState::SrcBlend;
  };
  // The first change of the source blend opens the shadow pass and the next one closes it. The
  // search for the second starts one call later so as not to find the first again.
  auto shadowPass = std::find_if(calls.begin(), calls.end(), isSrcBlend);
  ASSERT_NE(shadowPass, calls.end());
  auto litPass = std::find_if(shadowPass + 1, calls.end(), isSrcBlend);
  // If bitmap 135 had not loaded, its null pointer would match any call that unbinds the texture,
  // and the check below would pass for the wrong reason.
  ASSERT_NE(bitmapTextures.texture(135), nullptr);
  EXPECT_TRUE(std::any_of(shadowPass, litPass, [](const DeviceCall& c) {
    return c.kind == CallKind::SetTexture && c.stage == 0 && c.texture == bitmapTextures.texture(135);
  }));

  // The map comes first, the planes below and the lift after it, the fade last of all.
  auto draws = rig_.device->draws();
  ASSERT_FALSE(draws.empty());
  // The two kinds of draw tell the groups apart: the map's pieces come from a vertex buffer
  // through DrawPrimitive, while the planes and panels are sent with DrawPrimitiveUp.
  EXPECT_EQ(draws.front()->kind, CallKind::DrawPrimitive);  // the map's pieces
  auto underPlane = std::find_if(draws.begin(), draws.end(), [](const DeviceCall* c) {
    return c->kind == CallKind::DrawPrimitiveUp && c->state.texture == bitmapTextures.texture(143);
  });
  // The plane must be found before the next check, because none_of over an empty range is true.
  ASSERT_NE(underPlane, draws.end());
  EXPECT_TRUE(
      std::none_of(underPlane, draws.end(), [](const DeviceCall* c) { return c->kind == CallKind::DrawPrimitive; }));
  // The fade covers the screen in screen coordinates, so its vertex format identifies it.
  EXPECT_EQ(draws.back()->state.vertexFormat, sys::ScreenVertexFormat);  // the fade-in
}

TEST_F(PlayFrame, TheStatusDisplayLiesInItsPlacesOfTheDrawList) {
  playDraw();
  const auto draws = rig_.device->draws();
  // The result is an index into the draws, and it equals the number of draws when nothing matches.
  // A missing part therefore breaks the chain of comparisons below, since no index can be greater
  // than that.
  auto firstWith = [&](auto pred) { return std::find_if(draws.begin(), draws.end(), pred) - draws.begin(); };
  auto textured = [](int number) {
    return [number](const DeviceCall* c) { return c->state.texture == bitmapTextures.texture(number); };
  };
  const auto underPlane = firstWith(textured(143));
  const auto panel = firstWith(textured(131));
  const auto orb = firstWith(textured(152));
  const auto glass = firstWith(textured(132));
  // The automap is recognised by its number of primitives, so a change to the size of its grid has
  // to be made here too.
  const auto automap = firstWith([](const DeviceCall* c) { return c->primitiveCount == 1386; });
  const auto end = static_cast<std::ptrdiff_t>(draws.size());
  // Panel after the under plane, orb after the depth-free group, then glass, map, fade.
  EXPECT_LT(underPlane, panel);
  EXPECT_LT(panel, orb);
  EXPECT_LT(orb, glass);
  EXPECT_LT(glass, automap);
  // With 50 draws, for example, the automap may be at index 47 at most, which leaves 48 and 49 for
  // the two that follow it.
  EXPECT_LT(automap, end - 2);  // the hero's square and the fade-in follow it
  EXPECT_EQ(draws[panel]->state.get(RenderState::ZEnable), 1u);
  EXPECT_EQ(draws[orb]->state.get(RenderState::ZEnable), 1u);
  EXPECT_EQ(draws[glass]->state.get(RenderState::DestBlend), uint32_t(Blend::InvSrcAlpha));
}

TEST_F(PlayFrame, PromptsRedrawTheSceneWithoutMovingIt) {
  struct Case {
    GameState prompt;
    uint32_t pictureNumber;
    float x0, z0;   // where the picture's first corner lies
    size_t panels;  // quads the prompt draws
  };
  // Positions are stored in thousandths of a render unit and a floor cell is 2500 wide, so a stone
  // in column 3 gives 2500 * 3 * 0.001 = 7.5. The quit picture lies at the hero and the save
  // picture at a stone, whose z runs negative.
  const Case cases[] = {
      {QuitPrompt, 157, player.posX * 0.001f, player.posZ * 0.001f, 1},
      {SavePrompt, 151, 2500 * floorLayout.stoneX[1] * 0.001f, -2500 * floorLayout.stoneZ[1] * 0.001f, 2},
  };
  for (const Case& c : cases) {
    gameState = c.prompt;
    // These values are noted just before the prompt runs. The fade-in is still under way, so a
    // prompt that updated the play frame would change fadeAlpha within the ten steps.
    const int32_t alpha = screenFade.fadeAlpha, volume = musicVolume, eye = camera.eyeHeight;
    for (int i = 0; i < 10; ++i) runStateStep();
    EXPECT_EQ(screenFade.fadeAlpha, alpha);
    EXPECT_EQ(musicVolume, volume);
    EXPECT_EQ(camera.eyeHeight, eye);

    // The log is cleared so that it holds one prompt frame, and the last draw in it is the last of
    // that frame.
    rig_.device->clearCalls();
    runStateStep();
    auto draws = rig_.device->draws();
    ASSERT_GE(draws.size(), c.panels);
    // The prompt is drawn last, over everything, then depth is on again.
    const DeviceCall* picture = draws.back();
    // With depth off the picture covers the scene even where walls or monsters stand nearer to the
    // camera.
    EXPECT_EQ(picture->state.get(RenderState::ZEnable), 0u);
    EXPECT_EQ(picture->state.texture, bitmapTextures.texture(c.pictureNumber));
    auto quad = picture->verticesAs<QuadVertex>();
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_FLOAT_EQ(quad[0].x, c.x0);
    EXPECT_FLOAT_EQ(quad[0].z, c.z0);
    EXPECT_FLOAT_EQ(quad[0].u, 0.5f);  // the return / cancel choice, as each prompt first opens
    // Row 3 of the matrix holds the translation, so the picture is lifted one unit above the
    // floor.
    EXPECT_FLOAT_EQ(picture->state.world.m[3][1], 1.0f);
    // The save prompt first darkens the scene with a black, half transparent panel without a
    // texture. The panel must come before the picture or it would darken that as well.
    if (c.panels == 2) {
      const DeviceCall* panel = draws[draws.size() - 2];
      EXPECT_EQ(panel->state.texture, nullptr);
      EXPECT_EQ(panel->verticesAs<QuadVertex>()[0].diffuse, sys::argb(150, 0, 0, 0));
    }
    EXPECT_EQ(rig_.device->state().get(RenderState::ZEnable), 1u);
  }
}

TEST_F(PlayFrame, MonstersTheirShadowsBarsAndFireballsDrawInTheirGroups) {
  setModelReport([](const ModelMessage&) {});
  enemyModels[0] = loadModel(MORVANE2_BINARY_DIR "/data/x/sasori.x", *rig_.device);
  setModelReport(nullptr);
  // One monster standing, one fading with its health bar showing, a fireball, a spark.
  EnemyManager& m = enemyManager;
  // The two monsters stand 2500 and 5000 to the side of the hero on the same row, near enough to
  // be drawn.
  for (int i : {0, 1}) {
    m.facing[i] = Facing::Up;
    m.posX[i] = player.posX + 2500 * (i + 1);
    m.posZ[i] = player.posZ;
    m.posY[i] = 100;
  }
  m.opacity[0] = 1000;
  m.state[1] = EnemyState::Fading;
  // An opacity of 600 out of 1000 gives a material alpha below 1, which is what sorts this monster
  // into the see-through group below.
  m.opacity[1] = 600;
  m.hpBarTimer[1] = 3;
  fireballs.facing[0] = Facing::Right;
  fireballs.alpha[0] = 255;
  effectSystem.spawn(0, EffectKind::Spark, 1000, 1500, -4000, 800, 800, 800, 255, 255, 255, 255, 0, 0);
  rig_.device->clearCalls();
  playDraw();

  struct Group {
    uint32_t srcBlend, lighting, zEnable;
  };
  auto groupOf = [](const DeviceCall* d) {
    return Group{d->state.get(RenderState::SrcBlend), d->state.get(RenderState::Lighting),
                 d->state.get(RenderState::ZEnable)};
  };
  std::vector<Group> opaqueMonster, seeThroughMonster, shadows, bars, flames, sparks;
  for (const DeviceCall* d : rig_.device->draws()) {
    // Monsters are the meshes here, so they are sorted by their material's alpha, and the rest are
    // told apart by texture.
    if (d->kind == CallKind::DrawSubset) {
      (d->state.material.diffuse.a < 1.0f ? seeThroughMonster : opaqueMonster).push_back(groupOf(d));
      continue;
    }
    if (d->state.texture == bitmapTextures.texture(135)) shadows.push_back(groupOf(d));
    // The status panel uses bitmap 131 as well, so the vertex format is needed to count only the
    // bars above the monsters.
    if (d->state.texture == bitmapTextures.texture(131) && d->state.vertexFormat == sys::QuadVertexFormat)
      bars.push_back(groupOf(d));
    if (d->state.texture == bitmapTextures.texture(134)) flames.push_back(groupOf(d));
    if (d->state.texture == bitmapTextures.texture(136)) sparks.push_back(groupOf(d));
  }
  const uint32_t alpha = uint32_t(Blend::SrcAlpha), zero = uint32_t(Blend::Zero);
  ASSERT_FALSE(opaqueMonster.empty());
  ASSERT_FALSE(seeThroughMonster.empty());
  // Opaque monsters are drawn with lighting off and see-through ones with it on, which places them
  // on different sides of the lighting changes in the draw list.
  for (const Group& g : opaqueMonster) EXPECT_EQ((std::array{g.srcBlend, g.lighting}), (std::array{alpha, 0u}));
  for (const Group& g : seeThroughMonster) EXPECT_EQ((std::array{g.srcBlend, g.lighting}), (std::array{alpha, 1u}));
  ASSERT_EQ(shadows.size(), 3u);  // the hero and the two monsters; the keys and the crystal lie out of the window
  for (const Group& g : shadows) EXPECT_EQ(g.srcBlend, zero);
  // Only the monster in slot 1 has its bar timer running, so there is one bar, drawn without depth
  // so that the scene cannot hide it.
  ASSERT_EQ(bars.size(), 1u);
  EXPECT_EQ(bars[0].zEnable, 0u);
  ASSERT_EQ(flames.size(), 2u);
  for (const Group& g : flames) EXPECT_EQ((std::array{g.lighting, g.zEnable}), (std::array{0u, 1u}));
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0].zEnable, 0u);
  // The model slot is a global and its meshes came from rig_'s device, so it is emptied before the
  // fixture goes.
  enemyModels[0].reset();
}

}  // namespace
