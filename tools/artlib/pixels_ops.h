#pragma once

#include "artlib/pixels.h"

namespace art {

// Each pixel repeated factor x factor times.
Pixels magnify(const Pixels& in, int factor);
// Resampled to another size by bilinear filtering; the red key is filtered like the
// game filters it, as transparent black, and stays marked where most of a sample
// is keyed.
Pixels resample(const Pixels& in, int width, int height);
// Copies src into dst with its top left at (x, y), clipped; keyed pixels of src
// are skipped when skipKey is set.
void blit(Pixels& dst, const Pixels& src, int x, int y, bool skipKey = false);
// A checkerboard of two greys in squares of the given size, where in is keyed.
void checkerKey(Pixels& picture, int square);

}  // namespace art
