/*
 * Loads a TrueType font through stb_truetype and draws single lines of UTF-8 text into coverage
 * masks. Sizes are given by the height of a capital, which loading measures once and scaleFor
 * turns into a scale. Measuring and rendering decode the text and advance the pen by the same
 * steps, and rendering sizes its canvas from the measured width, so the two have to change
 * together.
 */
#include "artlib/font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb/stb_truetype.h>

namespace art {

// info keeps pointers into data, so the bytes must stay unmoved and alive for as long as info is
// used.
struct Font::Impl {
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
  float capUnits = 1.0f;
};

Font::~Font() = default;

std::vector<char32_t> decodeUtf8(std::string_view s) {
  std::vector<char32_t> out;
  for (size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The lead byte tells how many bytes follow: 0xC3 >> 5 is 6, so one. A stray continuation byte
    // gives -1 and is skipped, as is a lead byte whose sequence runs past the end.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + extra >= s.size()) {
      ++i;
      continue;
    }
    // The mask keeps the payload of the lead byte, 5, 4 or 3 bits. For C3 A9 that is 3, and 3 << 6
    // | 0x29 gives 0xE9.
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(s[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // After a bad sequence only the lead byte is dropped, so the byte that broke it can still
    // start a character of its own.
    i += ok ? extra + 1 : 1;
    if (ok) out.push_back(cp);
  }
  return out;
}

std::unique_ptr<Font> Font::load(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "font not found: " + path;
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&impl->info, impl->data.data(), offset)) {
    error = "not a TrueType font: " + path;
    return nullptr;
  }
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  if (!stbtt_GetCodepointBox(&impl->info, 'H', &x0, &y0, &x1, &y1) || y1 <= 0) {
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&impl->info, &ascent, &descent, &gap);
    // Without a usable H, seven tenths of the ascent stands in for it; the minimum of 1 keeps
    // scaleFor from dividing by zero.
    y1 = std::max(1, ascent * 7 / 10);
  }
  impl->capUnits = static_cast<float>(y1);
  std::unique_ptr<Font> font(new Font());
  font->impl_ = std::move(impl);
  return font;
}

float Font::scaleFor(const TextSize& size) const { return size.capHeight / impl_->capUnits; }

float Font::measure(std::string_view utf8, const TextSize& size) const {
  std::vector<char32_t> text = decodeUtf8(utf8);
  float scale = scaleFor(size);
  float sx = scale * size.xStretch;
  float pen = 0.0f;
  for (size_t i = 0; i < text.size(); ++i) {
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, static_cast<int>(text[i]), &advance, &lsb);
    pen += advance * sx + size.tracking;
    if (i + 1 < text.size())
      pen += sx * stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(text[i]), static_cast<int>(text[i + 1]));
  }
  // Tracking was added after every character, so the one behind the last is taken off again.
  return text.empty() ? 0.0f : pen - size.tracking;
}

// Narrows only text that is too wide. Tracking does not shrink with xStretch, so one correction
// may fall short and up to three are made. Without tracking, a width of 200 for a limit of 100
// becomes 99.5 in one pass. Very wide tracking can still exceed the limit.
TextSize fitted(const Font& font, std::string_view utf8, TextSize size, float maxWidth) {
  for (int pass = 0; pass < 3; ++pass) {
    float width = font.measure(utf8, size);
    if (width <= maxWidth || width <= 0.0f) break;
    size.xStretch *= maxWidth / width * 0.995f;
  }
  return size;
}

TextMask Font::render(std::string_view utf8, const TextSize& size) const {
  std::vector<char32_t> text = decodeUtf8(utf8);
  float scale = scaleFor(size);
  float sx = scale * size.xStretch, sy = scale;
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&impl_->info, &ascent, &descent, &gap);
  const int margin = 2;
  // top is the row of the baseline. The font's descent is negative, hence the sign change in the
  // height.
  int top = static_cast<int>(std::ceil(ascent * sy)) + margin;
  int height = top + static_cast<int>(std::ceil(-descent * sy)) + margin;
  // The extra four capital heights, one of them left of the pen's start, leave room for glyphs
  // that reach beyond their advance.
  int width = static_cast<int>(std::ceil(measure(utf8, size) + 4 * size.capHeight)) + 2 * margin;
  Mask canvas(width, height);
  const float startX = static_cast<float>(margin) + size.capHeight;

  float pen = startX;
  for (size_t i = 0; i < text.size(); ++i) {
    int cp = static_cast<int>(text[i]);
    int advance = 0, lsb = 0;
    stbtt_GetCodepointHMetrics(&impl_->info, cp, &advance, &lsb);
    float whole = std::floor(pen);
    // The fraction of the pen position goes into the rasteriser, so a pen at 12.3 draws at column
    // 12 shifted by 0.3 and spacing stays even.
    float shift = pen - whole;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetCodepointBitmapBoxSubpixel(&impl_->info, cp, sx, sy, shift, 0.0f, &x0, &y0, &x1, &y1);
    int gw = x1 - x0, gh = y1 - y0;
    if (gw > 0 && gh > 0) {
      std::vector<unsigned char> glyph(static_cast<size_t>(gw) * gh);
      stbtt_MakeCodepointBitmapSubpixel(&impl_->info, glyph.data(), gw, gh, gw, sx, sy, shift, 0.0f, cp);
      for (int y = 0; y < gh; ++y) {
        for (int x = 0; x < gw; ++x) {
          int px = static_cast<int>(whole) + x0 + x, py = top + y0 + y;
          if (px < 0 || py < 0 || px >= width || py >= height) continue;
          float& v = canvas.ref(px, py);
          // Neighbouring glyphs may overlap, so coverage is added and held at 1.
          v = std::min(1.0f, v + glyph[static_cast<size_t>(y) * gw + x] / 255.0f);
        }
      }
    }
    pen += advance * sx + size.tracking;
    if (i + 1 < text.size()) pen += sx * stbtt_GetCodepointKernAdvance(&impl_->info, cp, static_cast<int>(text[i + 1]));
  }

  // Crop to the ink.
  int minX = width, minY = height, maxX = -1, maxY = -1;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (canvas.at(x, y) > 0.0f) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  TextMask out;
  // maxX is still -1 when nothing was inked, as for blanks or empty text; a single empty pixel is
  // returned then.
  if (maxX < 0) {
    out.mask = Mask(1, 1);
    return out;
  }
  out.mask = Mask(maxX - minX + 1, maxY - minY + 1);
  for (int y = minY; y <= maxY; ++y)
    for (int x = minX; x <= maxX; ++x) out.mask.ref(x - minX, y - minY) = canvas.at(x, y);
  // The origin is the pen start and baseline seen from the cropped corner: with top 30 and minY
  // 10, originY is 20. originX turns negative when the ink begins right of the start.
  out.originX = static_cast<int>(std::lround(startX)) - minX;
  out.originY = top - minY;
  return out;
}

}  // namespace art
