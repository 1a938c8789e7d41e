#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "artlib/pixels.h"

namespace art {

// Windows bitmap files as the game's texture loader reads them: a file header and a
// 40-byte info header, bottom-up rows padded to four bytes, uncompressed, either
// 24-bit BGR or 8-bit with a 256-entry palette.
std::vector<uint8_t> encodeBmp24(const Pixels& picture);
std::vector<uint8_t> encodeBmp8(const IndexedPixels& picture);

struct DecodedBmp {
  int bitsPerPixel = 0;
  std::vector<std::array<uint8_t, 3>> palette;  // 8-bit files only
  std::vector<uint8_t> index;                   // 8-bit files only, rows top to bottom
  Pixels pixels;                                // rows top to bottom
};

// Reads an uncompressed 24-bit or 8-bit bitmap; nothing (and a reason) when the data
// is not one or is damaged.
std::optional<DecodedBmp> decodeBmp(std::span<const uint8_t> bytes, std::string* error = nullptr);

}  // namespace art
