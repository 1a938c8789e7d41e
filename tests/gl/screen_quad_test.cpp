// Screen vertices land on the back buffer's own pixels, at both resolutions, and a
// texture drawn at its own size maps texel for pixel.
#include "gl_fixture.h"

namespace gltest {
namespace {

constexpr uint32_t Grey = sys::argb(255, 40, 40, 40);
constexpr uint32_t White = sys::argb(255, 255, 255, 255);
const Rgba GreyPixel{40, 40, 40, 255};
const Rgba WhitePixel{255, 255, 255, 255};

TEST_F(GlDeviceTest, ScreenQuadsCoverExactlyTheirPixelsAtBothResolutions) {
  for (int resolution : {0, 1}) {
    openGame({0, resolution, 0});
    const int w = resolution == 0 ? 1024 : 800, h = resolution == 0 ? 768 : 600;
    ASSERT_EQ(device->backBufferWidth(), w);
    // The grey sheet lies at depth 0.5 and the white quads at 0.1, so white passes the depth test
    // wherever they overlap.
    screenQuad(0, 0, float(w), float(h), 0.5f, Grey);
    screenQuad(0, 0, 1, 1, 0.1f, White);                                      // top-left pixel
    screenQuad(float(w - 1), float(h - 1), float(w), float(h), 0.1f, White);  // bottom-right pixel
    screenQuad(100, 50, 110, 52, 0.1f, White);
    sys::Image image = frame();
    if (resolution == 0) keep("screen_quads_1024");
    EXPECT_EQ(at(image, 0, 0), WhitePixel);
    // The neighbours of both corner pixels must stay grey, so a quad shifted or grown by one pixel
    // fails here.
    EXPECT_EQ(at(image, 1, 0), GreyPixel);
    EXPECT_EQ(at(image, 0, 1), GreyPixel);
    EXPECT_EQ(at(image, w - 1, h - 1), WhitePixel);
    EXPECT_EQ(at(image, w - 2, h - 1), GreyPixel);
    EXPECT_EQ(at(image, w - 1, h - 2), GreyPixel);
    int covered = 0;
    // The scan reaches past the quad on every side and so catches spill as well as gaps. The right
    // and bottom edges are exclusive: x 100 to 109 and y 50 to 51 make 10 x 2 = 20 pixels.
    for (int y = 45; y < 60; ++y)
      for (int x = 95; x < 115; ++x) {
        bool inside = x >= 100 && x < 110 && y >= 50 && y < 52;
        EXPECT_EQ(at(image, x, y), inside ? WhitePixel : GreyPixel) << x << "," << y;
        covered += inside;
      }
    EXPECT_EQ(covered, 20);
  }
}

TEST_F(GlDeviceTest, ATextureAtItsOwnSizeMapsTexelForPixelWithEitherFilter) {
  // Neighbouring texels differ, so linear filtering off a texel's centre would mix in a visible
  // error. Channels stay within a byte for x and y up to 7; texel (3, 2) is (90, 60, 180).
  auto texelColour = [](int x, int y) { return sys::argb(255, 30 * x, 30 * y, 200 - 20 * ((x + y) % 4)); };
  for (int filter : {0, 1}) {
    openGame({filter, 0, 0});
    auto tex = texture(8, 8, texelColour);
    bind(tex.get());
    screenQuad(20, 10, 28, 18, 0.5f, White);
    sys::Image image = frame();
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        uint32_t c = texelColour(x, y);
        Rgba want{int((c >> 16) & 0xFF), int((c >> 8) & 0xFF), int(c & 0xFF), 255};
        ASSERT_EQ(at(image, 20 + x, 10 + y), want) << "filter " << filter << " texel " << x << "," << y;
      }
  }
}

TEST_F(GlDeviceTest, ScreenColoursModulateTheTextureAndWithoutOneShowThemselves) {
  openGame();
  auto tex = texture(1, 1, [](int, int) { return sys::argb(255, 200, 100, 50); });
  bind(tex.get());
  // Texture and vertex colour multiply per channel: red 200 x 128 / 255 = 100, green 100 x 255 /
  // 255 = 100, blue 50 x 0 = 0.
  screenQuad(0, 0, 4, 4, 0.5f, sys::argb(255, 128, 255, 0));
  bind(nullptr);
  screenQuad(4, 0, 8, 4, 0.5f, sys::argb(255, 10, 20, 30));
  EXPECT_EQ(pixel(1, 1), (Rgba{100, 100, 0, 255}));
  EXPECT_EQ(pixel(5, 1), (Rgba{10, 20, 30, 255}));
}

}  // namespace
}  // namespace gltest
