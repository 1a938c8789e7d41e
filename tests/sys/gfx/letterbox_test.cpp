#include "sys/gfx/letterbox.h"

#include <gtest/gtest.h>

namespace {

TEST(Letterbox, KeepsTheBackBuffersAspectCentredWithBars) {
  struct Case {
    int w, h, ww, wh;
    sys::PixelRect expected;
  };
  const Case cases[] = {
      {1024, 768, 1024, 768, {0, 0, 1024, 768}},      // exact
      {1024, 768, 1920, 1080, {240, 0, 1440, 1080}},  // wide desktop: bars left and right
      {800, 600, 1280, 1024, {0, 32, 1280, 960}},     // 5:4: bars above and below
      {800, 600, 1366, 768, {171, 0, 1024, 768}},     // odd widths round down, stay inside
      {1024, 768, 0, 768, {0, 0, 0, 0}},              // no window yet
  };
  for (const Case& c : cases) {
    sys::PixelRect r = sys::letterbox(c.w, c.h, c.ww, c.wh);
    EXPECT_EQ(r.x, c.expected.x) << c.ww << "x" << c.wh;
    EXPECT_EQ(r.y, c.expected.y) << c.ww << "x" << c.wh;
    EXPECT_EQ(r.width, c.expected.width) << c.ww << "x" << c.wh;
    EXPECT_EQ(r.height, c.expected.height) << c.ww << "x" << c.wh;
  }
}

}  // namespace
