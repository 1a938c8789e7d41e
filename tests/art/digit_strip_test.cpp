// The digit strip: each glyph in its own 32 x 64 cell, in order, and GAME OVER
// across the last four cells.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "art_files.h"
#include "artlib/font.h"

namespace {

constexpr int Cell = 32;

// A glyph as a coarse shape: its ink resampled into a fixed grid, so glyphs of
// different sizes and widths compare.
using Shape = std::vector<float>;
constexpr int GridW = 12, GridH = 20;

template <typename Ink>
Shape shapeOf(int width, int height, Ink ink) {
  int x0 = width, y0 = height, x1 = -1, y1 = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (ink(x, y) > 0.5f) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  Shape s(GridW * GridH, 0.0f);
  if (x1 < 0) return s;
  for (int gy = 0; gy < GridH; ++gy)
    for (int gx = 0; gx < GridW; ++gx) {
      int x = x0 + (gx * 2 + 1) * (x1 - x0 + 1) / (2 * GridW), y = y0 + (gy * 2 + 1) * (y1 - y0 + 1) / (2 * GridH);
      s[gy * GridW + gx] = ink(x, y) > 0.5f ? 1.0f : 0.0f;
    }
  return s;
}

float overlap(const Shape& a, const Shape& b) {
  float both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) both += a[i] * b[i], either += std::max(a[i], b[i]);
  return either > 0 ? both / either : 0;
}

TEST(DigitStrip, EachGlyphSitsInsideItsCellInOrder) {
  auto strip = arttest::loadBitmap(140);
  ASSERT_TRUE(strip.has_value());
  const art::Pixels& p = strip->pixels;
  // The fill of the glyphs is near white; the rim around it is dark.
  auto cellInk = [&](int cell) {
    return [&p, cell](int x, int y) {
      const uint8_t* c = p.at(cell * Cell + x, y);
      return !p.isKey(cell * Cell + x, y) && c[0] > 150 && c[1] > 150 && c[2] > 150 ? 1.0f : 0.0f;
    };
  };
  for (int cell = 0; cell < 12; ++cell) {
    SCOPED_TRACE(cell);
    for (int y = 0; y < 64; ++y)
      EXPECT_TRUE(p.isKey(cell * Cell, y) && p.isKey(cell * Cell + Cell - 1, y))
          << "glyph reaches the cell edge, row " << y;
    for (int x = 0; x < Cell; ++x)
      EXPECT_TRUE(p.isKey(cell * Cell + x, 0) && p.isKey(cell * Cell + x, 63)) << "glyph reaches the top or bottom";
  }

  // Which glyph is in which cell: compare each cell with the glyphs drawn by the
  // font the strip is lettered with.
  std::string error;
  auto font = art::Font::load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", error);
  ASSERT_TRUE(font) << error;
  const std::vector<std::string> glyphs = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "Lv"};
  std::vector<Shape> references;
  for (const std::string& g : glyphs) {
    art::TextMask m = font->render(g, {40.0f, 1.0f, 0.0f});
    references.push_back(shapeOf(m.mask.width, m.mask.height, [&m](int x, int y) { return m.mask.at(x, y); }));
  }
  for (int cell = 0; cell < static_cast<int>(glyphs.size()); ++cell) {
    Shape s = shapeOf(Cell, 64, cellInk(cell));
    int best = 0;
    for (int g = 1; g < static_cast<int>(references.size()); ++g)
      if (overlap(s, references[g]) > overlap(s, references[best])) best = g;
    EXPECT_EQ(glyphs[best], glyphs[cell]) << "cell " << cell << " holds the wrong glyph";
  }
  // The multiplication sign: ink on both diagonals of its cell's middle.
  auto times = cellInk(11);
  EXPECT_GT(times(16 - 5, 32 - 5) + times(16 + 5, 32 + 5) + times(16 - 5, 32 + 5) + times(16 + 5, 32 - 5), 3.0f);
}

TEST(DigitStrip, GameOverFillsTheLastFourCells) {
  auto strip = arttest::loadBitmap(140);
  ASSERT_TRUE(strip.has_value());
  const art::Pixels& p = strip->pixels;
  int left = 512, right = -1, top = 64, bottom = -1;
  for (int y = 0; y < 64; ++y) {
    EXPECT_TRUE(p.isKey(383, y) && p.isKey(384, y)) << "GAME OVER touches the multiplication sign, row " << y;
    for (int x = 384; x < 512; ++x)
      if (!p.isKey(x, y))
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
  }
  ASSERT_GE(right, 0) << "no GAME OVER";
  EXPECT_LT(right, 511);
  EXPECT_GT(right - left, 128 * 8 / 10) << "the words should span the picture";
  EXPECT_GT(bottom - top, 24);
  // Its letters are white, as the game tints them with the fade's alpha only.
  int white = 0;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const uint8_t* c = p.at(x, y);
      white += !p.isKey(x, y) && c[0] > 200 && c[1] > 200 && c[2] > 200;
    }
  EXPECT_GT(white, 500);
}

}  // namespace
