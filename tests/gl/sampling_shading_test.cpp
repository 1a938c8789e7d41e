// Flat against Gouraud shading, point against linear filtering, wrap against mirror.
#include "gl_fixture.h"

namespace gltest {
namespace {

constexpr uint32_t White = sys::argb(255, 255, 255, 255);

// The last setting picks the shading, 0 for Gouraud and 1 for flat. Pixel (50, 10) lies in the
// upper-right triangle of v0, v1 and v2, and (10, 50) in the lower-left one of v0, v2 and v3.
TEST_F(GlDeviceTest, FlatShadingTakesEachFanTrianglesFirstVertexGouraudBlends) {
  for (int shading : {0, 1}) {
    openGame({0, 0, shading});
    // A fan of two triangles: (v1, v2, v0) and (v2, v3, v0) in the device's order.
    ScreenVertex fan[4] = {{0, 0, 0.5f, 1, sys::argb(255, 255, 0, 0), 0, 0},
                           {64, 0, 0.5f, 1, sys::argb(255, 0, 255, 0), 0, 0},
                           {64, 64, 0.5f, 1, sys::argb(255, 0, 0, 255), 0, 0},
                           {0, 64, 0.5f, 1, sys::argb(255, 255, 255, 255), 0, 0}};
    device->setVertexFormat(sys::ScreenVertexFormat);
    device->drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, fan, sizeof(ScreenVertex));
    sys::Image image = frame();
    keep(shading == 0 ? "shading_gouraud" : "shading_flat");
    Rgba upperRight = at(image, 50, 10), lowerLeft = at(image, 10, 50);
    if (shading == 1) {
      EXPECT_EQ(upperRight, (Rgba{0, 255, 0, 255})) << "first triangle: the colour of v1";
      EXPECT_EQ(lowerLeft, (Rgba{0, 0, 255, 255})) << "second triangle: the colour of v2";
      EXPECT_EQ(at(image, 40, 30), upperRight) << "one colour over the whole triangle";
    } else {
      // The weights here are about 0.22 for red v0, 0.62 for green v1 and 0.16 for blue v2,
      // roughly (56, 159, 40); the loose bounds only ask that all three mix.
      EXPECT_GT(upperRight.r, 20);
      EXPECT_GT(upperRight.g, 100);
      EXPECT_GT(upperRight.b, 20);
      EXPECT_NE(at(image, 40, 30), upperRight);
    }
  }
}

TEST_F(GlDeviceTest, PointFilteringKeepsTexelsSharpLinearBlendsThemInBothDirections) {
  // Two texels, black and white, stretched over 64 pixels both ways (magnified) and
  // squeezed into 2 (minified from 8 texels).
  for (int filter : {0, 1}) {
    openGame({filter, 0, 0});
    auto tex = texture(2, 1, [](int x, int) { return x == 0 ? sys::argb(255, 0, 0, 0) : White; });
    bind(tex.get());
    // Mirroring puts the edge texel next to itself past the border, so linear filtering there does
    // not mix in the opposite edge.
    device->setTextureStageState(0, sys::TextureStageState::AddressU, sys::TextureAddress::Mirror);
    screenQuad(0, 0, 64, 1, 0.5f, White);
    auto fine = texture(8, 1, [](int x, int) { return x % 2 == 0 ? sys::argb(255, 0, 0, 0) : White; });
    bind(fine.get());
    screenQuad(0, 2, 2, 3, 0.5f, White);
    sys::Image image = frame();
    auto red = [&](int x) { return at(image, x, 0).r; };
    // Eight texels fall on two pixels, and the first pixel's centre is at texel position 2.0, the
    // border of white texel 1 and black texel 2. Point sampling may pick either one; linear
    // filtering takes half of each, about 128.
    int mini = at(image, 0, 2).r;
    if (filter == 1) {
      EXPECT_EQ(red(16), 0);
      EXPECT_EQ(red(31), 0);
      EXPECT_EQ(red(32), 255);
      EXPECT_TRUE(mini == 0 || mini == 255) << mini;
    } else {
      // Texel centres at pixels 16 and 48: a ramp between them.
      EXPECT_LT(red(16), 10);
      // Pixel 24 is sampled at its centre, 24.5, which is 8.5 / 32 of the way up the ramp: 255 x
      // 0.266 = 68. Pixel 32 is 16.5 / 32 of the way, about 131.
      EXPECT_NEAR(red(24), 68, 6);
      EXPECT_NEAR(red(32), 131, 6);
      EXPECT_GT(red(47), 245);
      EXPECT_NEAR(mini, 128, 3) << "minified: the pair of texels blended";
    }
  }
}

TEST_F(GlDeviceTest, WrapRepeatsTheTextureAndMirrorFlipsEveryOtherCopy) {
  openGame({1, 0, 0});  // point sampling: whole texels
  auto tex = texture(4, 1, [](int x, int) { return sys::argb(255, 60 * x, 0, 0); });
  bind(tex.get());
  device->setTextureStageState(0, sys::TextureStageState::AddressU, sys::TextureAddress::Wrap);
  // u runs from 0 to 2 over eight pixels, so each of the four texels takes one pixel and the
  // texture appears twice; the address mode decides how the second copy runs.
  screenQuad(0, 0, 8, 1, 0.5f, White, 0, 0, 2, 1);
  device->setTextureStageState(0, sys::TextureStageState::AddressU, sys::TextureAddress::Mirror);
  screenQuad(0, 1, 8, 2, 0.5f, White, 0, 0, 2, 1);
  device->setTextureStageState(0, sys::TextureStageState::AddressV, sys::TextureAddress::Mirror);
  auto column = texture(1, 2, [](int, int y) { return sys::argb(255, 0, 100 * (y + 1), 0); });
  bind(column.get());
  // v runs to 2 over four pixels: the two texels in order, then flipped.
  screenQuad(0, 2, 1, 6, 0.5f, White, 0, 0, 1, 2);
  sys::Image image = frame();
  int wrap[8], mirror[8];
  for (int x = 0; x < 8; ++x) {
    wrap[x] = at(image, x, 0).r;
    mirror[x] = at(image, x, 1).r;
  }
  EXPECT_EQ(std::vector<int>(wrap, wrap + 8), (std::vector<int>{0, 60, 120, 180, 0, 60, 120, 180}));
  EXPECT_EQ(std::vector<int>(mirror, mirror + 8), (std::vector<int>{0, 60, 120, 180, 180, 120, 60, 0}));
  std::vector<int> down;
  for (int y = 2; y < 6; ++y) down.push_back(at(image, 0, y).g);
  EXPECT_EQ(down, (std::vector<int>{100, 200, 200, 100})) << "mirrored along v as well";
}

}  // namespace
}  // namespace gltest
