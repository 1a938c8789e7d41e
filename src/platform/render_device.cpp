#include "platform/render_device.h"

#include <cstdio>

#include "app/settings.h"
#include "sys/gfx/null_device.h"
#include "sys/window/window_system.h"

RenderDevice renderDevice;

bool RenderDevice::create(sys::WindowSystem& window, const Settings& chosen, DeviceKind kind) {
  window_ = &window;
  int width = chosen.resolutionSetting == 1 ? 800 : 1024;
  int height = chosen.resolutionSetting == 1 ? 600 : 768;
  (void)kind;  // the OpenGL device joins here
  device_ = sys::createNullDevice(width, height);
  return applyRenderStates();
}

bool RenderDevice::applyRenderStates() { return device_ != nullptr; }

bool RenderDevice::beginFrame() {
  if (device_ == nullptr) return false;
  device_->clear(sys::argb(255, 0, 0, 0), 1.0f);
  return device_->beginScene();
}

bool RenderDevice::endFrame() {
  if (device_ == nullptr) return false;
  device_->endScene();
  return device_->present();
}

void RenderDevice::release() { device_.reset(); }

bool RenderDevice::screenshot(const std::string& path) {
  if (device_ == nullptr) return false;
  std::optional<sys::Image> image = device_->readBackBuffer();
  return image && sys::writePng(path, *image);
}

bool RenderDevice::screenshot() {
  for (int n = 1; n < 10000; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "screenshot%04d.png", n);
    if (std::FILE* existing = std::fopen(name, "rb")) {
      std::fclose(existing);
      continue;
    }
    return screenshot(name);
  }
  return false;
}
