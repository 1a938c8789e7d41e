/*
 * Reads the framebuffer into a scratch buffer, then copies it row by row into the returned image,
 * so the flip needs no in-place swapping.
 */
#include "sys/gfx/gl/gl_readback.h"

#include <cstring>

#include "sys/gfx/gl/gl_api.h"

namespace sys {

Image readPixelsTopDown(int width, int height) {
  Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
  std::vector<uint8_t> rows(image.rgba.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  // OpenGL's rows run bottom to top.
  const size_t rowBytes = static_cast<size_t>(width) * 4;
  // With a height of 3, image row 0 takes row 2 of the scratch buffer.
  for (int y = 0; y < height; ++y)
    std::memcpy(&image.rgba[static_cast<size_t>(y) * rowBytes], &rows[static_cast<size_t>(height - 1 - y) * rowBytes],
                rowBytes);
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace sys
