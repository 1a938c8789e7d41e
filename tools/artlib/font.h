#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "artlib/mask.h"

namespace art {

// Size of a line of lettering: capHeight is the height of a capital letter in
// pixels; xStretch widens (above 1) or narrows (below 1) the letters for pictures
// that the game shows squeezed; tracking adds pixels between letters.
struct TextSize {
  float capHeight = 16.0f;
  float xStretch = 1.0f;
  float tracking = 0.0f;
};

// A rendered line: the coverage tight around the ink, and where the pen started
// (originX at the start of the line, originY on the baseline) inside it.
struct TextMask {
  Mask mask;
  int originX = 0;
  int originY = 0;
};

// A TrueType font rasterised with stb_truetype.
class Font {
 public:
  // Reads the font file; nullptr and a message naming the file when it is missing
  // or not a font.
  static std::unique_ptr<Font> load(const std::string& path, std::string& error);
  ~Font();

  TextMask render(std::string_view utf8, const TextSize& size) const;
  // The pen advance of the line in pixels.
  float measure(std::string_view utf8, const TextSize& size) const;

 private:
  Font() = default;
  float scaleFor(const TextSize& size) const;

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The size narrowed, if need be, so that the line's advance fits in maxWidth.
TextSize fitted(const Font& font, std::string_view utf8, TextSize size, float maxWidth);

// Code points of a UTF-8 string; malformed bytes are skipped.
std::vector<char32_t> decodeUtf8(std::string_view utf8);

}  // namespace art
