/*
 * Checks the bitmaps built into the program and the textures made from them. The first test reads
 * the raw BMP headers against BitmapTable; the other two load BitmapTextures on a recording
 * device, then compare the creation calls and the stored texels with the table and with the
 * decoded source. No real graphics device is needed.
 */
#include "platform/bitmap_textures.h"

#include <cstring>

#include <gtest/gtest.h>

#include "platform/bitmap_table.h"
#include "platform/embedded_bitmaps.h"
#include "sys/gfx/recording_device.h"

namespace {

// Reads a little-endian number byte by byte from the highest down, so it depends on neither
// alignment nor the machine's byte order: the bytes 34 12 give 0x1234.
uint32_t le(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
  return v;
}

TEST(BitmapTextures, EveryBitmapIsBuiltInAsABmpOfItsSizeAndDepth) {
  for (const BitmapInfo& info : BitmapTable) {
    auto file = embeddedBitmap(info.number);
    ASSERT_TRUE(file.has_value()) << info.number;
    // The file header of 14 bytes and the info header of 40 make 54, so the fields read below lie
    // inside the file.
    ASSERT_GT(file->size(), 54u) << info.number;
    const uint8_t* p = file->data();
    EXPECT_EQ(std::memcmp(p, "BM", 2), 0) << info.number;
    EXPECT_EQ(static_cast<int>(le(p + 18, 4)), info.width) << info.number;
    // A BMP may store its height as negative when its rows run from the top down, so the sign is
    // dropped before comparing.
    int32_t height = static_cast<int32_t>(le(p + 22, 4));
    EXPECT_EQ(height < 0 ? -height : height, info.height) << info.number;
    EXPECT_EQ(static_cast<int>(le(p + 28, 2)), info.bitsPerPixel) << info.number;
  }
  for (int missing : {128, 144, 154, 158}) EXPECT_FALSE(embeddedBitmap(missing).has_value()) << missing;
}

TEST(BitmapTextures, LoadsInTheStartUpOrderWithTheRedKeyAndLooksUpByNumber) {
  sys::RecordingDevice device;
  BitmapTextures textures;
  textures.load(device);
  auto created = device.callsOf(sys::CallKind::CreateTexture);
  ASSERT_EQ(created.size(), 27u);

  // The bitmap numbers in the order of their creation calls; pairing call i with order[i] checks
  // both the order and the lookup by number.
  const std::vector<int> order = {130, 129, 136, 135, 137, 138, 131, 133, 134, 139, 132, 140, 141, 142,
                                  143, 145, 146, 147, 148, 149, 150, 151, 152, 153, 155, 156, 157};
  for (size_t i = 0; i < order.size(); ++i) {
    const sys::Texture* made = created[i]->texture;
    EXPECT_EQ(textures.texture(order[i]), made) << "texture " << i << " is bitmap " << order[i];
    EXPECT_TRUE(created[i]->colorKeyed);
    // Opaque red as ARGB; the alpha byte belongs to the key.
    EXPECT_EQ(created[i]->color, 0xFFFF0000u);
  }
  for (const BitmapInfo& info : BitmapTable) {
    const sys::Texture* t = textures.texture(info.number);
    ASSERT_NE(t, nullptr) << info.number;
    EXPECT_EQ(t->width(), info.width);
    EXPECT_EQ(t->height(), info.height);
  }
  for (int none : {0, 128, 144, 154, 158, 999}) EXPECT_EQ(textures.texture(none), nullptr) << none;

  textures.release();
  EXPECT_EQ(textures.texture(130), nullptr);
}

TEST(BitmapTextures, PureRedTexelsOfTheArtworkAndOnlyThoseBecomeTransparentBlack) {
  sys::RecordingDevice device;
  BitmapTextures textures;
  textures.load(device);
  size_t keyedTexels = 0;
  for (const BitmapInfo& info : BitmapTable) {
    std::optional<sys::Image> source = sys::decodeImage(*embeddedBitmap(info.number));
    ASSERT_TRUE(source.has_value());
    const auto& keyed = dynamic_cast<const sys::RecordedTexture&>(*textures.texture(info.number)).image();
    ASSERT_EQ(keyed.rgba.size(), source->rgba.size());
    // Steps one RGBA texel, four bytes, at a time.
    for (size_t i = 0; i < keyed.rgba.size(); i += 4) {
      const uint8_t* s = &source->rgba[i];
      bool red = s[0] == 255 && s[1] == 0 && s[2] == 0 && s[3] == 255;
      const uint8_t* k = &keyed.rgba[i];
      if (red) {
        ++keyedTexels;
        // The OR is 0 only if all four channels are 0.
        ASSERT_EQ(k[0] | k[1] | k[2] | k[3], 0) << info.number;
      } else {
        ASSERT_EQ(std::memcmp(k, s, 4), 0) << info.number;
      }
    }
  }
  EXPECT_GT(keyedTexels, 0u) << "the artwork uses the key colour somewhere";
}

}  // namespace
