/*
 * Builds quads in screen pixels on the stack and submits them at once as fans of two triangles.
 * Both public drawing calls end in one helper that sets the vertex format but leaves the texture
 * alone. The plain quad binds its own texture first, while the number uses whatever is bound at
 * stage 0, so a drawScreenQuad call between binding the digits and drawing a number replaces the
 * strip.
 */
#include "hud/screen_quads.h"

#include "sys/gfx/device.h"

ScreenVertex& makeScreenVertex(ScreenVertex& out, float x, float y, float z, float rhw, uint32_t colour, float u,
                               float v) {
  out = {x, y, z, rhw, colour, u, v};
  return out;
}

namespace {

void drawQuad(sys::Device& device, float x0, float y0, float x1, float y1, float z, uint32_t colour, TextureRect r) {
  ScreenVertex quad[4];
  makeScreenVertex(quad[0], x0, y0, z, 1.0f, colour, r.left, r.top);
  makeScreenVertex(quad[1], x1, y0, z, 1.0f, colour, r.right, r.top);
  makeScreenVertex(quad[2], x1, y1, z, 1.0f, colour, r.right, r.bottom);
  makeScreenVertex(quad[3], x0, y1, z, 1.0f, colour, r.left, r.bottom);
  device.setVertexFormat(sys::ScreenVertexFormat);
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(ScreenVertex));
}

}  // namespace

void drawScreenQuad(sys::Device& device, float x0, float y0, float x1, float y1, float z, uint32_t colour,
                    const sys::Texture* texture, TextureRect rect) {
  device.setTexture(0, texture);
  drawQuad(device, x0, y0, x1, y1, z, colour, rect);
}

void drawNumber(sys::Device& device, float x, float y, float w, float h, int32_t value) {
  if (value < 0 || value > 999) return;
  const int hundreds = value / 100, tens = value / 10 % 10, ones = value % 10;
  auto glyph = [&](int digit, int position) {
    // The strip is sixteen cells wide, so digit 7 spans u 0.4375 to 0.5.
    const float u = digit / 16.0f;
    drawQuad(device, x + position * w, y, x + (position + 1) * w, y + h, 0.5f, 0xFFFFFFFF,
             {u, 0.0f, u + 1.0f / 16, 1.0f});
  };
  if (hundreds != 0) {
    glyph(hundreds, 0);
    // The tens are drawn even when 0, so 305 keeps its middle digit.
    glyph(tens, 1);
    glyph(ones, 2);
  } else if (tens != 0) {
    glyph(tens, 0);
    glyph(ones, 1);
  } else {
    glyph(ones, 1);
  }
}
