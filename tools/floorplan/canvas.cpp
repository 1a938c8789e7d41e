/*
 * Draws filled shapes and text into an RGB picture held in memory and writes it out as PNG. Pixels
 * are set through put, which drops those outside the picture, so a shape may hang over the border.
 * Rectangles go through fill, while the round and pointed shapes give scan an inside test and a
 * callback. Text becomes rectangles too. Nothing is blended: a later shape replaces what lies
 * under it, so callers draw from back to front.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "stb_easy_font.h"
#include "stb_image_write.h"

Canvas::Canvas(int width, int height, Colour background)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * 3) {
  fill(0, 0, width, height, background);
}

void Canvas::put(int x, int y, Colour c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Rows follow one another from the top, three bytes a pixel: in a picture 10 wide, (2, 1) starts
  // at byte (1 * 10 + 2) * 3 = 36.
  auto* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3];
  p[0] = c.r, p[1] = c.g, p[2] = c.b;
}

Colour Canvas::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const auto* p = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 3];
  return {p[0], p[1], p[2]};
}

void Canvas::fill(int x, int y, int w, int h, Colour c) {
  // Clipping the bounds first spares the loops the pixels put would drop; a zero or negative size
  // draws nothing.
  for (int j = std::max(0, y); j < std::min(height_, y + h); ++j)
    for (int i = std::max(0, x); i < std::min(width_, x + w); ++i) put(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, int t, Colour c) {
  fill(x, y, w, t, c);
  fill(x, y + h - t, w, t, c);
  fill(x, y, t, h, c);
  fill(x + w - t, y, t, h, c);
}

namespace {
// Calls f(x, y) for every pixel whose centre lies inside the test.
template <typename Inside, typename Put>
void scan(float cx, float cy, float radius, Inside inside, Put put) {
  for (int y = static_cast<int>(std::floor(cy - radius)); y <= static_cast<int>(std::ceil(cy + radius)); ++y)
    for (int x = static_cast<int>(std::floor(cx - radius)); x <= static_cast<int>(std::ceil(cx + radius)); ++x)
      if (inside(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy)) put(x, y);
}
}  // namespace

void Canvas::disc(float cx, float cy, float r, Colour c) {
  scan(
      cx, cy, r, [&](float dx, float dy) { return dx * dx + dy * dy <= r * r; }, [&](int x, int y) { put(x, y, c); });
}

void Canvas::ring(float cx, float cy, float outer, float inner, Colour c) {
  scan(
      cx, cy, outer,
      [&](float dx, float dy) {
        const float d = dx * dx + dy * dy;
        return d <= outer * outer && d >= inner * inner;
      },
      [&](int x, int y) { put(x, y, c); });
}

void Canvas::diamond(float cx, float cy, float r, Colour c) {
  // Weighting dy by 0.7 makes the diamond taller than wide: it reaches r up and down but 0.7 * r
  // sideways.
  scan(
      cx, cy, r, [&](float dx, float dy) { return std::fabs(dx) + std::fabs(dy) * 0.7f <= r * 0.7f; },
      [&](int x, int y) { put(x, y, c); });
}

void Canvas::arrow(float cx, float cy, float r, int facing, Colour c) {
  scan(
      cx, cy, r,
      [&](float dx, float dy) {
        // Turn the offset so that the arrow always points along -y, then test the triangle.
        float u = dx, v = dy;
        if (facing == 2) u = dy, v = -dx;
        if (facing == 3) u = -dx, v = -dy;
        if (facing == 4) u = -dy, v = dx;
        // The tip is at v = -r, and the sides widen to 0.96 * r at the base, v = 0.6 * r.
        return v >= -r && v <= r * 0.6f && std::fabs(u) <= (v + r) * 0.6f;
      },
      [&](int x, int y) { put(x, y, c); });
}

void Canvas::text(int x, int y, const std::string& s, int scale, Colour c) {
  std::vector<char> buffer(s.size() * 300 + 64);
  // stb_easy_font takes a non-const char pointer, hence the copy.
  std::string copy = s;
  const int quads = stb_easy_font_print(0, 0, copy.data(), nullptr, buffer.data(), static_cast<int>(buffer.size()));
  for (int q = 0; q < quads; ++q) {
    // Four vertices of 16 bytes each: x, y, z as floats, then a colour.
    float v[16];
    std::memcpy(v, buffer.data() + q * 64, sizeof v);
    // Vertices 0 and 2 are opposite corners of the quad, so floats 0, 1 and 8, 9 give the whole
    // rectangle.
    const float x0 = v[0], y0 = v[1], x1 = v[8], y1 = v[9];
    fill(x + static_cast<int>(x0) * scale, y + static_cast<int>(y0) * scale, static_cast<int>(x1 - x0) * scale,
         static_cast<int>(y1 - y0) * scale, c);
  }
}

int Canvas::textWidth(const std::string& s, int scale) {
  std::string copy = s;
  return stb_easy_font_width(copy.data()) * scale;
}

bool Canvas::writePng(const std::string& path) const {
  return stbi_write_png(path.c_str(), width_, height_, 3, pixels_.data(), width_ * 3) != 0;
}
