/*
 * Checks that a screen quad excludes its right and bottom edges: spanning 8 to 24 across, it fills
 * pixels 8 to 23 and leaves 24 black.
 */
#include "gl_fixture.h"

namespace gltest {
namespace {

TEST_F(GlDeviceTest, ScreenQuadFillsItsPixels) {
  device->setRenderState(sys::RenderState::Lighting, 0u);
  screenQuad(8, 8, 24, 16, 0, sys::argb(255, 255, 128, 0));
  keep("first");
  EXPECT_EQ(pixel(8, 8), (Rgba{255, 128, 0, 255}));
  EXPECT_EQ(pixel(23, 15), (Rgba{255, 128, 0, 255}));
  EXPECT_EQ(pixel(24, 15), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixel(7, 8), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixel(8, 16), (Rgba{0, 0, 0, 255}));
}

}  // namespace
}  // namespace gltest
