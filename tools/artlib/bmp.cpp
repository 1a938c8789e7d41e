/*
 * Turns pictures into uncompressed Windows bitmap bytes and back, entirely in memory. Both
 * encoders start from the same header builder, then append the palette if there is one and the
 * padded rows, last row first. The decoder checks signature, format, dimensions and data extent
 * before it reads palette or pixels, and accepts either row order. Its result has rows from top to
 * bottom and colours in red, green, blue order, the reverse of the byte order in the file.
 */
#include "artlib/bmp.h"

#include "artlib/little_endian.h"

namespace art {

namespace {

constexpr uint32_t FileHeaderSize = 14;
constexpr uint32_t InfoHeaderSize = 40;
constexpr int32_t PixelsPerMetre = 2835;  // 72 dots per inch

// Rounds up to a multiple of four: 3 pixels at 24 bits take 9 bytes and become 12, while 32 pixels
// take 96 and stay so.
uint32_t rowBytes(int width, int bits) { return (static_cast<uint32_t>(width) * bits / 8 + 3) & ~3u; }

// Returns only the headers, but reserves room for the whole file because the callers append
// palette and rows to the same vector. A 32 by 32 picture at 24 bits has its pixels at offset 54
// and a file size of 54 + 3072 = 3126.
std::vector<uint8_t> headers(int width, int height, int bits, uint32_t paletteEntries) {
  uint32_t imageSize = rowBytes(width, bits) * static_cast<uint32_t>(height);
  uint32_t offset = FileHeaderSize + InfoHeaderSize + paletteEntries * 4;
  std::vector<uint8_t> out;
  out.reserve(offset + imageSize);
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + imageSize);
  put32(out, 0);  // reserved
  put32(out, offset);
  put32(out, InfoHeaderSize);
  put32(out, static_cast<uint32_t>(width));
  put32(out, static_cast<uint32_t>(height));  // positive: rows bottom-up
  put16(out, 1);                              // planes
  put16(out, static_cast<uint32_t>(bits));
  put32(out, 0);  // BI_RGB, uncompressed
  put32(out, imageSize);
  put32(out, PixelsPerMetre);
  put32(out, PixelsPerMetre);
  put32(out, paletteEntries);
  put32(out, 0);  // all colours important
  return out;
}

// Lets each check in the decoder report and leave in one statement; error may be null.
std::optional<DecodedBmp> fail(std::string* error, const char* why) {
  if (error) *error = why;
  return std::nullopt;
}

}  // namespace

std::vector<uint8_t> encodeBmp24(const Pixels& picture) {
  std::vector<uint8_t> out = headers(picture.width, picture.height, 24, 0);
  uint32_t padding = rowBytes(picture.width, 24) - static_cast<uint32_t>(picture.width) * 3;
  // The height in the header is positive, so the bottom row has to come first.
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const uint8_t* p = picture.at(x, y);
      out.push_back(p[2]);
      out.push_back(p[1]);
      out.push_back(p[0]);
    }
    out.insert(out.end(), padding, 0);
  }
  return out;
}

std::vector<uint8_t> encodeBmp8(const IndexedPixels& picture) {
  std::vector<uint8_t> out = headers(picture.width, picture.height, 8, 256);
  for (size_t i = 0; i < 256; ++i) {
    // The header promises 256 entries, so a shorter palette is filled up with black; otherwise the
    // pixel data would not start at the stated offset.
    std::array<uint8_t, 3> c = i < picture.palette.size() ? picture.palette[i] : std::array<uint8_t, 3>{0, 0, 0};
    out.push_back(c[2]);
    out.push_back(c[1]);
    out.push_back(c[0]);
    out.push_back(0);
  }
  uint32_t padding = rowBytes(picture.width, 8) - static_cast<uint32_t>(picture.width);
  for (int y = picture.height - 1; y >= 0; --y) {
    const uint8_t* row = &picture.index[static_cast<size_t>(y) * picture.width];
    out.insert(out.end(), row, row + picture.width);
    out.insert(out.end(), padding, 0);
  }
  return out;
}

std::optional<DecodedBmp> decodeBmp(std::span<const uint8_t> b, std::string* error) {
  // These 54 bytes cover the fixed header fields read below, the last of which ends at byte 50.
  if (b.size() < FileHeaderSize + InfoHeaderSize) return fail(error, "too short for a bitmap");
  if (b[0] != 'B' || b[1] != 'M') return fail(error, "no BM signature");
  uint32_t offset = get32(b, 10);
  uint32_t infoSize = get32(b, 14);
  if (infoSize < InfoHeaderSize) return fail(error, "unsupported info header");
  auto width = static_cast<int32_t>(get32(b, 18));
  auto height = static_cast<int32_t>(get32(b, 22));
  uint32_t planes = get16(b, 26), bits = get16(b, 28), compression = get32(b, 30);
  if (planes != 1) return fail(error, "planes must be 1");
  if (compression != 0) return fail(error, "compressed bitmaps are not supported");
  if (bits != 8 && bits != 24) return fail(error, "only 8-bit and 24-bit bitmaps are supported");
  bool bottomUp = height > 0;
  if (height < 0) height = -height;
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) return fail(error, "bad dimensions");

  DecodedBmp out;
  out.bitsPerPixel = static_cast<int>(bits);
  if (bits == 8) {
    uint32_t entries = get32(b, 46);
    // A colour count of zero stands for the full 256 of an 8-bit bitmap.
    if (entries == 0) entries = 256;
    if (entries > 256) return fail(error, "palette too large");
    size_t paletteAt = FileHeaderSize + infoSize;
    // The palette must end inside the file and also before the pixel data begins.
    if (paletteAt + entries * 4 > b.size() || paletteAt + entries * 4 > offset) return fail(error, "palette cut off");
    for (uint32_t i = 0; i < entries; ++i) {
      size_t at = paletteAt + i * 4;
      out.palette.push_back({b[at + 2], b[at + 1], b[at]});
    }
  }
  uint32_t stride = rowBytes(width, static_cast<int>(bits));
  // The offset is compared first so that the subtraction cannot wrap, and the product is taken in
  // 64 bits. Padding counts for the last row too.
  if (offset > b.size() || static_cast<uint64_t>(stride) * height > b.size() - offset)
    return fail(error, "pixel data cut off");

  out.pixels = Pixels(width, height);
  if (bits == 8) out.index.resize(static_cast<size_t>(width) * height);
  for (int row = 0; row < height; ++row) {
    // With height 4, stored row 0 lands on y = 3 in a bottom-up file and on y = 0 in a top-down
    // one.
    int y = bottomUp ? height - 1 - row : row;
    size_t at = offset + static_cast<size_t>(row) * stride;
    for (int x = 0; x < width; ++x) {
      if (bits == 24) {
        out.pixels.set(x, y, {b[at + x * 3 + 2], b[at + x * 3 + 1], b[at + x * 3]});
      } else {
        uint8_t i = b[at + x];
        // A palette may have fewer than 256 entries, so an index has to be checked before it is
        // looked up.
        if (i >= out.palette.size()) return fail(error, "pixel outside the palette");
        out.index[static_cast<size_t>(y) * width + x] = i;
        out.pixels.set(x, y, out.palette[i]);
      }
    }
  }
  return out;
}

}  // namespace art
