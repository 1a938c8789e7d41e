// The game's icon: a sword over a magic circle on a stone tile.
#include "icon_art.h"

#include "artlib/paint.h"
#include "artlib/shapes.h"

namespace {

constexpr art::Rgb Ink = art::rgb8(14, 10, 8);
constexpr art::Rgb Stone = art::rgb8(70, 62, 56);
constexpr art::Rgb StoneLight = art::rgb8(118, 104, 88);
constexpr art::Rgb Magic = art::rgb8(120, 210, 255);
constexpr art::Rgb Steel = art::rgb8(214, 222, 232);
constexpr art::Rgb Gold = art::rgb8(230, 182, 84);
constexpr art::Rgb GoldDark = art::rgb8(112, 70, 24);

}  // namespace

// Paints from back to front: tile, glow and circle, then sword. Each dark outline is a grown copy
// of its shape, filled first so that only the rim stays visible.
art::Canvas paintIcon(int size) {
  art::Canvas canvas(size, size);
  // Drawn on a 256-unit square, scaled to the size.
  const float k = static_cast<float>(size) / 256.0f;
  auto at = [k](float u) { return u * k; };
  // Shapes are described in the 256-unit square, so pixel positions are divided by k on the way in
  // and the distance is multiplied by k on the way out. At size 64, k is 0.25: pixel 32 asks about
  // 128, and a distance of 8 becomes 2 pixels.
  auto scaled = [k](art::Sdf shape) { return [shape, k](float x, float y) { return shape(x / k, y / k) * k; }; };

  art::Sdf tile = art::box(128, 128, 116, 116, 34);
  art::fill(canvas, scaled(art::grow(tile, 4)), Ink);
  art::fill(canvas, scaled(tile), art::bevelled(scaled(tile), art::flat(Stone), at(14), 0.45f));

  art::Sdf circle = art::ring(128, 136, 70, 7);
  art::addGlow(canvas, at(128), at(136), at(92), Magic, 0.35f);
  art::fill(canvas, scaled(art::grow(circle, 3)), Ink);
  art::fill(canvas, scaled(circle), Magic);
  art::fill(canvas, scaled(art::ring(128, 136, 50, 2.5f)), StoneLight, 0.8f);

  // The sword, point down: blade, cross-guard, grip and pommel.
  art::Sdf blade = art::polygon({{118, 74}, {138, 74}, {138, 196}, {128, 224}, {118, 196}});
  art::Sdf guard = art::box(128, 70, 40, 8, 4);
  art::Sdf grip = art::box(128, 48, 7, 18, 3);
  art::Sdf pommel = art::circle(128, 26, 11);
  // The pieces are joined for the outline only, so that the ink runs around the whole sword and no
  // grown edge is painted over a neighbouring piece.
  art::Sdf sword = art::unite(art::unite(blade, guard), art::unite(grip, pommel));
  art::fill(canvas, scaled(art::grow(sword, 5)), Ink);
  art::fill(canvas, scaled(blade), art::bevelled(scaled(blade), art::flat(Steel), at(6), 0.5f));
  art::fill(canvas, scaled(art::unite(guard, pommel)),
            art::bevelled(scaled(art::unite(guard, pommel)), art::flat(Gold), at(4), 0.5f));
  art::fill(canvas, scaled(grip), GoldDark);
  return canvas;
}
