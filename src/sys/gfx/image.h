#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace sys {

// A decoded picture: rows top to bottom, 8-bit RGBA.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

// Decodes a BMP, PNG, TGA or JPEG held in memory; nothing on failure.
std::optional<Image> decodeImage(std::span<const uint8_t> bytes);
// Reads and decodes a picture file; nothing when it is missing or unreadable.
std::optional<Image> loadImageFile(const std::string& path);
// Writes a PNG; false when it could not be written.
bool writePng(const std::string& path, const Image& image);

// Turns every pixel whose colour is exactly `argb` (alpha included) into transparent
// black; every other pixel stays as it is.
void applyColorKey(Image& image, uint32_t argb);

}  // namespace sys
