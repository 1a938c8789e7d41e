/*
 * Darkens or clears the screen through one alpha value, and moves the music volume along during
 * FadeOut and FadeIn. start sets the kind and its first alpha, update steps them each frame, and
 * draw paints a black quad or the GAME OVER strip. A finished fade returns to None, which paints
 * nothing.
 */
#include "hud/screen_fade.h"

#include <algorithm>

#include "core/game_state.h"
#include "core/saved_progress.h"
#include "core/settings.h"
#include "hud/screen_quads.h"
#include "platform/bitmap_textures.h"
#include "platform/sound_system.h"

ScreenFade screenFade;

namespace {
constexpr int DigitStrip = 140;
}

void ScreenFade::reset() {
  fadeAlpha = 0;
  fadeKind = FadeKind::None;
}

void ScreenFade::start(FadeKind kind) {
  fadeKind = kind;
  fadeAlpha = kind == FadeKind::FadeIn ? 255 : 0;
}

void ScreenFade::update(int32_t floor) {
  switch (fadeKind) {
    case FadeKind::FadeOut:
      // Starting from 0, steps of 2 pass 255 on the 128th frame.
      fadeAlpha += 2;
      if (fadeAlpha > 255) {
        fadeAlpha = 255;
        fadeKind = FadeKind::None;
        if (floor == LastFloor && bossDefeated == 1) {
          gameState = LoadEnding;
          fadeKind = FadeKind::FadeOut;  // black while the ending loads
        }
      }
      // 128 frames of 20 take the volume from 0 to -2560, and the climb of 76 in FadeIn undoes
      // that in 34 frames.
      musicVolume = std::max(musicVolume - 20, -9600);
      soundSystem.applyMusicVolume();
      break;
    case FadeKind::FadeIn:
      fadeAlpha -= 1;
      if (fadeAlpha < 0) {
        fadeAlpha = 0;
        fadeKind = FadeKind::None;
      }
      musicVolume = std::min(musicVolume + 76, 0);
      soundSystem.applyMusicVolume();
      break;
    // Holds at 255 and does not end by itself.
    case FadeKind::GameOver: fadeAlpha = std::min(fadeAlpha + 1, 255); break;
    case FadeKind::None: break;
  }
}

void ScreenFade::draw(sys::Device& device) const {
  // Alpha alone in the top byte leaves the colour black.
  const uint32_t alpha = static_cast<uint32_t>(std::clamp(fadeAlpha, 0, 255)) << 24;
  if (fadeKind == FadeKind::FadeOut || fadeKind == FadeKind::FadeIn) {
    drawScreenQuad(device, 0, 0, 1024, 768, 0, alpha, nullptr);
  } else if (fadeKind == FadeKind::GameOver) {
    // GAME OVER: the last four cells of the digit strip, centred.
    const bool small = settings.resolutionSetting == 1;
    drawScreenQuad(device, small ? 240.0f : 312.0f, small ? 260.0f : 334.0f, small ? 560.0f : 712.0f,
                   small ? 340.0f : 434.0f, 0, alpha | 0x00FFFFFF, bitmapTextures.texture(DigitStrip),
                   {0.75f, 0.0f, 1.0f, 1.0f});
  }
}
