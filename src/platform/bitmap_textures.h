#pragma once

#include <array>
#include <memory>

#include "sys/gfx/device.h"

// The game's 2D artwork, built into the program as bitmaps 129 .. 157 and turned into
// textures once at start-up; pure red is transparent.
class BitmapTextures {
 public:
  virtual ~BitmapTextures() = default;

  void load(sys::Device& device);
  // The texture of a bitmap number, or nullptr (draws then show their colour only).
  const sys::Texture* texture(int number) const;

  static constexpr int First = 129;
  static constexpr int Last = 157;

 private:
  std::array<std::unique_ptr<sys::Texture>, Last - First + 1> textures_;
};

extern BitmapTextures bitmapTextures;
