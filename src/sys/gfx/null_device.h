#pragma once

#include <memory>

#include "sys/gfx/device.h"

namespace sys {

// A device that draws nothing: headless runs without --gl.
std::unique_ptr<Device> createNullDevice(int width, int height);

}  // namespace sys
