#pragma once

#include <cstdint>

namespace sys {
class Device;
}

// What the screen fade is doing.
enum class FadeKind : int32_t { None = 0, FadeOut = 1, FadeIn = 2, GameOver = 3 };

// The full-screen fades of play and the game-over picture; they move the music
// volume with the picture.
class ScreenFade {
 public:
  virtual ~ScreenFade() = default;

  void reset();
  void start(FadeKind kind);  // replaces any fade in progress
  void update(int32_t floor);
  void draw(sys::Device& device) const;

  FadeKind fadeKind = FadeKind::None;
  int32_t fadeAlpha = 0;
};

extern ScreenFade screenFade;
