#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace art {

// The transparent key of every bitmap of the game: texels of exactly this colour
// are never drawn.
inline constexpr std::array<uint8_t, 3> KeyColour = {255, 0, 0};

// An 8-bit RGB picture, rows top to bottom.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  Pixels() = default;
  Pixels(int w, int h) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3, 0) {}

  const uint8_t* at(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
  uint8_t* at(int x, int y) { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
  bool isKey(int x, int y) const {
    const uint8_t* p = at(x, y);
    return p[0] == KeyColour[0] && p[1] == KeyColour[1] && p[2] == KeyColour[2];
  }
  void set(int x, int y, std::array<uint8_t, 3> c) {
    uint8_t* p = at(x, y);
    p[0] = c[0];
    p[1] = c[1];
    p[2] = c[2];
  }
};

// A palettised picture: up to 256 colours, one index per pixel, rows top to bottom.
struct IndexedPixels {
  int width = 0;
  int height = 0;
  std::vector<std::array<uint8_t, 3>> palette;
  std::vector<uint8_t> index;

  const std::array<uint8_t, 3>& colourAt(int x, int y) const {
    return palette[index[static_cast<size_t>(y) * width + x]];
  }
};

}  // namespace art
