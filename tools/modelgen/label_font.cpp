/*
 * Stamps short text into an RGBA image from a built-in pixel font. drawLabel walks the string,
 * asks glyph for each character's 15-bit mask and fills a scale by scale block for every set bit.
 * Nothing is blended: set bits overwrite the image at full opacity, clear bits leave it as it was.
 */
#include "label_font.h"

#include <cctype>

namespace modelgen {

namespace {

// Five rows of three bits per glyph, top row first, leftmost pixel in the high bit.
uint16_t glyph(char c) {
  static const uint16_t letters[26] = {
      0b010101111101101, 0b110101110101110, 0b011100100100011, 0b110101101101110, 0b111100110100111, 0b111100110100100,
      0b011100101101011, 0b101101111101101, 0b111010010010111, 0b001001001101010, 0b101101110101101, 0b100100100100111,
      0b101111111101101, 0b110101101101101, 0b010101101101010, 0b110101110100100, 0b010101101110011, 0b110101110101101,
      0b011100010001110, 0b111010010010010, 0b101101101101111, 0b101101101101010, 0b101101111111101, 0b101101010101101,
      0b101101010010010, 0b111001010100111};
  static const uint16_t digits[10] = {0b111101101101111, 0b010110010010111, 0b110001010100111, 0b110001010001110,
                                      0b101101111001001, 0b111100110001110, 0b011100111101111, 0b111001010010010,
                                      0b111101111101111, 0b111101111001110};
  // A plain char may be negative, which isalpha and isdigit must not be given.
  unsigned char u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return letters[std::toupper(u) - 'A'];
  if (std::isdigit(u)) return digits[u - '0'];
  if (c == '.') return 0b000000000000010;
  if (c == '-') return 0b000000111000000;
  // A space, or a character without a glyph, draws nothing but still takes up its cell.
  return 0;
}

}  // namespace

void drawLabel(sys::Image& image, int x, int y, const std::string& text, uint32_t rgb, int scale) {
  for (size_t i = 0; i < text.size(); ++i) {
    uint16_t g = glyph(text[i]);
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col) {
        // Row 2, column 1 tests bit 14 - 6 - 1 = 7.
        if (!(g & (1u << (14 - row * 3 - col)))) continue;
        for (int sy = 0; sy < scale; ++sy)
          for (int sx = 0; sx < scale; ++sx) {
            // A cell is three columns and a gap: at scale 2 the third character starts 16 pixels
            // right of x.
            int px = x + static_cast<int>(i) * 4 * scale + col * scale + sx, py = y + row * scale + sy;
            if (px < 0 || py < 0 || px >= image.width || py >= image.height) continue;
            uint8_t* p = &image.rgba[(static_cast<size_t>(py) * image.width + px) * 4];
            p[0] = static_cast<uint8_t>(rgb >> 16);
            p[1] = static_cast<uint8_t>(rgb >> 8);
            p[2] = static_cast<uint8_t>(rgb);
            p[3] = 255;
          }
      }
  }
}

}  // namespace modelgen
