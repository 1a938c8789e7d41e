#pragma once

#include "artlib/pixels.h"

namespace art {

// Reduces a picture to at most 256 colours for an 8-bit bitmap. Pixels of the red
// key keep an exact key entry of their own; no other pixel is ever given it, and no
// other palette entry equals it. A picture of 256 colours or fewer comes out exact.
// With dither, the rounding error of smooth gradients is spread to the neighbours
// (never into or out of keyed pixels).
IndexedPixels quantize(const Pixels& picture, bool dither);

}  // namespace art
