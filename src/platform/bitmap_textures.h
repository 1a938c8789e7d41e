#pragma once

#include <array>
#include <memory>

#include "sys/gfx/device.h"

// The game's 2D artwork, built into the program as bitmaps 129 .. 157 and turned into
// textures once at start-up; pure red is transparent.
class BitmapTextures {
 public:
  virtual ~BitmapTextures() = default;

  // Creates every texture of the bitmap table in the start-up order. A bitmap that
  // cannot be read stays without a texture (said once on standard error).
  void load(sys::Device& device);
  // The texture of a bitmap number, or nullptr (draws then show their colour only).
  const sys::Texture* texture(int number) const;
  // Lets every texture go (before the device goes, at shutdown).
  void release();

  static constexpr int First = 129;
  static constexpr int Last = 157;
  // Pure red, opaque: the transparent colour of every bitmap.
  static constexpr uint32_t ColorKey = 0xFFFF0000;

 private:
  std::array<std::unique_ptr<sys::Texture>, Last - First + 1> textures_;
};

extern BitmapTextures bitmapTextures;
