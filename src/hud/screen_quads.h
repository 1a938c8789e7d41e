#pragma once

#include <cstdint>

namespace sys {
class Device;
class Texture;
}  // namespace sys

// A vertex already in screen pixels: 28 bytes, vertex format ScreenVertexFormat (324).
struct ScreenVertex {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;  // depth 0 (nearest) .. 1
  float rhw = 1.0f;
  uint32_t colour = 0xFFFFFFFF;  // ARGB
  float u = 0.0f;
  float v = 0.0f;
};
static_assert(sizeof(ScreenVertex) == 28);

ScreenVertex& makeScreenVertex(ScreenVertex& out, float x, float y, float z, float rhw, uint32_t colour, float u,
                               float v);

// A texture rectangle of a screen element.
struct TextureRect {
  float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
};

// One screen quad from (x0, y0) to (x1, y1): corners top-left, top-right, bottom-right,
// bottom-left, drawn as a fan of two triangles with the given texture or none.
void drawScreenQuad(sys::Device& device, float x0, float y0, float x1, float y1, float z, uint32_t colour,
                    const sys::Texture* texture, TextureRect rect = {});

// A number 0 .. 999 in glyphs of the digit strip (bound by the caller), w x h each:
// right-aligned in a two-glyph field at x below 100, one glyph further right from 100.
void drawNumber(sys::Device& device, float x, float y, float w, float h, int32_t value);
