/*
 * Opens the off-screen device that the tests draw on and reads its pixels back. Both ways of
 * opening drop the old device and the remembered texture first, then leave the device pointer on
 * the new one, owned by own_ or game_, with a scene begun. Quads are drawn with the texture last
 * bound, and frame() fetches the picture that keep() writes out as a PNG.
 */
#include "gl_fixture.h"

#include <filesystem>
#include <ostream>

namespace gltest {

std::ostream& operator<<(std::ostream& out, const Rgba& c) {
  return out << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

void GlDeviceTest::open(int width, int height) {
  // One OpenGL device at a time: the old one goes first.
  device = nullptr;
  texture_ = nullptr;
  own_.reset();
  game_.release();
  if (graphics_ == nullptr) graphics_ = sys::createOffscreenGraphics();
  ASSERT_NE(graphics_, nullptr) << "no off-screen OpenGL here (EGL with Mesa is needed)";
  sys::PresentParameters params;
  params.backBufferWidth = width;
  params.backBufferHeight = height;
  own_ = graphics_->createDevice(sys::DeviceType::Hardware, sys::VertexProcessing::Hardware, params);
  ASSERT_NE(own_, nullptr);
  device = own_.get();
  device->clear(sys::argb(255, 0, 0, 0), 1.0f);
  ASSERT_TRUE(device->beginScene());
}

void GlDeviceTest::openGame(const Settings& chosen) {
  device = nullptr;
  texture_ = nullptr;
  own_.reset();
  game_.release();
  ASSERT_TRUE(game_.create(*window_, chosen, DeviceKind::Offscreen));
  device = game_.device();
  ASSERT_TRUE(game_.beginFrame());
}

sys::Image GlDeviceTest::frame() {
  std::optional<sys::Image> image = device->readBackBuffer();
  EXPECT_TRUE(image.has_value());
  return image.value_or(sys::Image{});
}

Rgba GlDeviceTest::at(const sys::Image& image, int x, int y) {
  // Outside the image every channel is -1, which no colour read from bytes can equal, so a wrong
  // coordinate fails a comparison for equality instead of reading past the buffer.
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {-1, -1, -1, -1};
  const uint8_t* p = &image.rgba[(static_cast<size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void GlDeviceTest::keep(const std::string& name) {
  std::filesystem::path dir = std::filesystem::path(MORVANE2_BINARY_DIR) / "gl-pictures";
  std::filesystem::create_directories(dir);
  EXPECT_TRUE(sys::writePng((dir / (name + ".png")).string(), frame()));
}

void GlDeviceTest::screenQuad(float x0, float y0, float x1, float y1, float z, uint32_t argb, float u0, float v0,
                              float u1, float v1) {
  drawScreenQuad(*device, x0, y0, x1, y1, z, argb, texture_, {u0, v0, u1, v1});
}

}  // namespace gltest
