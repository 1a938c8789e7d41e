#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "hud/screen_quads.h"
#include "models/placement.h"
#include "platform/render_device.h"
#include "sys/gfx/device.h"
#include "sys/gfx/graphics_system.h"
#include "sys/window/window_system.h"

namespace gltest {

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgba& c);

// An off-screen OpenGL device, cleared to opaque black and inside a scene. open() gives
// the device's own defaults; openGame() the game's render device with its fixed states.
class GlDeviceTest : public ::testing::Test {
 protected:
  void TearDown() override { game_.release(); }
  void open(int width, int height);
  void openGame(const Settings& chosen = {});

  // Reads the back buffer (once per call).
  sys::Image frame();
  static Rgba at(const sys::Image& image, int x, int y);
  Rgba pixel(int x, int y) { return at(frame(), x, y); }
  // Writes the back buffer to build/gl-pictures/NAME.png for looking at.
  void keep(const std::string& name);

  // Sets the texture of stage 0 for the draws that follow.
  void bind(const sys::Texture* texture) {
    texture_ = texture;
    device->setTexture(0, texture);
  }
  // A screen quad from (x0, y0) to (x1, y1) drawn by the game's own screen-quad helper,
  // with the texture last bound.
  void screenQuad(float x0, float y0, float x1, float y1, float z, uint32_t argb, float u0 = 0, float v0 = 0,
                  float u1 = 1, float v1 = 1);
  // A texture of w x h from a function of the texel.
  template <typename F>
  std::unique_ptr<sys::Texture> texture(int w, int h, F argbAt, std::optional<uint32_t> key = std::nullopt) {
    sys::Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t c = argbAt(x, y);
        uint8_t* p = &image.rgba[(static_cast<size_t>(y) * w + x) * 4];
        p[0] = static_cast<uint8_t>(c >> 16);
        p[1] = static_cast<uint8_t>(c >> 8);
        p[2] = static_cast<uint8_t>(c);
        p[3] = static_cast<uint8_t>(c >> 24);
      }
    return device->createTexture(image, key);
  }

  sys::Device* device = nullptr;

 private:
  const sys::Texture* texture_ = nullptr;
  std::unique_ptr<sys::GraphicsSystem> graphics_;
  std::unique_ptr<sys::Device> own_;
  std::unique_ptr<sys::WindowSystem> window_ = sys::createHeadlessWindowSystem();
  RenderDevice game_;
};

}  // namespace gltest
