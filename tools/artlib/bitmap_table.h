#pragma once

#include <array>

namespace art {

// The game's 27 bitmaps: number, size, bits per pixel and what they show.
struct BitmapSpec {
  int number;
  int width;
  int height;
  int bits;
  const char* role;
  // Width over height of the quad the game shows it on, where that differs from
  // the bitmap's own (0: shown at the bitmap's shape, or in several shapes).
  float shownAspect = 0.0f;
};

inline constexpr std::array<BitmapSpec, 27> Bitmaps = {{
    {129, 32, 32, 24, "outer and inner walls"},
    {130, 32, 32, 24, "floor"},
    {131, 256, 64, 24, "status panel frame"},
    {132, 256, 64, 24, "status panel glass"},
    {133, 64, 64, 8, "red flare (soul glow)"},
    {134, 64, 64, 8, "smoke wisps, fireball flame"},
    {135, 64, 64, 24, "shadow blob"},
    {136, 64, 64, 8, "red star flare (sparks, souls, aura)"},
    {137, 64, 64, 8, "spiky white burst"},
    {138, 64, 64, 8, "white ring"},
    {139, 64, 64, 24, "spiky ring"},
    {140, 512, 64, 8, "digit strip and GAME OVER"},
    {141, 256, 64, 24, "status icons and magic-circle glow"},
    {142, 128, 64, 24, "LevelUp!! banner", 1.0f},
    {143, 256, 256, 24, "the plane below the floor"},
    {145, 256, 128, 24, "title logo", 2.7f},
    {146, 256, 64, 8, "title menu, first item chosen", 1.4f},
    {147, 256, 64, 8, "title menu, second item chosen", 1.4f},
    {148, 32, 32, 24, "up-stairs marker"},
    {149, 512, 32, 8, "title text strip", 20.0f},
    {150, 32, 33, 24, "coin"},
    {151, 256, 64, 8, "save prompt, two choices"},
    {152, 64, 64, 24, "coin orb"},
    {153, 512, 512, 8, "picture after the title camera turns", 2.7f / 2.4f},
    {155, 512, 512, 8, "ending, sliding picture"},
    {156, 128, 64, 8, "ending, closing picture", 1.0f},
    {157, 256, 64, 8, "quit prompt, two choices"},
}};

}  // namespace art
