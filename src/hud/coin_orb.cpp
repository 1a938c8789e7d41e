// The coin orb in the panel's socket: it breathes while the floor's coin lies near.
#include <algorithm>

#include "hud/status_panel.h"
#include "pickups/coin.h"
#include "platform/bitmap_textures.h"
#include "sys/gfx/device.h"

namespace {
// Raises and lowers the orb's alpha by 3 a frame while the coin is near, and lets it sink to 0
// once it is not. orbPhase is 0 when away, 1 rising and 2 falling.
constexpr int OrbPicture = 152;
constexpr int32_t OrbStep = 3;
}  // namespace

void StatusPanel::resetOrb() {
  orbAlpha = 0;
  orbPhase = 0;
}

void StatusPanel::updateOrb() {
  if (!coin.nearHero()) {
    orbPhase = 0;
    orbAlpha = std::max(orbAlpha - OrbStep, 0);
    return;
  }
  if (orbPhase == 0) orbPhase = 1;
  if (orbPhase == 1) {
    orbAlpha += OrbStep;
    if (orbAlpha > 255) {
      // The first climb from 0 reaches 255; the next step, 258, is pulled back to 252 and the fall
      // begins.
      orbAlpha = 252;
      orbPhase = 2;
    }
  } else {
    orbAlpha -= OrbStep;
    if (orbAlpha < 5) {
      orbAlpha = 5;
      orbPhase = 1;
    }
  }
}

void StatusPanel::drawOrb(sys::Device& device) const {
  const uint32_t alpha = static_cast<uint32_t>(std::clamp(orbAlpha, 0, 255));
  drawScreenQuad(device, 37, 28, 97, 91, 0.4f, sys::argb(alpha, 0, 255, 255), bitmapTextures.texture(OrbPicture));
}
