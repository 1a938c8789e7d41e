/*
 * Builds shapes as closures that return a signed distance, and paints them on a canvas. Primitives
 * make the distances, the combinators wrap them into new ones, and fill samples the result at each
 * pixel centre, turning distance into coverage and asking a shader for the colour. The closures
 * hold their own copies of their parameters and operands, so they can outlive the call that made
 * them.
 */
#include "artlib/shapes.h"

#include <algorithm>
#include <cmath>

namespace art {

Sdf circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

Sdf ring(float cx, float cy, float r, float halfWidth) {
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth; };
}

Sdf box(float cx, float cy, float hw, float hh, float radius) {
  return [=](float x, float y) {
    // Distances are taken to a box shrunk by the radius, which is subtracted again at the end.
    // With half sizes 10 and radius 2, a point 10 right of the centre has qx 2 and qy -8, giving 2
    // + 0 - 2 = 0, exactly on the edge.
    float qx = std::fabs(x - cx) - hw + radius;
    float qy = std::fabs(y - cy) - hh + radius;
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

Sdf segment(Vec2 a, Vec2 b, float halfWidth) {
  return [=](float x, float y) {
    float px = x - a.x, py = y - a.y, dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // Clamping t to the ends gives the stroke its round caps; a segment of zero length becomes a
    // disc.
    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - t * dx, py - t * dy) - halfWidth;
  };
}

Sdf polygon(std::vector<Vec2> points) {
  return [pts = std::move(points)](float x, float y) {
    float best = 1e30f;
    bool inside = false;
    size_t n = pts.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      Vec2 a = pts[j], b = pts[i];
      float ex = b.x - a.x, ey = b.y - a.y, wx = x - a.x, wy = y - a.y;
      float len2 = ex * ex + ey * ey;
      float t = len2 > 0 ? std::clamp((wx * ex + wy * ey) / len2, 0.0f, 1.0f) : 0.0f;
      best = std::min(best, std::hypot(wx - t * ex, wy - t * ey));
      // Each edge crossed by a ray from the point flips inside. Testing one end with > and the
      // other the same way counts a shared vertex once, and skips horizontal edges, so ey is not
      // zero in the division.
      if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * ex / ey) inside = !inside;
    }
    return inside ? -best : best;
  };
}

Sdf unite(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::min(a(x, y), b(x, y)); };
}
Sdf subtract(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}
Sdf intersect(Sdf a, Sdf b) {
  return [=](float x, float y) { return std::max(a(x, y), b(x, y)); };
}
Sdf outline(Sdf a, float halfWidth) {
  return [=](float x, float y) { return std::fabs(a(x, y)) - halfWidth; };
}
Sdf grow(Sdf a, float amount) {
  return [=](float x, float y) { return a(x, y) - amount; };
}

Shader flat(Rgb c) {
  return [=](float, float) { return c; };
}

void fill(Canvas& canvas, const Sdf& shape, const Shader& shader, float opacity, PixelBox area) {
  // The empty test must precede the clipping: a box wholly off the canvas becomes empty only
  // afterwards, and so paints nothing instead of everything.
  if (area.x1 <= area.x0 || area.y1 <= area.y0) area = {0, 0, canvas.width(), canvas.height()};
  area.x0 = std::max(area.x0, 0);
  area.y0 = std::max(area.y0, 0);
  area.x1 = std::min(area.x1, canvas.width());
  area.y1 = std::min(area.y1, canvas.height());
  for (int y = area.y0; y < area.y1; ++y) {
    for (int x = area.x0; x < area.x1; ++x) {
      float cx = x + 0.5f, cy = y + 0.5f;
      float c = coverageOf(shape, cx, cy);
      if (c > 0.0f) canvas.blend(x, y, shader(cx, cy), c * opacity);
    }
  }
}

void fill(Canvas& canvas, const Sdf& shape, Rgb colour, float opacity, PixelBox area) {
  fill(canvas, shape, flat(colour), opacity, area);
}

Shader bevelled(Sdf shape, Shader base, float bevel, float strength) {
  return [=](float x, float y) {
    Rgb c = base(x, y);
    float d = shape(x, y);
    float depth = -d;
    if (depth >= bevel) return c;
    const float h = 0.5f;
    // Central differences across one pixel estimate the gradient, which points outwards.
    float gx = shape(x + h, y) - shape(x - h, y);
    float gy = shape(x, y + h) - shape(x, y - h);
    float len = std::hypot(gx, gy);
    if (len < 1e-6f) return c;
    // The outward normal; light comes from the top left.
    float lit = (gx * -0.7071f + gy * -0.7071f) / len;
    float edge = 1.0f - clamp01(depth / bevel);
    // At full edge with strength 0.5, a normal facing the light gives a factor of 1.5 and one
    // facing away gives 0.5.
    float k = 1.0f + strength * edge * lit;
    return c * k;
  };
}

}  // namespace art
