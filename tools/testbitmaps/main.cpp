// Writes a labelled test pattern for every bitmap of the game: NNN.bmp of the size and
// bit depth the game expects, showing its number, its outline, a grid, a patch of the
// transparent key colour (pure red) and, beside it, a near-red one that must stay.
//   testbitmaps OUTDIR
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bitmap_table.h"

namespace {

struct Rgb {
  uint8_t r, g, b;
};

// 3 x 5 digits, one row of bits per line, high bit on the left.
constexpr uint8_t Digits[10][5] = {{7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7},
                                   {5, 5, 7, 1, 1}, {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1},
                                   {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};

// The eight colours an 8-bit pattern uses; a 24-bit one draws with the same.
const Rgb Palette[] = {{24, 24, 32}, {70, 70, 90}, {230, 230, 230}, {255, 0, 0},
                       {254, 0, 0}, {40, 150, 220}, {240, 200, 60}, {90, 200, 90}};
enum Ink : uint8_t { Back, Grid, Label, Key, NearKey, Edge, Accent, Corner };

std::vector<uint8_t> pattern(const BitmapInfo& info) {
  const int w = info.width, h = info.height;
  std::vector<uint8_t> ink(static_cast<size_t>(w) * h, Back);
  auto put = [&](int x, int y, Ink i) {
    if (x >= 0 && y >= 0 && x < w && y < h) ink[static_cast<size_t>(y) * w + x] = i;
  };
  const int cell = w >= 128 && h >= 128 ? 32 : 8;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (x % cell == 0 || y % cell == 0) put(x, y, Grid);
      if (x == 0 || y == 0 || x == w - 1 || y == h - 1) put(x, y, Edge);
    }
  put(1, 1, Corner);  // the top-left corner, to see the picture's orientation
  put(2, 1, Corner);
  put(1, 2, Corner);
  // The number, as large as fits in half the height.
  const std::string text = std::to_string(info.number);
  int scale = std::max(1, std::min(h / 2 / 5, (w - 4) / (static_cast<int>(text.size()) * 4)));
  int x0 = (w - static_cast<int>(text.size()) * 4 * scale + scale) / 2, y0 = (h - 5 * scale) / 2;
  for (size_t d = 0; d < text.size(); ++d)
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if ((Digits[text[d] - '0'][row] >> (2 - col)) & 1)
          for (int sy = 0; sy < scale; ++sy)
            for (int sx = 0; sx < scale; ++sx)
              put(x0 + (static_cast<int>(d) * 4 + col) * scale + sx, y0 + row * scale + sy, Label);
  // Bottom-right: key colour, then near-red to its left.
  const int patch = std::max(2, std::min(w, h) / 6);
  for (int y = h - 1 - patch; y < h - 1; ++y)
    for (int x = 0; x < patch; ++x) {
      put(w - 1 - patch + x, y, Key);
      put(w - 1 - 2 * patch + x, y, NearKey);
    }
  for (int x = 1; x < w - 1; ++x) put(x, h / 2 + 5 * scale / 2 + 2, Accent);
  return ink;
}

void le16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void le32(std::vector<uint8_t>& out, uint32_t v) {
  le16(out, v & 0xFFFF);
  le16(out, v >> 16);
}

// A bottom-up BMP with a BITMAPINFOHEADER: 24 bits a pixel, or 8 with a palette.
std::vector<uint8_t> bmp(const BitmapInfo& info, const std::vector<uint8_t>& ink) {
  const int w = info.width, h = info.height, bpp = info.bitsPerPixel;
  const uint32_t rowBytes = (static_cast<uint32_t>(w) * bpp / 8 + 3) & ~3u;
  const uint32_t paletteBytes = bpp == 8 ? 256 * 4 : 0;
  const uint32_t offset = 14 + 40 + paletteBytes, size = offset + rowBytes * h;
  std::vector<uint8_t> out;
  out.push_back('B');
  out.push_back('M');
  le32(out, size);
  le32(out, 0);
  le32(out, offset);
  le32(out, 40);
  le32(out, w);
  le32(out, h);
  le16(out, 1);
  le16(out, bpp);
  le32(out, 0);  // no compression
  le32(out, rowBytes * h);
  le32(out, 2835);
  le32(out, 2835);
  le32(out, bpp == 8 ? 256 : 0);
  le32(out, 0);
  if (bpp == 8)
    for (int i = 0; i < 256; ++i) {
      Rgb c = i < 8 ? Palette[i] : Rgb{0, 0, 0};
      out.insert(out.end(), {c.b, c.g, c.r, 0});
    }
  for (int y = h - 1; y >= 0; --y) {
    size_t start = out.size();
    for (int x = 0; x < w; ++x) {
      uint8_t i = ink[static_cast<size_t>(y) * w + x];
      if (bpp == 8) {
        out.push_back(i);
      } else {
        out.insert(out.end(), {Palette[i].b, Palette[i].g, Palette[i].r});
      }
    }
    while (out.size() - start < rowBytes) out.push_back(0);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: testbitmaps OUTDIR\n");
    return 2;
  }
  std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const BitmapInfo& info : BitmapTable) {
    std::vector<uint8_t> file = bmp(info, pattern(info));
    std::filesystem::path path = dir / (std::to_string(info.number) + ".bmp");
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr || std::fwrite(file.data(), 1, file.size(), f) != file.size() || std::fclose(f) != 0) {
      std::fprintf(stderr, "testbitmaps: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
