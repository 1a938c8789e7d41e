#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Colour {
  uint8_t r = 0, g = 0, b = 0;
};

// An RGB picture to draw plans into and write as PNG.
class Canvas {
 public:
  Canvas(int width, int height, Colour background);

  int width() const { return width_; }
  int height() const { return height_; }
  Colour at(int x, int y) const;

  void fill(int x, int y, int w, int h, Colour c);
  void frame(int x, int y, int w, int h, int thickness, Colour c);
  void disc(float cx, float cy, float radius, Colour c);
  void ring(float cx, float cy, float outer, float inner, Colour c);
  void diamond(float cx, float cy, float radius, Colour c);
  // A triangle pointing toward facing 1 up, 2 right, 3 down, 4 left (on the picture).
  void arrow(float cx, float cy, float radius, int facing, Colour c);
  // Text with its top-left corner at (x, y), each font pixel drawn as scale pixels.
  void text(int x, int y, const std::string& s, int scale, Colour c);
  static int textWidth(const std::string& s, int scale);

  bool writePng(const std::string& path) const;

 private:
  void put(int x, int y, Colour c);

  int width_, height_;
  std::vector<uint8_t> pixels_;
};
