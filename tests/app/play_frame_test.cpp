// The play frame's draw list and the prompts that redraw it without updating it.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/camera.h"
#include "core/game_state.h"
#include "app/play_frame.h"
#include "app/prompt_state.h"
#include "app/state_steps.h"
#include "dungeon/floor_layout.h"
#include "hud/screen_fade.h"
#include "models/placement.h"
#include "player/player.h"
#include "support/game_rig.h"

namespace {

using sys::Blend;
using sys::CallKind;
using sys::DeviceCall;
using sys::RenderState;

class PlayFrame : public ::testing::Test {
 protected:
  // A new game on floor 1, a few frames into play.
  void SetUp() override {
    practiceFloor = 0;
    gameState = NewGame;
    for (int i = 0; i < 3; ++i) runStateStep();
    ASSERT_EQ(gameState, Play);
    for (int i = 0; i < 5; ++i) runStateStep();
    rig_.device->clearCalls();
  }

  std::vector<const DeviceCall*> renderStates() const {
    return rig_.device->callsOf(CallKind::SetRenderState);
  }

  rig::GameRig rig_;
};

TEST_F(PlayFrame, DrawsInTheGroupsOfThePlayFrame) {
  playDraw();
  // The state changes between the groups, in the game's order.
  const std::vector<std::pair<RenderState, uint32_t>> expected = {
      {RenderState::SrcBlend, uint32_t(Blend::Zero)},      {RenderState::DestBlend, uint32_t(Blend::InvSrcColor)},
      {RenderState::SrcBlend, uint32_t(Blend::SrcAlpha)},  {RenderState::DestBlend, uint32_t(Blend::InvSrcAlpha)},
      {RenderState::Lighting, 1},                          {RenderState::Lighting, 0},
      {RenderState::SrcBlend, uint32_t(Blend::SrcAlpha)},  {RenderState::DestBlend, uint32_t(Blend::One)},  // the circle
      {RenderState::ZEnable, 0},                           {RenderState::ZEnable, 1},
      {RenderState::SrcBlend, uint32_t(Blend::SrcAlpha)},  {RenderState::DestBlend, uint32_t(Blend::InvSrcAlpha)},
  };
  std::vector<std::pair<RenderState, uint32_t>> states;
  for (const DeviceCall* call : renderStates()) states.push_back({call->renderState, call->value});
  EXPECT_EQ(states, expected);

  // The shadow pass darkens through the shadow texture, bound after its blend is set.
  const auto& calls = rig_.device->calls();
  auto isSrcBlend = [](const DeviceCall& c) {
    return c.kind == CallKind::SetRenderState && c.renderState == RenderState::SrcBlend;
  };
  auto shadowPass = std::find_if(calls.begin(), calls.end(), isSrcBlend);
  ASSERT_NE(shadowPass, calls.end());
  auto litPass = std::find_if(shadowPass + 1, calls.end(), isSrcBlend);
  ASSERT_NE(bitmapTextures.texture(135), nullptr);
  EXPECT_TRUE(std::any_of(shadowPass, litPass, [](const DeviceCall& c) {
    return c.kind == CallKind::SetTexture && c.stage == 0 && c.texture == bitmapTextures.texture(135);
  }));

  // The map comes first, the planes below and the lift after it, the fade last of all.
  auto draws = rig_.device->draws();
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.front()->kind, CallKind::DrawPrimitive);  // the map's pieces
  auto underPlane = std::find_if(draws.begin(), draws.end(), [](const DeviceCall* c) {
    return c->kind == CallKind::DrawPrimitiveUp && c->state.texture == bitmapTextures.texture(143);
  });
  ASSERT_NE(underPlane, draws.end());
  EXPECT_TRUE(std::none_of(underPlane, draws.end(), [](const DeviceCall* c) { return c->kind == CallKind::DrawPrimitive; }));
  EXPECT_EQ(draws.back()->state.vertexFormat, sys::ScreenVertexFormat);  // the fade-in
}

TEST_F(PlayFrame, PromptsRedrawTheSceneWithoutMovingIt) {
  struct Case {
    GameState prompt;
    uint32_t pictureNumber;
    float x0, z0;  // where the picture's first corner lies
    size_t panels;  // quads the prompt draws
  };
  const Case cases[] = {
      {QuitPrompt, 157, player.posX * 0.001f, player.posZ * 0.001f, 1},
      {SavePrompt, 151, 2500 * floorLayout.stoneX[1] * 0.001f, -2500 * floorLayout.stoneZ[1] * 0.001f, 2},
  };
  for (const Case& c : cases) {
    gameState = c.prompt;
    const int32_t alpha = screenFade.fadeAlpha, volume = musicVolume, eye = camera.eyeHeight;
    for (int i = 0; i < 10; ++i) runStateStep();
    EXPECT_EQ(screenFade.fadeAlpha, alpha);
    EXPECT_EQ(musicVolume, volume);
    EXPECT_EQ(camera.eyeHeight, eye);

    rig_.device->clearCalls();
    runStateStep();
    auto draws = rig_.device->draws();
    ASSERT_GE(draws.size(), c.panels);
    // The prompt is drawn last, over everything, then depth is on again.
    const DeviceCall* picture = draws.back();
    EXPECT_EQ(picture->state.get(RenderState::ZEnable), 0u);
    EXPECT_EQ(picture->state.texture, bitmapTextures.texture(c.pictureNumber));
    auto quad = picture->verticesAs<QuadVertex>();
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_FLOAT_EQ(quad[0].x, c.x0);
    EXPECT_FLOAT_EQ(quad[0].z, c.z0);
    EXPECT_FLOAT_EQ(quad[0].u, 0.5f);  // the return / cancel choice, as each prompt first opens
    EXPECT_FLOAT_EQ(picture->state.world.m[3][1], 1.0f);
    if (c.panels == 2) {
      const DeviceCall* panel = draws[draws.size() - 2];
      EXPECT_EQ(panel->state.texture, nullptr);
      EXPECT_EQ(panel->verticesAs<QuadVertex>()[0].diffuse, sys::argb(150, 0, 0, 0));
    }
    EXPECT_EQ(rig_.device->state().get(RenderState::ZEnable), 1u);
  }
}

}  // namespace
