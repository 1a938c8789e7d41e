// The colour key, the alpha test and the blend factors of the play frame, with the
// game's fixed states in force.
#include "gl_fixture.h"

namespace gltest {
namespace {

constexpr uint32_t Key = sys::argb(255, 255, 0, 0);
constexpr uint32_t White = sys::argb(255, 255, 255, 255);

TEST_F(GlDeviceTest, PureRedTexelsAreInvisibleAndNearRedOnesAreNot) {
  openGame();
  const uint32_t texels[] = {Key, sys::argb(255, 254, 0, 0), sys::argb(255, 255, 0, 1), sys::argb(255, 255, 1, 0)};
  auto tex = texture(
      4, 1, [&](int x, int) { return texels[x]; }, Key);
  bind(tex.get());
  screenQuad(0, 0, 4, 1, 0.1f, White);  // texel for pixel
  // Drawn after the keyed quad and behind it: shows through the key colour only, so
  // the invisible texels wrote no depth either.
  bind(nullptr);
  screenQuad(0, 0, 4, 1, 0.5f, sys::argb(255, 0, 0, 255));
  sys::Image image = frame();
  EXPECT_EQ(at(image, 0, 0), (Rgba{0, 0, 255, 255})) << "pure red: the blue quad behind shows";
  EXPECT_EQ(at(image, 1, 0), (Rgba{254, 0, 0, 255}));
  EXPECT_EQ(at(image, 2, 0), (Rgba{255, 0, 1, 255}));
  EXPECT_EQ(at(image, 3, 0), (Rgba{255, 1, 0, 255}));
}

TEST_F(GlDeviceTest, TheAlphaTestDropsOnlyAlphaZeroAndLetsThroughEvenAlphaOne) {
  openGame();
  screenQuad(0, 0, 64, 64, 0.9f, sys::argb(255, 50, 50, 50));
  screenQuad(0, 0, 4, 4, 0.1f, sys::argb(0, 255, 255, 255));  // alpha 0: no colour, no depth
  screenQuad(4, 0, 8, 4, 0.1f, sys::argb(1, 255, 255, 255));  // alpha 1: nearly invisible, but writes depth
  screenQuad(0, 0, 8, 4, 0.5f, sys::argb(255, 0, 0, 255));
  sys::Image image = frame();
  EXPECT_EQ(at(image, 1, 1), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(at(image, 5, 1), (Rgba{51, 51, 51, 255})) << "the alpha 1 quad kept the blue one out";
}

struct BlendCase {
  const char* name;
  sys::Blend src, dest;
  uint32_t under, over;  // the colour already there, the colour drawn
  Rgba expected;
};

TEST_F(GlDeviceTest, EachBlendCombinationOfThePlayFrame) {
  const BlendCase cases[] = {
      // translucent models, effects, the HUD and the fades
      {"SrcAlpha/InvSrcAlpha",
       sys::Blend::SrcAlpha,
       sys::Blend::InvSrcAlpha,
       sys::argb(255, 200, 100, 0),
       sys::argb(64, 0, 0, 255),
       {150, 75, 64, 255}},
      // glows added on top
      {"SrcAlpha/One",
       sys::Blend::SrcAlpha,
       sys::Blend::One,
       sys::argb(255, 100, 100, 100),
       sys::argb(128, 200, 0, 40),
       {200, 100, 120, 255}},
      {"One/One",
       sys::Blend::One,
       sys::Blend::One,
       sys::argb(255, 100, 200, 10),
       sys::argb(0x80, 100, 100, 10),
       {200, 255, 20, 255}},
      // the shadow pass darkens by the inverse of the shadow's colour
      {"Zero/InvSrcColor",
       sys::Blend::Zero,
       sys::Blend::InvSrcColor,
       sys::argb(255, 200, 200, 200),
       sys::argb(255, 128, 64, 0),
       {100, 150, 200, 255}},
      {"One/Zero",
       sys::Blend::One,
       sys::Blend::Zero,
       sys::argb(255, 200, 200, 200),
       sys::argb(10, 1, 2, 3),
       {1, 2, 3, 255}},
  };
  openGame();
  for (const BlendCase& c : cases) {
    device->clear(sys::argb(255, 0, 0, 0), 1.0f);
    device->setRenderState(sys::RenderState::SrcBlend, sys::Blend::One);
    device->setRenderState(sys::RenderState::DestBlend, sys::Blend::Zero);
    screenQuad(0, 0, 4, 4, 0.5f, c.under);
    device->setRenderState(sys::RenderState::SrcBlend, c.src);
    device->setRenderState(sys::RenderState::DestBlend, c.dest);
    screenQuad(0, 0, 4, 4, 0.1f, c.over);
    Rgba got = pixel(1, 1);
    EXPECT_NEAR(got.r, c.expected.r, 1) << c.name;
    EXPECT_NEAR(got.g, c.expected.g, 1) << c.name;
    EXPECT_NEAR(got.b, c.expected.b, 1) << c.name;
  }
}

TEST_F(GlDeviceTest, BlendingOffWritesTheColourAsItIs) {
  openGame();
  screenQuad(0, 0, 4, 4, 0.5f, sys::argb(255, 200, 200, 200));
  device->setRenderState(sys::RenderState::AlphaBlendEnable, 0u);
  screenQuad(0, 0, 4, 4, 0.1f, sys::argb(100, 10, 20, 30));
  EXPECT_EQ(pixel(1, 1), (Rgba{10, 20, 30, 255}));
}

TEST_F(GlDeviceTest, DepthTestOnKeepsTheNearerAndOffDrawsOverEverything) {
  openGame();
  screenQuad(0, 0, 8, 8, 0.2f, sys::argb(255, 0, 255, 0));
  screenQuad(0, 0, 8, 8, 0.4f, sys::argb(255, 255, 0, 0));  // behind: hidden
  EXPECT_EQ(pixel(2, 2), (Rgba{0, 255, 0, 255}));
  screenQuad(0, 0, 8, 8, 0.2f, sys::argb(255, 0, 0, 255));  // same depth draws (less or equal)
  EXPECT_EQ(pixel(2, 2), (Rgba{0, 0, 255, 255}));
  device->setRenderState(sys::RenderState::ZEnable, 0u);
  screenQuad(0, 0, 8, 8, 0.9f, sys::argb(255, 255, 255, 0));
  EXPECT_EQ(pixel(2, 2), (Rgba{255, 255, 0, 255}));
  // It wrote no depth either: 0.2 is still there and keeps a quad at 0.3 out.
  device->setRenderState(sys::RenderState::ZEnable, 1u);
  screenQuad(0, 0, 8, 8, 0.3f, sys::argb(255, 255, 0, 255));
  EXPECT_EQ(pixel(2, 2), (Rgba{255, 255, 0, 255}));
}

}  // namespace
}  // namespace gltest
