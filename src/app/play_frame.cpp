/*
 * Advances and renders play through global subsystem objects that share currentFloor and the
 * hero's position. playUpdate moves the lift and hero first, then what reacts to them, and ends
 * with the fade and the camera. playDraw sets the render states once per group, so a draw call
 * depends on the states set above it and cannot be moved freely. drawShadows gathers the floor
 * objects into short lists for effectSystem.
 */
#include "app/play_frame.h"

#include "app/camera.h"
#include "app/model_slots.h"
#include "core/game_state.h"
#include "core/grid.h"
#include "dungeon/map_renderer.h"
#include "dungeon/stairs_lift.h"
#include "enemies/enemy_manager.h"
#include "enemies/fireballs.h"
#include "hud/screen_fade.h"
#include "hud/status_panel.h"
#include "models/effect_system.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "pickups/key_set.h"
#include "pickups/magic_circle.h"
#include "pickups/save_stone.h"
#include "pickups/soul_set.h"
#include "platform/bitmap_textures.h"
#include "platform/keyboard.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/player.h"

namespace {
constexpr int ShadowTexture = 135;

// The ground shadows in their order: the keys still lying on the floor, the hero, the
// monsters, the crystal slots used on the floor (standing or struck).
void drawShadows(sys::Device& device) {
  // Sized for every slot, but only the first keyCount entries are filled and passed on: with keys
  // present in slots 0 and 3, they land in entries 0 and 1 and the span has length 2.
  ShadowCaster keys[KeySlots];
  int keyCount = 0;
  for (int k = 0; k < KeySlots; ++k)
    if (keySet.present[k] == 1) keys[keyCount++] = {keySet.x[k], 0, keySet.z[k]};
  effectSystem.drawKeyShadows(device, player.posX, player.posZ, {keys, static_cast<size_t>(keyCount)});
  effectSystem.drawHeroShadow(device, player.posX, player.posY, player.posZ);
  ShadowCaster enemies[EnemySlots];
  // The manager fills the array itself and returns how many entries count; the span below relies
  // on that number staying within EnemySlots.
  const int enemyCount = enemyManager.shadows(enemies);
  effectSystem.drawEnemyShadows(device, player.posX, player.posZ, {enemies, static_cast<size_t>(enemyCount)});
  ShadowCaster crystals[CrystalSlots];
  int crystalCount = 0;
  // Any nonzero mark counts here, unlike the keys' test for exactly 1, so a struck crystal still
  // casts its shadow.
  for (int k = 0; k < CrystalSlots; ++k)
    if (crystalSet.present[k] != 0) crystals[crystalCount++] = {crystalSet.x[k], 0, crystalSet.z[k]};
  effectSystem.drawCrystalShadows(device, player.posX, player.posZ, {crystals, static_cast<size_t>(crystalCount)});
}

}  // namespace

void playUpdate() {
  stairsLift.update();
  player.update(keyboard, currentFloor, heroModel.get(), heroModel2.get());
  enemyManager.update(currentFloor);
  // Spawning follows the manager's update, so a monster placed here gets its first
  // enemyManager.update on the next pass.
  if (currentFloor == LastFloor)
    enemyManager.spawnFloor50(currentFloor);
  else
    enemyManager.spawn(currentFloor);
  // Takes the hero's position after player.update has run, so the effects follow this frame's
  // place and not the last one.
  effectSystem.update(player.posX, player.posZ);
  soulSet.update(currentFloor);
  doorSet.update(currentFloor);
  magicCircle.update(currentFloor);
  keySet.update(currentFloor);
  keySet.updateAnimations();
  coin.updateAnimation();
  crystalSet.update(currentFloor);
  statusPanel.updateOrb();
  fireballs.update(currentFloor);
  soundSystem.updateCrossFade();
  screenFade.update(currentFloor);
  camera.updatePlay();
}

void playDraw() {
  sys::Device* device = renderDevice.device();
  // Without a device nothing is drawn; playUpdate makes no such test, so play still advances.
  if (device == nullptr) return;
  using sys::RenderState;

  // Opaque models and the map, with the states the last frame left: blending on,
  // lighting off, depth on.
  player.drawOpaque(*device, heroModel.get(), heroModel2.get());
  enemyManager.drawOpaque(*device, enemyModels);
  doorSet.draw(*device, doorModel.get());
  mapRenderer.drawMap(*device, currentFloor);
  magicCircle.drawGlow(*device);
  keySet.draw(*device, keyModel.get());
  saveStone.draw(*device, stoneModel.get());
  if (currentFloor == LastFloor)
    mapRenderer.drawUnderPlaneLong(*device);
  else
    mapRenderer.drawUnderPlane(*device);
  statusPanel.draw(*device, currentFloor);
  stairsLift.draw(*device);

  // Ground shadows: darken what lies below through the shadow texture.
  device->setRenderState(RenderState::SrcBlend, sys::Blend::Zero);
  // The result is the picture below times (1 - source colour): a source of 0.25 leaves 75 percent
  // of it, and black leaves it unchanged.
  device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcColor);
  device->setTexture(0, bitmapTextures.texture(ShadowTexture));
  drawShadows(*device);

  // Lit translucent models.
  device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
  // Puts ordinary alpha blending back; under the shadow blend these models would only darken the
  // scene.
  device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcAlpha);
  device->setRenderState(RenderState::Lighting, 1u);
  player.drawTranslucent(*device, heroModel.get());
  enemyManager.drawTranslucent(*device, enemyModels);
  keySet.drawAnimations(*device, keyModel.get());
  crystalSet.draw(*device, crystalModel.get());
  coin.draw(*device, coinModel.get());

  // Unlit models; the circle leaves its additive blend set for what follows.
  device->setRenderState(RenderState::Lighting, 0u);
  magicCircle.draw(*device, circleModel.get());
  fireballs.draw(*device);

  // Depth-free effects, souls and health bars.
  device->setRenderState(RenderState::ZEnable, 0u);
  enemyManager.drawHealthBars(*device, currentFloor);
  effectSystem.draw(*device);
  soulSet.draw(*device);
  device->setRenderState(RenderState::ZEnable, 1u);
  statusPanel.drawOrb(*device);

  // The HUD and the fade on top.
  device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
  // Ends the additive blend before the HUD. The next frame's opaque pass sets no blend of its own
  // and starts from what is left here.
  device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcAlpha);
  statusPanel.drawGlass(*device);
  statusPanel.drawAutomap(*device, currentFloor);
  // Last, so that the fade covers the HUD as well as the scene.
  screenFade.draw(*device);
}
