#include "app/opening.h"

#include "app/camera.h"
#include "app/game_state.h"
#include "app/title_state.h"
#include "platform/render_device.h"
#include "platform/sound_system.h"
#include "player/player.h"

void openingUpdate() {
  openingFrame = openingFrame + 1;
  const int32_t n = openingFrame;
  if (n == 10) openingShot = 1;
  if (n == 120) openingShot = 2;
  if (n == 260) openingShot = 0;
  if (n >= 351) {
    player.opacity = player.opacity - 20 < 10 ? 10 : player.opacity - 20;
  }
  if (n >= 451) {
    gameState = Title;
    soundSystem.stopSound(OpenningWav);
  }
  camera.updateOpening();
}

void openingDraw() {
  renderDevice.beginFrame();
  renderDevice.endFrame();
}
