// The built-in bitmaps drawn through the OpenGL device with the game's states: each
// one texel for pixel over a checkerboard, where the key colour lets the board through.
#include "gl_fixture.h"
#include "platform/bitmap_table.h"
#include "platform/bitmap_textures.h"
#include "platform/embedded_bitmaps.h"

namespace gltest {
namespace {

constexpr uint32_t White = sys::argb(255, 255, 255, 255);

uint32_t board(int x, int y) {
  return ((x / 8 + y / 8) % 2) != 0 ? sys::argb(255, 255, 0, 255) : sys::argb(255, 0, 96, 96);
}

TEST_F(GlDeviceTest, EveryBitmapShowsTexelForPixelWithItsKeyColourSeeThrough) {
  openGame();
  BitmapTextures textures;
  textures.load(*device);
  auto checker = texture(1024, 768, board);
  for (const BitmapInfo& info : BitmapTable) {
    device->clear(sys::argb(255, 0, 0, 0), 1.0f);
    bind(checker.get());
    screenQuad(0, 0, 1024, 768, 0.9f, White);
    bind(textures.texture(info.number));
    screenQuad(0, 0, float(info.width), float(info.height), 0.1f, White);
    sys::Image shown = frame();
    sys::Image source = *sys::decodeImage(*embeddedBitmap(info.number));
    int mismatches = 0;
    for (int y = 0; y < info.height; ++y)
      for (int x = 0; x < info.width; ++x) {
        const uint8_t* s = &source.rgba[(static_cast<size_t>(y) * info.width + x) * 4];
        bool key = s[0] == 255 && s[1] == 0 && s[2] == 0;
        uint32_t b = board(x, y);
        Rgba want =
            key ? Rgba{int((b >> 16) & 0xFF), int((b >> 8) & 0xFF), int(b & 0xFF), 255} : Rgba{s[0], s[1], s[2], 255};
        mismatches += at(shown, x, y) != want;
      }
    EXPECT_EQ(mismatches, 0) << "bitmap " << info.number;
  }

  // A sheet of all of them, scaled to fit, for looking at.
  device->clear(sys::argb(255, 0, 0, 0), 1.0f);
  bind(checker.get());
  screenQuad(0, 0, 1024, 768, 0.9f, White);
  float x = 4, y = 4, rowHeight = 0;
  for (const BitmapInfo& info : BitmapTable) {
    float scale = info.height >= 512 ? 0.4f : info.height >= 128 ? 0.75f : 1.0f;
    float w = info.width * scale, h = info.height * scale;
    if (x + w > 1020) x = 4, y += rowHeight + 4, rowHeight = 0;
    bind(textures.texture(info.number));
    screenQuad(x, y, x + w, y + h, 0.1f, White);
    x += w + 4;
    rowHeight = std::max(rowHeight, h);
  }
  keep("bitmaps");
  textures.release();
}

}  // namespace
}  // namespace gltest
