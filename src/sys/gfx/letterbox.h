#pragma once

namespace sys {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Where a back buffer of `width` x `height` shows inside a window of `windowWidth` x
// `windowHeight`: as large as fits with its aspect kept, centred, with black bars on
// the two sides or above and below. Empty when either size is empty.
PixelRect letterbox(int width, int height, int windowWidth, int windowHeight);

}  // namespace sys
