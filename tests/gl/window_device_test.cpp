// The game's render device on a real SDL window: shown at creation, lost while the
// window is hidden, reset once it is back, with the settings' states in force again.
#include <SDL.h>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "hud/screen_quads.h"
#include "platform/render_device.h"
#include "sys/gfx/recording_device.h"
#include "sys/window/sdl_window_system.h"
#include "sys/window/window_system.h"

namespace {

TEST(WindowDevice, HidingLosesTheDeviceAndShowingResetsItWithTheSettingsStates) {
  // Video stays up to the end of the run (the window system alone would quit it and
  // unload the GL driver, whose leftovers the leak checker could then not attribute).
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
  std::unique_ptr<sys::WindowSystem> windows = sys::createSdlWindowSystem();
  ASSERT_NE(windows, nullptr);
  ASSERT_TRUE(windows->createWindow("Morvane2"));
  SDL_Window* window = sys::sdlWindowOf(*windows);
  RenderDevice render;
  ASSERT_TRUE(render.create(*windows, Settings{0, 1, 1}, DeviceKind::Window, true));
  EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_HIDDEN) << "shown once the device exists";
  sys::Device& device = *render.device();
  EXPECT_EQ(device.backBufferWidth(), 800);

  // A two-texel texture, black and white, stretched over 8 pixels: linear filtering
  // (the settings' choice) ramps between them, point sampling (a fresh device's) does not.
  sys::Image image{2, 1, {0, 0, 0, 255, 255, 255, 255, 255}};
  auto texture = device.createTexture(image, std::nullopt);
  auto drawEdge = [&] {
    drawScreenQuad(device, 0, 0, 8, 1, 0.5f, 0xFFFFFFFF, texture.get());
    render.endFrame();
    std::optional<sys::Image> shot = device.readBackBuffer();
    EXPECT_TRUE(shot.has_value());
    return shot ? shot->rgba[3 * 4] : -1;  // red of pixel 3: 96 on the ramp, 0 when point sampled
  };
  ASSERT_TRUE(render.beginFrame());
  EXPECT_NEAR(drawEdge(), 96, 4);

  SDL_HideWindow(window);
  EXPECT_FALSE(render.beginFrame()) << "lost while hidden";
  EXPECT_FALSE(render.endFrame());
  device.setTextureStageState(0, sys::TextureStageState::MagFilter, sys::TextureFilter::Point);  // a frame's change

  SDL_ShowWindow(window);
  EXPECT_FALSE(render.beginFrame()) << "back: reset, and this frame skipped";
  ASSERT_TRUE(render.beginFrame());
  EXPECT_NEAR(drawEdge(), 96, 4) << "the settings' linear filtering again after the reset";
  texture.reset();
  render.release();
}

}  // namespace
