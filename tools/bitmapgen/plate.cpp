/*
 * Builds a plate from two stacked rounded boxes, a bronze one filling the given rectangle and a
 * stone one inset by three pixels, so the bronze stays visible as a border.
 */
#include "plate.h"

#include "artlib/noise.h"
#include "artlib/shapes.h"
#include "look.h"

void paintPlate(art::Canvas& canvas, float x0, float y0, float x1, float y1) {
  float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f, hw = (x1 - x0) * 0.5f, hh = (y1 - y0) * 0.5f;
  art::Sdf outer = art::box(cx, cy, hw, hh, 6);
  art::Shader bronze = [=](float, float y) {
    return art::mix(art::rgb8(210, 156, 86), art::rgb8(110, 66, 30), art::clamp01((y - y0) / (y1 - y0)));
  };
  art::fill(canvas, outer, art::bevelled(outer, bronze, 1.5f, 0.6f));
  art::Sdf inner = art::box(cx, cy, hw - 3, hh - 3, 4);
  art::Shader stone = [=](float x, float y) {
    // Coordinates are scaled by the canvas, not the plate, so plates side by side sample different
    // stretches of the grain.
    float grain = art::fbm(x / canvas.width(), y / canvas.height(), 8, 4, 901);
    art::Rgb c = art::mix(art::rgb8(30, 26, 24), art::rgb8(52, 46, 42), 0.5f + 0.5f * grain);
    // Lit a little from above.
    return c * (1.15f - 0.3f * art::clamp01((y - y0) / (y1 - y0)));
  };
  art::fill(canvas, inner, art::bevelled(inner, stone, 2.0f, -0.5f));
}
