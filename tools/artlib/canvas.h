#pragma once

#include <functional>
#include <vector>

#include "artlib/colour.h"
#include "artlib/pixels.h"

namespace art {

// A painting surface: a colour and a coverage (how much of the pixel the artwork
// covers) per pixel. Coverage decides where a keyed bitmap gets its transparent red.
class Canvas {
 public:
  Canvas(int width, int height, Rgb background = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Rgb colour(int x, int y) const { return colour_[index(x, y)]; }
  float coverage(int x, int y) const { return coverage_[index(x, y)]; }
  void set(int x, int y, Rgb c, float coverage = 1.0f);

  // Paints c over the pixel with opacity a (0 to 1); outside pixels are ignored.
  void blend(int x, int y, Rgb c, float a);
  // Adds light: colour += c * a, coverage grows as if blended.
  void add(int x, int y, Rgb c, float a);
  // Multiplies the colour of covered pixels (shading, vignettes).
  void multiply(int x, int y, float k);

  // Copies another canvas over this one at (dx, dy), by its coverage.
  void composite(const Canvas& other, int dx, int dy);

  // Final pixels. With keyed, every pixel covered less than half becomes the red
  // key; without, coverage is ignored. Painted colours never turn into the key: an
  // exact (255, 0, 0) in the artwork is moved to (254, 0, 0).
  Pixels toPixels(bool keyed) const;

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<Rgb> colour_;
  std::vector<float> coverage_;
};

// Quantises a working colour to 8 bits per channel.
std::array<uint8_t, 3> toBytes(Rgb c);

}  // namespace art
