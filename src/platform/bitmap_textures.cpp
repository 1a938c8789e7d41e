#include "platform/bitmap_textures.h"

BitmapTextures bitmapTextures;

void BitmapTextures::load(sys::Device&) {}

const sys::Texture* BitmapTextures::texture(int number) const {
  if (number < First || number > Last) return nullptr;
  return textures_[number - First].get();
}
