/*
 * Packs the charts of several surfaces into one square texture and paints them texel by texel.
 * bakeAtlas guesses a common density and lowers it until pack finds room for all charts, then
 * reports each chart's place as a fraction of the texture. It rasterises the triangles in chart
 * space, interpolates position and normal, and lets shade give the colour. Colours stay floats
 * until the end, so the growing step that fills the padding averages unrounded values.
 */
#include "atlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace modelgen {

namespace {

// Texels left free on each side of a chart, so two neighbours have at least 4 between their
// painted areas.
constexpr int Pad = 2;

struct Rect {
  int x = 0, y = 0, w = 0, h = 0;
};

// Shelf packing, tallest first; false when the charts do not fit.
bool pack(const std::vector<ChartRequest>& charts, float density, int size, std::vector<Rect>& rects) {
  rects.assign(charts.size(), {});
  for (size_t i = 0; i < charts.size(); ++i) {
    // At least 2 texels are kept for a very thin chart, with padding on both sides: width 1.5 at
    // density 100 gives 150 + 4 = 154.
    rects[i].w = std::max(2, static_cast<int>(std::ceil(charts[i].width * density))) + 2 * Pad;
    rects[i].h = std::max(2, static_cast<int>(std::ceil(charts[i].height * density))) + 2 * Pad;
    if (rects[i].w > size || rects[i].h > size) return false;
  }
  std::vector<size_t> order(charts.size());
  std::iota(order.begin(), order.end(), 0);
  // Only the order is sorted, so rects keeps the indices of the charts. The stable sort leaves
  // equal heights in request order, which makes the layout repeatable.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return rects[a].h > rects[b].h; });
  int x = 0, y = 0, shelf = 0;
  for (size_t i : order) {
    Rect& r = rects[i];
    if (x + r.w > size) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    if (y + r.h > size) return false;
    r.x = x;
    r.y = y;
    x += r.w;
    shelf = std::max(shelf, r.h);
  }
  return true;
}

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

}  // namespace

sys::Image bakeAtlas(const std::vector<ChartRequest>& charts, int size, std::vector<ChartPlace>& places) {
  float area = 0;
  for (const auto& c : charts) area += c.width * c.height;
  // Aims to fill 60 percent of the texture, leaving room for padding and shelf waste: size 1024
  // and area 2.4 give sqrt(629145.6 / 2.4) = 512 texels per unit. The lower limit avoids dividing
  // by a zero area.
  float density = std::sqrt(0.6f * static_cast<float>(size) * static_cast<float>(size) / std::max(area, 1e-6f));
  std::vector<Rect> rects;
  while (!pack(charts, density, size, rects)) density *= 0.93f;

  sys::Image image;
  image.width = image.height = size;
  image.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
  // 0 is unpainted, 1 painted from just outside a triangle or grown later, 2 painted from inside
  // one.
  std::vector<uint8_t> written(static_cast<size_t>(size) * size, 0);
  std::vector<float> rgba(static_cast<size_t>(size) * size * 4, 0.0f);

  places.resize(charts.size());
  for (size_t i = 0; i < charts.size(); ++i) {
    const ChartRequest& c = charts[i];
    const Rect& r = rects[i];
    float cw = static_cast<float>(r.w - 2 * Pad), ch = static_cast<float>(r.h - 2 * Pad);
    float x0 = static_cast<float>(r.x + Pad), y0 = static_cast<float>(r.y + Pad);
    places[i] = {x0 / size, y0 / size, cw / size, ch / size};
    const FinishedSurface& s = *c.surface;
    for (const auto& tri : s.triangles) {
      Vec2 p[3];
      for (int k = 0; k < 3; ++k) p[k] = {x0 + s.chart[tri[k]].x * cw, y0 + s.chart[tri[k]].y * ch};
      // Twice the triangle's signed area. The weights below are divided by it, so either winding
      // works, and a triangle without area must be skipped.
      float det = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
      if (std::fabs(det) < 1e-9f) continue;
      // The box is cut to the chart's own rectangle, padding included, so that no triangle paints
      // into a neighbouring chart.
      int bx0 = std::max(r.x, static_cast<int>(std::floor(std::min({p[0].x, p[1].x, p[2].x}))) - 1);
      int bx1 = std::min(r.x + r.w - 1, static_cast<int>(std::ceil(std::max({p[0].x, p[1].x, p[2].x}))) + 1);
      int by0 = std::max(r.y, static_cast<int>(std::floor(std::min({p[0].y, p[1].y, p[2].y}))) - 1);
      int by1 = std::min(r.y + r.h - 1, static_cast<int>(std::ceil(std::max({p[0].y, p[1].y, p[2].y}))) + 1);
      for (int py = by0; py <= by1; ++py)
        for (int px = bx0; px <= bx1; ++px) {
          float sx = px + 0.5f, sy = py + 0.5f;
          float w1 = ((sx - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (sy - p[0].y)) / det;
          float w2 = ((p[1].x - p[0].x) * (sy - p[0].y) - (sx - p[0].x) * (p[1].y - p[0].y)) / det;
          float w0 = 1.0f - w1 - w2;
          // Texels a little outside the triangle are painted too (clamped onto it), so
          // that edges between triangles leave no holes.
          const float e = -0.02f;
          if (w0 < e || w1 < e || w2 < e) continue;
          size_t at = static_cast<size_t>(py) * size + px;
          bool inside = w0 >= 0 && w1 >= 0 && w2 >= 0;
          // A texel that belongs to one triangle must not be repainted by the spill of the next
          // one.
          if (written[at] == 2 && !inside) continue;
          w0 = std::max(w0, 0.0f);
          w1 = std::max(w1, 0.0f);
          w2 = std::max(w2, 0.0f);
          // Clamping can lift the sum above 1, so the weights are scaled back: -0.01, 0.5 and 0.51
          // become 0, 0.5 and 0.51, each divided by 1.01.
          float sum = w0 + w1 + w2;
          w0 /= sum;
          w1 /= sum;
          w2 /= sum;
          Texel t;
          t.position = (s.positions[tri[0]] * w0 + s.positions[tri[1]] * w1 + s.positions[tri[2]] * w2) + c.offset;
          t.normal = sys::normalize(s.normals[tri[0]] * w0 + s.normals[tri[1]] * w1 + s.normals[tri[2]] * w2);
          t.chart = {(sx - x0) / cw, (sy - y0) / ch};
          t.chartUnits = {t.chart.x * c.width, t.chart.y * c.height};
          Shaded sh = shade(*c.paint, t);
          rgba[at * 4 + 0] = sh.color.r;
          rgba[at * 4 + 1] = sh.color.g;
          rgba[at * 4 + 2] = sh.color.b;
          rgba[at * 4 + 3] = sh.alpha;
          written[at] = inside ? 2 : 1;
        }
    }
  }
  // Grow every chart outward into its padding and beyond, a ring of texels at a time.
  for (int pass = 0; pass < 2 * Pad + 2; ++pass) {
    // Results go into copies while the old state is read. Growing in place would let fresh texels
    // feed their neighbours in the same pass and smear colours right and down.
    std::vector<uint8_t> next = written;
    std::vector<float> out = rgba;
    for (int y = 0; y < size; ++y)
      for (int x = 0; x < size; ++x) {
        size_t at = static_cast<size_t>(y) * size + x;
        if (written[at]) continue;
        float sum[4] = {0, 0, 0, 0};
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= size || ny >= size) continue;
            size_t o = static_cast<size_t>(ny) * size + nx;
            if (!written[o]) continue;
            for (int k = 0; k < 4; ++k) sum[k] += rgba[o * 4 + k];
            ++n;
          }
        if (n == 0) continue;
        for (int k = 0; k < 4; ++k) out[at * 4 + k] = sum[k] / n;
        next[at] = 1;
      }
    written.swap(next);
    rgba.swap(out);
  }
  for (size_t i = 0; i < written.size(); ++i)
    for (int k = 0; k < 4; ++k)
      image.rgba[i * 4 + k] = written[i] ? toByte(rgba[i * 4 + k]) : static_cast<uint8_t>(k == 3 ? 255 : 0);
  return image;
}

}  // namespace modelgen
