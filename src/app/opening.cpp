// The scripted opening: the hero and the skeleton fight before the backdrop, then fade.
#include "app/opening.h"

#include <algorithm>

#include "app/camera.h"
#include "app/model_slots.h"
#include "app/title_state.h"
#include "core/game_state.h"
#include "dungeon/map_renderer.h"
#include "enemies/enemy_manager.h"
#include "models/effect_system.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/player.h"

namespace {

constexpr int Demo = 0;  // the skeleton's enemy slot

void setDemoPose(int32_t pose) { enemyManager.state[Demo] = static_cast<EnemyState>(pose); }

// The skeleton's part: it strikes, reels from the first blow, reels again from the
// second (its hurt clip played from the start once more), and falls.
void demoEvents(int32_t n) {
  switch (n) {
    case 120: setDemoPose(2); break;
    case 180: setDemoPose(3); break;
    case 220: {
      constexpr int Hurt = clipIndex(EnemyClip::Hurt);
      enemyManager.clipTime[Demo][Hurt] = enemyManager.clipStart[Demo][Hurt];
      setDemoPose(3);
      break;
    }
    case 260: setDemoPose(4); break;
    default: break;
  }
}

// The hero's part: he guards, slashes twice and finishes with a walking slash.
void heroEvents(int32_t n) {
  switch (n) {
    case 150:
      player.action = static_cast<PlayerAction>(1);
      soundSystem.playSound(DeffenceWav);
      break;
    case 170: player.action = static_cast<PlayerAction>(2); break;
    case 180: soundSystem.playSound(PAttWav); break;
    case 210: player.action = static_cast<PlayerAction>(3); break;
    case 220: soundSystem.playSound(PAttWav); break;
    case 250: player.action = static_cast<PlayerAction>(4); break;
    case 260: soundSystem.playSound(EdieWav); break;
    default: break;
  }
}

// The fight's effects, each in a slot of its own: the guard's ring before the hero, a
// spark on each of the three blows, a ring on the ground where the skeleton falls.
struct OpeningEffect {
  int32_t frame;
  int32_t slot;
  EffectKind kind;
  bool atHero;  // placed by the hero, else by the skeleton
  int32_t y;
  int32_t scaleX, scaleY, scaleZ;
  int32_t red, green, blue, alpha;
  int32_t angleX, angleY;
};

// clang-format off
constexpr OpeningEffect openingEffects[] = {
    {155, 0, EffectKind::BurstRing, true,  110, 1000, 1000, 1000, 133, 133, 255, 255, 90, 90},
    {185, 1, EffectKind::Spark,     false, 510, 1000, 1000, 1000, 255, 255, 255, 255, 90, 90},
    {225, 2, EffectKind::Spark,     false, 510, 1000, 1000, 1000, 255, 255, 255, 255, 90, 90},
    {270, 3, EffectKind::Spark,     false, 510, 1000, 1000, 1000, 255, 255, 255, 255, 90,  0},
    {295, 4, EffectKind::Ring,      false, 110,  100, 1000,  100, 255, 255, 255, 255,  0,  0},
};
// clang-format on

void effectEvents(int32_t n) {
  for (const OpeningEffect& e : openingEffects) {
    if (e.frame != n) continue;
    const int32_t x = e.atHero ? player.posX : enemyManager.posX[Demo];
    const int32_t z = e.atHero ? player.posZ : enemyManager.posZ[Demo];
    effectSystem.spawn(e.slot, e.kind, x + 1000, e.y, z - 1000, e.scaleX, e.scaleY, e.scaleZ, e.red, e.green, e.blue,
                       e.alpha, e.angleX, e.angleY);
  }
}

}  // namespace

void openingUpdate() {
  openingFrame = openingFrame + 1;
  const int32_t n = openingFrame;
  if (n == 10) openingShot = 1;
  if (n == 120) openingShot = 2;
  if (n == 260) openingShot = 0;
  if (n >= 351) {
    // The fight fades to a trace, never to nothing.
    player.opacity = std::max(player.opacity - 20, 10);
    enemyManager.opacity[Demo] = std::max(enemyManager.opacity[Demo] - 20, 10);
  }
  if (n >= 451) {
    gameState = Title;
    soundSystem.stopSound(OpenningWav);
  }
  demoEvents(n);
  heroEvents(n);
  effectEvents(n);

  effectSystem.update(player.posX, player.posZ);
  player.poseOpening(heroModel.get());
  enemyManager.advanceDemo(demoSkeletonModel.get());
  camera.updateOpening();
}

void openingDraw() {
  renderDevice.beginFrame();
  drawOpeningScene();
  renderDevice.endFrame();
}

void drawOpeningScene() {
  if (sys::Device* device = renderDevice.device()) {
    using sys::RenderState;
    device->setRenderState(RenderState::Lighting, 1u);
    player.drawOpaque(*device, heroModel.get(), heroModel2.get());
    player.drawTranslucent(*device, heroModel.get());
    enemyManager.drawDemo(*device, demoSkeletonModel.get());
    device->setRenderState(RenderState::Lighting, 0u);
    if (backdropModel != nullptr) mapRenderer.drawScenery(*device, *backdropModel);
    // The effects glow: added onto the picture, then the usual blend again.
    device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
    device->setRenderState(RenderState::DestBlend, sys::Blend::One);
    effectSystem.draw(*device);
    device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
    device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcAlpha);
  }
}
