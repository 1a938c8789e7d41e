// A window of the back buffer's size is drawn into straight, with no copy at the
// present; the picture it gets is the one the off-screen back buffer gets, pixel for pixel.
#include <SDL.h>

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "hud/screen_quads.h"
#include "models/placement.h"
#include "platform/render_device.h"
#include "sys/gfx/device.h"
#include "sys/window/sdl_window_system.h"
#include "sys/window/window_system.h"

namespace {

// Walls that cross and stand on one plane (where depth ties decide), a blended and
// colour-keyed sprite over them, and a screen quad on top.
sys::Image drawScene(RenderDevice& render) {
  sys::Device& d = *render.device();
  sys::Image checker{16, 16, std::vector<uint8_t>(16 * 16 * 4)};
  for (int i = 0; i < 16 * 16; ++i) {
    const bool red = ((i % 16) / 4 + (i / 16) / 4) % 2 == 0;
    uint8_t* p = &checker.rgba[static_cast<size_t>(i) * 4];
    p[0] = 255, p[1] = red ? 0 : 200, p[2] = red ? 0 : 90, p[3] = 255;
  }
  auto texture = d.createTexture(checker, sys::argb(255, 255, 0, 0));
  d.setTransform(sys::TransformKind::View, sys::Matrix::identity());
  d.setTransform(sys::TransformKind::World, sys::Matrix::identity());
  d.setVertexFormat(sys::QuadVertexFormat);
  auto wall = [&](float x0, float z0, float x1, float z1, uint32_t colour) {
    QuadVertex q[4];
    makeVertex(q[0], x0, 1.5f, z0, colour, 0, 0);
    makeVertex(q[1], x1, 1.5f, z1, colour, 3, 0);
    makeVertex(q[2], x1, -1.5f, z1, colour, 3, 2);
    makeVertex(q[3], x0, -1.5f, z0, colour, 0, 2);
    d.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, q, sizeof(QuadVertex));
  };
  d.setTexture(0, nullptr);
  wall(-3, 4, 3, 9, 0xFF806040);
  wall(-3, 9, 3, 4, 0xFF405080);
  wall(-2, 6, 2, 6, 0xFF30A030);
  wall(-2, 6, 2, 6, 0xFFA03030);  // the same plane again
  d.setTexture(0, texture.get());
  wall(-1.2f, 5, 1.4f, 7.5f, 0xC0FFFFFF);
  drawScreenQuad(d, 40, 30, 300, 90, 0.0f, 0x80FFFFFF, texture.get());
  std::optional<sys::Image> picture = d.readBackBuffer();  // before the present, as screenshots are
  render.endFrame();
  d.setTexture(0, nullptr);
  return picture.value_or(sys::Image{});
}

TEST(WindowPicture, AWindowOfTheBackBuffersSizeGetsTheBackBuffersPicture) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  const Settings chosen{0, 1, 0};
  sys::Image offscreen;
  {
    std::unique_ptr<sys::WindowSystem> none = sys::createHeadlessWindowSystem();
    RenderDevice render;
    ASSERT_TRUE(render.create(*none, chosen, DeviceKind::Offscreen));
    ASSERT_TRUE(render.beginFrame());
    offscreen = drawScene(render);
    render.release();
  }
  std::unique_ptr<sys::WindowSystem> windows = sys::createSdlWindowSystem();
  ASSERT_NE(windows, nullptr);
  ASSERT_TRUE(windows->createWindow("Morvane2"));
  RenderDevice render;
  ASSERT_TRUE(render.create(*windows, chosen, DeviceKind::Window, true));
  int width = 0, height = 0;
  windows->clientSize(width, height);
  ASSERT_EQ(width, 800);
  ASSERT_EQ(height, 600);
  // The first frame shows the window at its new size; from the second on it is drawn into.
  for (int frame = 0; frame < 3; ++frame) {
    // A paced frame may go undrawn when the one before ran late.
    int tries = 0;
    while (!render.beginFrame() && ++tries < 10) render.endFrame();
    ASSERT_LT(tries, 10);
    const sys::Image window = drawScene(render);
    ASSERT_EQ(window.width, offscreen.width);
    ASSERT_EQ(window.height, offscreen.height);
    int differing = 0;
    for (size_t i = 0; i < window.rgba.size(); ++i) differing += window.rgba[i] != offscreen.rgba[i];
    EXPECT_EQ(differing, 0) << "frame " << frame;
  }
  render.release();
}

}  // namespace
