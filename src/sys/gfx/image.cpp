/*
 * Turns encoded pictures into 8-bit RGBA pixels and writes such pixels back as PNG, with stb doing
 * the format work. Decoded pictures have four bytes per pixel, whatever their source held.
 */
#include "sys/gfx/image.h"

#include <climits>
#include <cstdio>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include "sys/file/regular_file.h"

namespace sys {

std::optional<Image> decodeImage(std::span<const uint8_t> bytes) {
  // stb takes the length as an int, so longer input is refused here instead of being cut by the
  // cast below.
  if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (pixels == nullptr) return std::nullopt;
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * height * 4);
  stbi_image_free(pixels);
  return image;
}

std::optional<Image> loadImageFile(const std::string& path) {
  FileBytes file = readRegularFile(path);
  if (file.problem != FileProblem::None) return std::nullopt;
  return decodeImage(file.bytes);
}

bool writePng(const std::string& path, const Image& image) {
  // stb trusts the sizes it is given, so a buffer shorter than width * height * 4 would be read
  // past its end.
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4)
    return false;
  return stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) != 0;
}

void applyColorKey(Image& image, uint32_t argb) {
  // For example 0xFFFF00FF splits into a=255, r=255, g=0, b=255 and matches the bytes FF 00 FF FF
  // in the buffer.
  const uint8_t a = static_cast<uint8_t>(argb >> 24), r = static_cast<uint8_t>(argb >> 16),
                g = static_cast<uint8_t>(argb >> 8), b = static_cast<uint8_t>(argb);
  for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
    uint8_t* p = &image.rgba[i];
    if (p[0] == r && p[1] == g && p[2] == b && p[3] == a) p[0] = p[1] = p[2] = p[3] = 0;
  }
}

}  // namespace sys
