/*
 * Decodes the embedded bitmaps into textures and hands them out by bitmap number. load fills the
 * slots, texture looks them up, and release empties them while the object itself lives on.
 */
#include "platform/bitmap_textures.h"

#include <algorithm>
#include <cstdio>

#include "platform/bitmap_table.h"
#include "platform/embedded_bitmaps.h"
#include "sys/gfx/image.h"

BitmapTextures bitmapTextures;

namespace {

bool loadedFirst(int number) {
  return std::find(BitmapFirstLoaded.begin(), BitmapFirstLoaded.end(), number) != BitmapFirstLoaded.end();
}

}  // namespace

void BitmapTextures::load(sys::Device& device) {
  auto create = [&](int number) {
    std::optional<std::span<const uint8_t>> file = embeddedBitmap(number);
    std::optional<sys::Image> image = file ? sys::decodeImage(*file) : std::nullopt;
    if (!image) {
      std::fprintf(stderr, "Morvane2: bitmap %d cannot be read; what uses it shows its colour only\n", number);
      return;
    }
    // Number 129 goes to slot 0 and 157 to slot 28. Numbers missing from the table, such as 144,
    // keep a null slot.
    textures_[number - First] = device.createTexture(*image, ColorKey);
  };
  for (int number : BitmapFirstLoaded) create(number);
  for (const BitmapInfo& info : BitmapTable)
    if (!loadedFirst(info.number)) create(info.number);
}

const sys::Texture* BitmapTextures::texture(int number) const {
  // Guards the array index below; numbers outside the range get the same null as a bitmap that
  // failed to load.
  if (number < First || number > Last) return nullptr;
  return textures_[number - First].get();
}

void BitmapTextures::release() {
  for (auto& texture : textures_) texture.reset();
}
