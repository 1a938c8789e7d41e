#pragma once

#include <string_view>

#include "artlib/canvas.h"
#include "artlib/font.h"
#include "artlib/shapes.h"

namespace art {

// How a line of lettering is painted, from the bottom up: a soft shadow, a glow of
// added light, a solid outline, then the letters themselves (optionally embossed).
struct Lettering {
  Shader fill = flat({1, 1, 1});
  Rgb outline{};
  float outlineWidth = 0.0f;
  Rgb shadow{};
  float shadowOpacity = 0.0f;
  Vec2 shadowOffset{};
  float shadowBlur = 0.0f;
  Rgb glow{};
  float glowRadius = 0.0f;
  float glowStrength = 0.0f;
  float emboss = 0.0f;
};

// Paints a rendered line with its pen origin (start of line, baseline) at (x, y).
void drawText(Canvas& canvas, const TextMask& text, float x, float y, const Lettering& style);

enum class Align { Left, Centre, Right };

// Renders and paints a line by its baseline.
void drawLine(Canvas& canvas, const Font& font, std::string_view text, const TextSize& size, float x, float baseline,
              Align align, const Lettering& style);
// Renders and paints a line with the centre of its ink at (cx, cy).
void drawCentred(Canvas& canvas, const Font& font, std::string_view text, const TextSize& size, float cx, float cy,
                 const Lettering& style);

}  // namespace art
