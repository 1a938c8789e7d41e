#include "app/opening.h"

#include <algorithm>

#include "app/camera.h"
#include "core/game_state.h"
#include "app/model_slots.h"
#include "app/title_state.h"
#include "dungeon/map_renderer.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/player.h"

namespace {

// The hero's part of the timeline: his pose numbers and the sounds of the fight.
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

}  // namespace

void openingUpdate() {
  openingFrame = openingFrame + 1;
  const int32_t n = openingFrame;
  if (n == 10) openingShot = 1;
  if (n == 120) openingShot = 2;
  if (n == 260) openingShot = 0;
  if (n >= 351) player.opacity = std::max(player.opacity - 20, 10);  // the fight fades to a trace
  if (n >= 451) {
    gameState = Title;
    soundSystem.stopSound(OpenningWav);
  }
  heroEvents(n);
  player.poseOpening(heroModel.get());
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
    device->setRenderState(RenderState::Lighting, 0u);
    if (backdropModel != nullptr) mapRenderer.drawScenery(*device, *backdropModel);
    device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
    device->setRenderState(RenderState::DestBlend, sys::Blend::One);
    device->setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
    device->setRenderState(RenderState::DestBlend, sys::Blend::InvSrcAlpha);
  }
}
