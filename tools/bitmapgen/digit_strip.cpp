// The digit strip: sixteen 32 x 64 cells. 0 to 9 the digits, 10 the level label
// "Lv", 11 a multiplication sign, 12 to 15 together the GAME OVER picture. The
// game squeezes the cells when it draws them (digits at 16 x 32 or 10 x 32, the
// label at 32 x 32, GAME OVER at 400 x 100), so each is painted to look right at
// the size it is shown.

#include <algorithm>
#include <string>

#include "artlib/canvas.h"
#include "artlib/shapes.h"
#include "artwork.h"
#include "look.h"
#include "styles.h"

namespace {

constexpr int Cell = 32;
constexpr float Rim = 2.0f;

// The widest stretch at which every line fits in the width, at the given height.
float fittingStretch(const art::Font& font, const std::vector<std::string>& lines, float capHeight, float width,
                     float most) {
  float stretch = most;
  for (const std::string& line : lines) {
    art::TextMask m = font.render(line, {capHeight, 1.0f, 0.0f});
    stretch = std::min(stretch, width / static_cast<float>(m.mask.width));
  }
  return stretch;
}

art::Shader whiteFill(float top, float bottom) {
  return [=](float, float y) {
    float t = art::clamp01((y - top) / (bottom - top));
    return art::mix(look::White, art::rgb8(214, 214, 218), t);
  };
}

}  // namespace

art::Pixels paintDigitStrip(const Fonts& fonts) {
  art::Canvas canvas(16 * Cell, 64);
  const art::Font& font = *fonts.sansBold;

  std::vector<std::string> digits;
  for (char d = '0'; d <= '9'; ++d) digits.emplace_back(1, d);
  const float digitHeight = 46.0f;
  const float digitStretch = fittingStretch(font, digits, digitHeight, Cell - 2 * Rim - 3, 0.85f);
  for (int k = 0; k < 10; ++k) {
    art::Lettering style = styles::rimmed(whiteFill(32 - digitHeight / 2, 32 + digitHeight / 2), Rim);
    art::drawCentred(canvas, font, digits[k], {digitHeight, digitStretch, 0}, k * Cell + Cell / 2.0f, 32, style);
  }

  // "Lv" is shown at half its height, so it is painted twice as tall.
  const float labelHeight = 42.0f;
  const float labelStretch = fittingStretch(font, {"Lv"}, labelHeight, Cell - 2 * Rim - 3, 0.6f);
  art::drawCentred(canvas, font, "Lv", {labelHeight, labelStretch, 0.0f}, 10 * Cell + Cell / 2.0f, 32,
                   styles::rimmed(whiteFill(11, 53), Rim));

  const float cx = 11 * Cell + Cell / 2.0f;
  art::Sdf cross =
      art::unite(art::segment({cx - 8, 24}, {cx + 8, 40}, 2.4f), art::segment({cx - 8, 40}, {cx + 8, 24}, 2.4f));
  art::fill(canvas, art::grow(cross, Rim), look::Ink);
  art::fill(canvas, cross, look::White);

  // GAME OVER spans cells 12 to 15 and is shown stretched to 400 x 100.
  const float overHeight = 34.0f;
  const float overStretch = fittingStretch(*fonts.serifBold, {"GAME OVER"}, overHeight, 4 * Cell - 2 * Rim - 5, 0.6f);
  art::drawCentred(canvas, *fonts.serifBold, "GAME OVER", {overHeight, overStretch, 0.0f}, 14 * Cell, 32,
                   styles::rimmed(whiteFill(15, 49), 1.5f));
  return canvas.toPixels(true);
}
