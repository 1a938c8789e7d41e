// Where the floor's things fall in the play frame's draw list: the circle's glow with the
// floor objects, the souls with the depth-free effects and the circle's additive blend.
#include <algorithm>

#include <gtest/gtest.h>

#include "app/play_frame.h"
#include "app/state_steps.h"
#include "core/game_state.h"
#include "pickups/magic_circle.h"
#include "pickups/pickup_rig.h"
#include "pickups/soul_set.h"
#include "platform/bitmap_textures.h"
#include "sys/gfx/recording_device.h"

namespace {

using sys::CallKind;
using sys::DeviceCall;
using sys::RenderState;

class PickupDrawing : public rig::PickupFloor {};

TEST_F(PickupDrawing, TheGlowLiesWithTheFloorAndTheSoulsAreDrawnWithoutDepthAndAdded) {
  // On floor 5, standing on the circle, with a soul beside the hero.
  practiceFloor = 5;
  gameState = NewGame;
  for (int i = 0; i < 3; ++i) runStateStep();
  ASSERT_EQ(gameState, Play);
  placeHero(magicCircle.x, magicCircle.z);
  soulSet.release(0, player.posX, player.posZ, 200, 1000, 200, 10, 20, 30, 255);
  rig_.device->clearCalls();
  playDraw();

  const std::vector<const DeviceCall*> draws = rig_.device->draws();
  auto withTexture = [&](int bitmap) {
    return std::find_if(draws.begin(), draws.end(),
                        [&](const DeviceCall* c) { return c->state.texture == bitmapTextures.texture(bitmap); });
  };
  auto glow = withTexture(141), underPlane = withTexture(143), soul = withTexture(136);
  ASSERT_NE(glow, draws.end());
  ASSERT_NE(underPlane, draws.end());
  ASSERT_NE(soul, draws.end());
  // After the map's pieces, before the plane under the floor, depth on.
  EXPECT_TRUE(std::any_of(draws.begin(), glow, [](const DeviceCall* c) { return c->kind == CallKind::DrawPrimitive; }));
  EXPECT_LT(glow, underPlane);
  EXPECT_EQ((*glow)->state.get(RenderState::ZEnable), 1u);
  // The soul: no depth test, and added onto the scene with the blend the circle left.
  EXPECT_GT(soul, underPlane);
  EXPECT_EQ((*soul)->state.get(RenderState::ZEnable), 0u);
  EXPECT_EQ((*soul)->state.get(RenderState::DestBlend), static_cast<uint32_t>(sys::Blend::One));
  EXPECT_EQ((*soul)->state.get(RenderState::Lighting), 0u);
}

}  // namespace
