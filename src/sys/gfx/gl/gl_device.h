#pragma once

#include <memory>
#include <string>

#include "sys/gfx/device.h"
#include "sys/gfx/graphics_system.h"

namespace sys {

class GlContext;

// The OpenGL 3.3 device: draws straight into a window of the back buffer's size, and
// otherwise into an off-screen back buffer of the chosen size that each present shows
// scaled to the window with its aspect kept (off screen, only that buffer). Nothing
// (and `error` set) when the context cannot run the device's shader or buffers.
// `vsync` waits for the display's retrace at each present.
std::unique_ptr<Device> createGlDevice(std::unique_ptr<GlContext> context, const PresentParameters& params, bool vsync,
                                       std::string& error);

}  // namespace sys
