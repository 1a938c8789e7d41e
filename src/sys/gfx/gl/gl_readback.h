#pragma once

#include "sys/gfx/image.h"

namespace sys {

// The bound read framebuffer's pixels from (0, 0) to (width, height), rows top to
// bottom, alpha opaque.
Image readPixelsTopDown(int width, int height);

}  // namespace sys
