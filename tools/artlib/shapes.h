#pragma once

#include <functional>
#include <vector>

#include "artlib/canvas.h"

namespace art {

struct Vec2 {
  float x = 0, y = 0;
};

// A shape as a signed distance in pixels: negative inside, positive outside.
// Edges come out antialiased from the distance alone.
using Sdf = std::function<float(float x, float y)>;
// A colour per position, for gradients and painted light.
using Shader = std::function<Rgb(float x, float y)>;

Sdf circle(float cx, float cy, float r);
Sdf ring(float cx, float cy, float r, float halfWidth);
// A box centred at (cx, cy) with half sizes hw, hh and rounded corners of radius.
Sdf box(float cx, float cy, float hw, float hh, float radius = 0.0f);
// A stroke from a to b, halfWidth either side, round ends.
Sdf segment(Vec2 a, Vec2 b, float halfWidth);
// A closed polygon (any winding, may be concave).
Sdf polygon(std::vector<Vec2> points);

Sdf unite(Sdf a, Sdf b);
Sdf subtract(Sdf a, Sdf b);
Sdf intersect(Sdf a, Sdf b);
// The shape's outline: a band of halfWidth around its edge.
Sdf outline(Sdf a, float halfWidth);
// Grows (positive) or shrinks (negative) a shape.
Sdf grow(Sdf a, float amount);

Shader flat(Rgb c);

// Paints a shape with a shader at the given opacity; only pixels inside the box
// [x0, x1) x [y0, y1) are visited (the whole canvas when the box is empty).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
void fill(Canvas& canvas, const Sdf& shape, const Shader& shader, float opacity = 1.0f, PixelBox area = {});
void fill(Canvas& canvas, const Sdf& shape, Rgb colour, float opacity = 1.0f, PixelBox area = {});

// Coverage of a pixel centred at (x, y) by a shape: 0 outside, 1 inside.
inline float coverageOf(const Sdf& shape, float x, float y) { return clamp01(0.5f - shape(x, y)); }

// Light on a raised shape: the edge band of width bevel is lit from the top left
// and shadowed at the bottom right, the flat top keeps the base colour.
Shader bevelled(Sdf shape, Shader base, float bevel, float strength = 0.5f);

}  // namespace art
