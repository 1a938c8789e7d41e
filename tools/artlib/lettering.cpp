/*
 * Builds every layer of a line of lettering from one coverage mask. drawLine and drawCentred
 * render the text, work out where its pen origin falls and hand over to drawText, which paints the
 * layers in a fixed order so that the letters end up on top.
 */
#include "artlib/lettering.h"

#include <cmath>

namespace art {

void drawText(Canvas& canvas, const TextMask& text, float x, float y, const Lettering& style) {
  // dilate and blur return masks the size of their input, so the room must be added first. Outline
  // 3, glow radius 5, shadow blur 4 and offset (2, 2) need at most 12, giving a margin of 14.
  int margin = static_cast<int>(std::ceil(std::max(
                   {style.outlineWidth, style.glowRadius * 2.0f,
                    style.shadowBlur * 2.0f + std::fabs(style.shadowOffset.x) + std::fabs(style.shadowOffset.y)}))) +
               2;
  Mask ink = pad(text.mask, margin);
  int left = static_cast<int>(std::lround(x)) - text.originX - margin;
  int top = static_cast<int>(std::lround(y)) - text.originY - margin;

  auto paintMask = [&](const Mask& m, int dx, int dy, auto&& paint) {
    for (int my = 0; my < m.height; ++my)
      for (int mx = 0; mx < m.width; ++mx) {
        float v = m.at(mx, my);
        if (v > 0.0f) paint(left + mx + dx, top + my + dy, mx, my, v);
      }
  };

  if (style.shadowOpacity > 0.0f) {
    Mask shadow = style.shadowBlur > 0 ? blur(dilate(ink, style.outlineWidth), style.shadowBlur)
                                       : dilate(ink, style.outlineWidth);
    paintMask(shadow, static_cast<int>(std::lround(style.shadowOffset.x)),
              static_cast<int>(std::lround(style.shadowOffset.y)),
              [&](int px, int py, int, int, float v) { canvas.blend(px, py, style.shadow, v * style.shadowOpacity); });
  }
  if (style.glowStrength > 0.0f) {
    Mask glow = blur(dilate(ink, style.outlineWidth), style.glowRadius);
    paintMask(glow, 0, 0,
              [&](int px, int py, int, int, float v) { canvas.add(px, py, style.glow, v * style.glowStrength); });
  }
  if (style.outlineWidth > 0.0f) {
    Mask rim = dilate(ink, style.outlineWidth);
    paintMask(rim, 0, 0, [&](int px, int py, int, int, float v) { canvas.blend(px, py, style.outline, v); });
  }
  Mask height = style.emboss > 0.0f ? blur(ink, 1.5f) : Mask();
  paintMask(ink, 0, 0, [&](int px, int py, int mx, int my, float v) {
    // The shader is asked at the pixel centre in canvas coordinates, so a gradient stays fixed to
    // the canvas when the line moves.
    Rgb c = style.fill(px + 0.5f, py + 0.5f);
    if (style.emboss > 0.0f) {
      float slope = height.at(mx - 1, my - 1) - height.at(mx + 1, my + 1);
      c = c * (1.0f + style.emboss * slope);
    }
    canvas.blend(px, py, c, v);
  });
}

void drawLine(Canvas& canvas, const Font& font, std::string_view text, const TextSize& size, float x, float baseline,
              Align align, const Lettering& style) {
  float width = font.measure(text, size);
  // Alignment uses the pen advance, not the ink: with x 200 and width 60 the pen starts at 200,
  // 170 or 140.
  float start = align == Align::Left ? x : align == Align::Centre ? x - width * 0.5f : x - width;
  drawText(canvas, font.render(text, size), start, baseline, style);
}

void drawCentred(Canvas& canvas, const Font& font, std::string_view text, const TextSize& size, float cx, float cy,
                 const Lettering& style) {
  TextMask mask = font.render(text, size);
  // drawText subtracts the origin again, so it is added here: cx 100, width 40 and originX 3 give
  // x 83, and the ink spans 80 to 120.
  float x = cx - mask.mask.width * 0.5f + mask.originX;
  float y = cy - mask.mask.height * 0.5f + mask.originY;
  drawText(canvas, mask, x, y, style);
}

}  // namespace art
