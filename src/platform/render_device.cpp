// The render device: its creation and fixed states, the paced frame bracket, screenshots.
#include "platform/render_device.h"

#include <cstdio>
#include <utility>

#include "core/settings.h"
#include "sys/file/regular_file.h"
#include "sys/math/matrix.h"
#include "sys/window/window_system.h"

RenderDevice renderDevice;

namespace {

using sys::RenderState;
using sys::TextureStageState;

constexpr const char* ErrorCaption = "Error!!";
// The field of view, pi / 4 as a 32-bit float, and the depth range in render units.
constexpr float FieldOfView = 0.7853982f;
constexpr float NearPlane = 1.0f;
constexpr float FarPlane = 50.0f;

std::unique_ptr<sys::GraphicsSystem> graphicsFor(sys::WindowSystem& window, DeviceKind kind) {
  switch (kind) {
    case DeviceKind::Window: return sys::createWindowGraphics(window);
    case DeviceKind::Offscreen: return sys::createOffscreenGraphics();
    case DeviceKind::Null: return sys::createNullGraphics();
  }
  // Reached only by a value outside the enumeration; create then fails as it does for any missing
  // graphics system.
  return nullptr;
}

}  // namespace

bool RenderDevice::create(sys::WindowSystem& window, const Settings& chosen, DeviceKind kind, bool windowed) {
  bool ok = create(window, chosen, graphicsFor(window, kind), windowed);
  // Set after the inner create, which clears the pacer. Offscreen and null devices get none, so
  // their frames run without waiting.
  if (ok && kind == DeviceKind::Window) pacer_.emplace(60);
  return ok;
}

bool RenderDevice::create(sys::WindowSystem& window, const Settings& chosen,
                          std::unique_ptr<sys::GraphicsSystem> graphics, bool windowed) {
  window_ = &window;
  pacer_.reset();
  counts_ = {};
  undrawn_ = false;
  graphics_ = std::move(graphics);
  if (graphics_ == nullptr) return fail("Direct3DCreate8 False!!");
  filterSetting_ = chosen.filterSetting;
  shadingSetting_ = chosen.shadingSetting;
  if (!createDevice(chosen, windowed)) return fail("このビデオカードでは動作不可能です！！");
  return applyRenderStates();
}

void RenderDevice::buildPresentParams(const Settings& chosen, bool windowed, int refreshRate) {
  presentParams_ = sys::PresentParameters{};
  // Setting 1 means 800 x 600; every other value gives 1024 x 768.
  presentParams_.backBufferWidth = chosen.resolutionSetting == 1 ? 800 : 1024;
  presentParams_.backBufferHeight = chosen.resolutionSetting == 1 ? 600 : 768;
  presentParams_.windowed = windowed;
  presentParams_.enableAutoDepthStencil = true;
  presentParams_.fullScreenRefreshRateInHz = refreshRate;
}

// Hardware then the reference rasteriser, each with hardware, mixed and software
// vertex processing; first asking for a 60 Hz display, then for the display's own rate.
bool RenderDevice::createDevice(const Settings& chosen, bool windowed) {
  using sys::DeviceType;
  using sys::VertexProcessing;
  // Up to 12 attempts: two refresh rates, two device types and three kinds of vertex processing.
  // The order is the preference, since the first device that is created wins.
  for (int refreshRate : {60, 0}) {
    buildPresentParams(chosen, windowed, refreshRate);
    for (DeviceType type : {DeviceType::Hardware, DeviceType::Reference}) {
      for (VertexProcessing processing :
           {VertexProcessing::Hardware, VertexProcessing::Mixed, VertexProcessing::Software}) {
        device_ = graphics_->createDevice(type, processing, presentParams_);
        if (device_ != nullptr) return true;
      }
    }
  }
  return false;
}

bool RenderDevice::fail(const char* text) {
  if (window_ != nullptr) window_->messageBox(ErrorCaption, text);
  return false;
}

// Runs after create and again after every reset, because a Direct3D-style reset loses the render
// states. Anything that must survive a reset belongs here.
bool RenderDevice::applyRenderStates() {
  if (device_ == nullptr) return false;
  sys::Device& d = *device_;
  if (!d.setRenderState(RenderState::ZEnable, 1u)) return fail("ZBuffer-ON False!!");
  if (!d.setRenderState(RenderState::AlphaBlendEnable, 1u)) return fail("Alpha-ON False!!");
  if (!d.setRenderState(RenderState::AlphaTestEnable, 1u)) return fail("Alpha-Test False!!");
  // Fully transparent texels are never drawn, not even into the depth buffer.
  d.setRenderState(RenderState::AlphaRef, 0u);
  d.setRenderState(RenderState::AlphaFunc, sys::Compare::Greater);

  // Any other value leaves the device's own filter in place; the shading setting below works the
  // same way.
  if (filterSetting_ == 0 || filterSetting_ == 1) {
    auto filter = filterSetting_ == 0 ? sys::TextureFilter::Linear : sys::TextureFilter::Point;
    d.setTextureStageState(0, TextureStageState::MagFilter, filter);
    d.setTextureStageState(0, TextureStageState::MinFilter, filter);
  }
  if (shadingSetting_ == 0 || shadingSetting_ == 1)
    d.setRenderState(RenderState::ShadeMode, shadingSetting_ == 0 ? sys::Shade::Gouraud : sys::Shade::Flat);
  d.setRenderState(RenderState::CullMode, sys::Cull::None);

  d.setRenderState(RenderState::AlphaBlendEnable, 1u);
  d.setRenderState(RenderState::SrcBlend, sys::Blend::SrcAlpha);
  d.setRenderState(RenderState::DestBlend, sys::Blend::InvSrcAlpha);

  // Texture and vertex colour are multiplied, alpha included: a texel alpha of 0.5 with a vertex
  // alpha of 0.5 gives 0.25. This is how a draw fades or tints through its colour.
  d.setTextureStageState(0, TextureStageState::AlphaOp, sys::TextureOp::Modulate);
  d.setTextureStageState(0, TextureStageState::AlphaArg1, sys::TextureArg::Texture);
  d.setTextureStageState(0, TextureStageState::AlphaArg2, sys::TextureArg::Diffuse);
  d.setTextureStageState(0, TextureStageState::ColorOp, sys::TextureOp::Modulate);
  d.setTextureStageState(0, TextureStageState::ColorArg1, sys::TextureArg::Texture);
  d.setTextureStageState(0, TextureStageState::ColorArg2, sys::TextureArg::Diffuse);

  // No lights are ever set: whatever is lit is lit by this ambient light alone.
  if (!d.setRenderState(RenderState::Ambient, sys::argb(255, 255, 255, 255))) return fail("Ambient-ON False!!");
  // With lighting off, vertex colours are used directly; the ambient value matters only to draws
  // that turn lighting on.
  d.setRenderState(RenderState::Lighting, 0u);

  // The aspect of what the player sees: the back buffer, shown with its aspect kept
  // whatever the window's shape.
  const int width = d.backBufferWidth(), height = d.backBufferHeight();
  // Both resolutions give 4:3, about 1.333. The fallback avoids dividing by a zero height.
  const float aspect = height != 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
  sys::Matrix projection = sys::perspectiveFovLH(FieldOfView, aspect, NearPlane, FarPlane);
  if (!d.setTransform(sys::TransformKind::Projection, projection)) return fail("ProjectionSet False!!");
  return true;
}

bool RenderDevice::deviceReady() {
  switch (device_->testCooperativeLevel()) {
    case sys::CooperativeLevel::DeviceLost: return false;
    case sys::CooperativeLevel::DeviceNotReset:
      device_->reset();
      applyRenderStates();
      // Back from away: the frames start afresh, the first of them drawn.
      if (pacer_) pacer_->restart();
      return false;
    case sys::CooperativeLevel::Ok: break;
  }
  return true;
}

bool RenderDevice::beginFrame() {
  undrawn_ = false;
  if (timing_) timing_->begun();
  if (device_ == nullptr || !deviceReady()) return false;
  if (pacer_ && !pacer_->drawNext()) {
    // Late: this step keeps the game's time by running without its picture.
    undrawn_ = true;
    ++counts_.undrawn;
    return false;
  }
  device_->clear(sys::argb(255, 0, 0, 0), 1.0f);
  device_->beginScene();
  return true;
}

bool RenderDevice::endFrame() {
  if (timing_) timing_->submitted();
  bool presented = device_ != nullptr && !undrawn_ && deviceReady();
  undrawn_ = false;
  if (presented) {
    if (timing_) {
      device_->finish();
      timing_->rasterised();
    }
    device_->endScene();
    if (!pendingShot_.empty()) takePendingScreenshot();
    device_->present();
    ++counts_.presented;
    if (timing_) timing_->presented();
  }
  // Paced whether or not the frame was shown: the game keeps its 60 steps a second
  // while the window is away too.
  if (pacer_) pacer_->wait();
  if (timing_) timing_->stepEnded();
  return presented;
}

void RenderDevice::release() {
  // The device goes before the graphics system that created it.
  device_.reset();
  graphics_.reset();
  pacer_.reset();
}

bool RenderDevice::screenshot(const std::string& path) {
  if (device_ == nullptr) return false;
  std::optional<sys::Image> image = device_->readBackBuffer();
  return image && sys::writePng(path, *image);
}

void RenderDevice::takePendingScreenshot() {
  if (pendingShot_.empty()) return;
  const std::string path = std::exchange(pendingShot_, {});
  if (!screenshot(path)) std::fprintf(stderr, "Morvane2: could not write the screenshot '%s'\n", path.c_str());
}

std::string RenderDevice::screenshotInto(const std::string& folder) {
  for (int n = 1; n < 10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot%04d.png", n);
    const std::string path = folder + name;
    if (sys::pathTaken(path)) continue;  // whatever stands there, never opened
    screenshotAtPresent(path);
    return path;
  }
  return {};
}
