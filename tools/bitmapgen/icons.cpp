// The four status icons, each in its own 64 x 64 cell: a crystal and a key (each
// followed by a multiplication sign, the count is drawn after it), the stone tower
// of the floor number, and the magic circle whose glow lies on the floor.

#include <cmath>
#include <vector>

#include "artlib/canvas.h"
#include "artlib/shapes.h"
#include "artwork.h"
#include "look.h"

using art::Rgb;
using art::Vec2;

namespace {

// Paints a shape with a dark rim around it, so it reads over any scene.
void rimmedFill(art::Canvas& canvas, const art::Sdf& shape, const art::Shader& shader, float rim = 1.5f) {
  art::fill(canvas, art::grow(shape, rim), look::Ink);
  art::fill(canvas, shape, shader);
}

void timesSign(art::Canvas& canvas, float cx, float cy, float half) {
  art::Sdf cross = art::unite(art::segment({cx - half, cy - half}, {cx + half, cy + half}, 1.6f),
                              art::segment({cx - half, cy + half}, {cx + half, cy - half}, 1.6f));
  rimmedFill(canvas, cross, art::flat(look::Parchment));
}

void crystal(art::Canvas& canvas) {
  const float cx = 22;
  std::vector<Vec2> outline = {{cx, 4}, {cx + 11, 20}, {cx + 11, 44}, {cx, 60}, {cx - 11, 44}, {cx - 11, 20}};
  art::Sdf gem = art::polygon(outline);
  art::Shader facets = [=](float x, float y) {
    // Left facets catch the light, right ones fall into shade; the tips are paler.
    bool left = x < cx;
    bool tip = y < 20 || y > 44;
    Rgb base = left ? art::rgb8(150, 226, 255) : art::rgb8(40, 120, 200);
    if (tip) base = left ? art::rgb8(210, 246, 255) : art::rgb8(70, 160, 230);
    float shimmer = 0.9f + 0.1f * std::sin(y * 0.7f);
    return base * shimmer;
  };
  rimmedFill(canvas, gem, facets);
  art::fill(canvas, art::segment({cx, 5}, {cx, 59}, 0.5f), art::rgb8(235, 250, 255), 0.8f);
  art::fill(canvas, art::segment({cx - 10, 20.5f}, {cx + 10, 20.5f}, 0.4f), art::rgb8(235, 250, 255), 0.6f);
  art::fill(canvas, art::segment({cx - 10, 43.5f}, {cx + 10, 43.5f}, 0.4f), art::rgb8(20, 70, 130), 0.6f);
  art::fill(canvas, art::segment({cx - 6, 26}, {cx - 6, 38}, 1.0f), Rgb{1, 1, 1}, 0.85f);
  timesSign(canvas, 52, 34, 6);
}

void key(art::Canvas& canvas) {
  const float ox = 64;
  Vec2 bow{ox + 15, 15};
  Vec2 tip{ox + 36, 54};
  float dx = tip.x - bow.x, dy = tip.y - bow.y, len = std::hypot(dx, dy);
  float ux = dx / len, uy = dy / len;  // along the shaft
  float px = -uy, py = ux;             // across it
  art::Sdf shape = art::subtract(art::circle(bow.x, bow.y, 10), art::circle(bow.x, bow.y, 4.5f));
  shape = art::unite(shape, art::segment({bow.x + ux * 9, bow.y + uy * 9}, tip, 2.6f));
  for (float at : {len - 3.0f, len - 10.0f}) {
    Vec2 a{bow.x + ux * at, bow.y + uy * at};
    float tooth = at > len - 5 ? 8.0f : 6.0f;
    shape = art::unite(shape, art::segment(a, {a.x + px * tooth, a.y + py * tooth}, 2.2f));
  }
  art::Shader gold = [=](float x, float y) {
    float t = art::clamp01((x - ox) / 64.0f * 0.6f + y / 64.0f * 0.4f);
    return art::mix(look::GoldLight, art::rgb8(170, 110, 36), t);
  };
  rimmedFill(canvas, shape, art::bevelled(shape, gold, 2.0f, 0.6f));
  timesSign(canvas, ox + 54, 34, 6);
}

void tower(art::Canvas& canvas) {
  const float ox = 128, cx = ox + 32;
  art::Sdf body = art::polygon({{cx - 13, 20}, {cx + 13, 20}, {cx + 15, 60}, {cx - 15, 60}});
  for (int k = 0; k < 4; ++k) {
    float x = cx - 15 + 2 + k * 8.0f;
    body = art::unite(body, art::box(x + 2, 14, 3, 6, 0.5f));
  }
  body = art::unite(body, art::box(cx, 20, 16, 2.5f, 0.5f));
  art::Shader stone = [=](float x, float y) {
    // Courses of blocks, lit from the left.
    int course = static_cast<int>(y / 6);
    float shifted = x + (course % 2) * 4;
    bool joint = std::fmod(y, 6.0f) < 0.9f || std::fmod(shifted, 8.0f) < 0.9f;
    Rgb c = art::mix(art::rgb8(190, 180, 164), art::rgb8(100, 92, 84), art::clamp01((x - cx + 15) / 30));
    return joint ? c * 0.6f : c;
  };
  rimmedFill(canvas, body, art::bevelled(body, stone, 1.5f, 0.4f));
  // An arched door and a lit window.
  art::Sdf door = art::unite(art::box(cx, 55, 5, 5), art::circle(cx, 50, 5));
  art::fill(canvas, door, art::rgb8(30, 22, 18));
  art::Sdf window = art::unite(art::box(cx, 33, 2.5f, 3.5f), art::circle(cx, 29.5f, 2.5f));
  art::fill(canvas, window, look::Torch);
}

void magicCircle(art::Canvas& canvas) {
  const float cx = 192 + 32, cy = 32;
  const float Pi = 3.14159265f;
  art::Sdf lines = art::unite(art::ring(cx, cy, 28.5f, 1.4f), art::ring(cx, cy, 23.0f, 0.9f));
  lines = art::unite(lines, art::ring(cx, cy, 9.5f, 0.9f));
  // A six-pointed star of two triangles.
  for (int t = 0; t < 2; ++t) {
    for (int k = 0; k < 3; ++k) {
      float a0 = -Pi / 2 + t * Pi + k * 2 * Pi / 3, a1 = a0 + 2 * Pi / 3;
      lines = art::unite(lines, art::segment({cx + 23 * std::cos(a0), cy + 23 * std::sin(a0)},
                                             {cx + 23 * std::cos(a1), cy + 23 * std::sin(a1)}, 0.8f));
    }
  }
  // Rune marks between the two outer rings.
  for (int k = 0; k < 12; ++k) {
    float a = k * 2 * Pi / 12 + Pi / 12;
    float c = std::cos(a), s = std::sin(a);
    Vec2 from{cx + 24.8f * c, cy + 24.8f * s}, to{cx + 26.6f * c, cy + 26.6f * s};
    lines = art::unite(lines, k % 2 ? art::circle(cx + 25.7f * c, cy + 25.7f * s, 1.0f) : art::segment(from, to, 0.7f));
  }
  art::fill(canvas, lines, [=](float x, float y) {
    float r = std::hypot(x - cx, y - cy) / 29.0f;
    return art::mix(Rgb{1, 1, 1}, look::Magic, r);
  });
}

}  // namespace

art::Pixels paintStatusIcons(const Fonts&) {
  art::Canvas canvas(256, 64);
  crystal(canvas);
  key(canvas);
  tower(canvas);
  magicCircle(canvas);
  return canvas.toPixels(true);
}
