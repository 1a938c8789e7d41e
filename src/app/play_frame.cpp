#include "app/play_frame.h"

#include "app/camera.h"
#include "core/game_state.h"
#include "core/grid.h"
#include "app/model_slots.h"
#include "dungeon/map_renderer.h"
#include "dungeon/stairs_lift.h"
#include "platform/bitmap_textures.h"
#include "hud/screen_fade.h"
#include "models/effect_system.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/key_set.h"
#include "pickups/magic_circle.h"
#include "pickups/save_stone.h"
#include "pickups/soul_set.h"
#include "platform/keyboard.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/player.h"

namespace {
constexpr int ShadowTexture = 135;
}  // namespace

void playUpdate() {
  stairsLift.update();
  player.update(keyboard, currentFloor, heroModel.get(), heroModel2.get());
  effectSystem.update(player.posX, player.posZ);
  soulSet.update(currentFloor);
  doorSet.update(currentFloor);
  magicCircle.update(currentFloor);
  keySet.update(currentFloor);
  keySet.updateAnimations();
  coin.updateAnimation();
  crystalSet.update(currentFloor);
  soundSystem.updateCrossFade();
  screenFade.update(currentFloor);
  camera.updatePlay();
}

void playDraw() {
  sys::Device* device = renderDevice.device();
  if (device == nullptr) return;
  using sys::RenderState;

  // Opaque models and the map, with the states the last frame left: blending on,
  // lighting off, depth on.
  player.drawOpaque(*device, heroModel.get(), heroModel2.get());
  doorSet.draw(*device, doorModel.get());
  mapRenderer.drawMap(*device, currentFloor);
  magicCircle.drawGlow(*device);
  keySet.draw(*device, keyModel.get());
  saveStone.draw(*device, stoneModel.get());
  if (currentFloor == LastFloor)
    mapRenderer.drawUnderPlaneLong(*device);
  else
    mapRenderer.drawUnderPlane(*device);
  stairsLift.draw(*device);

  // Ground shadows: darken what lies below through the shadow texture.
  device->setRenderState(RenderState::SrcBlend, sys::Blend::Zero);
  device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcColor);
  device->setTexture(0, bitmapTextures.texture(ShadowTexture));
  // The shadows of the keys, the hero, the monsters and the crystals darken the floor here.

  // Lit translucent models.
  device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
  device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcAlpha);
  device->setRenderState(RenderState::Lighting, 1u);
  player.drawTranslucent(*device, heroModel.get());
  keySet.drawAnimations(*device, keyModel.get());
  crystalSet.draw(*device, crystalModel.get());
  coin.draw(*device, coinModel.get());

  // Unlit models; the circle leaves its additive blend set for what follows.
  device->setRenderState(RenderState::Lighting, 0u);
  magicCircle.draw(*device, circleModel.get());

  // Depth-free effects, souls and health bars.
  device->setRenderState(RenderState::ZEnable, 0u);
  soulSet.draw(*device);
  device->setRenderState(RenderState::ZEnable, 1u);

  // The HUD and the fade on top.
  device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
  device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcAlpha);
  screenFade.draw(*device);
}
