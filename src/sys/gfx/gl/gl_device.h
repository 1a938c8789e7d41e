#pragma once

#include <memory>
#include <string>

#include "sys/gfx/device.h"
#include "sys/gfx/graphics_system.h"

namespace sys {

class GlContext;

// The OpenGL 3.3 device: draws into an off-screen back buffer of the chosen size
// and, on a window, presents it scaled to the window with its aspect kept. Nothing
// (and `error` set) when the context cannot run the device's shader or buffers.
// `vsync` waits for the display's retrace at each present.
std::unique_ptr<Device> createGlDevice(std::unique_ptr<GlContext> context, const PresentParameters& params,
                                       bool vsync, std::string& error);

}  // namespace sys
