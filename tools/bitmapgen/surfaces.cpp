// The dungeon's surfaces: wall blocks, floor flags, the chasm far below the floor,
// and the frame that marks the up stairs.

#include <algorithm>
#include <cmath>

#include "artlib/canvas.h"
#include "artlib/noise.h"
#include "artlib/paint.h"
#include "artlib/rng.h"
#include "artlib/shapes.h"
#include "artwork.h"
#include "look.h"

using art::Rgb;

namespace {

// One course of a masonry pattern at a point: which block, and how far the point
// lies from the block's edges (left, right, top, bottom) in pixels.
struct BlockHit {
  uint32_t id;
  float left, right, top, bottom;
};

// The pattern repeats every `period` pixels both ways.
BlockHit masonry(float x, float y, float width, float courseHeight, float shiftPerCourse, float period) {
  int course = static_cast<int>(std::floor(y / courseHeight));
  float inCourse = y - course * courseHeight;
  int courses = static_cast<int>(period / courseHeight);
  course = ((course % courses) + courses) % courses;
  float shifted = x + course * shiftPerCourse;
  int column = static_cast<int>(std::floor(shifted / width));
  float inBlock = shifted - column * width;
  int columns = static_cast<int>(period / width);
  uint32_t wrapped = static_cast<uint32_t>(((column % columns) + columns) % columns);
  return {art::hash32(static_cast<uint32_t>(course), wrapped, 7), inBlock, width - inBlock, inCourse,
          courseHeight - inCourse};
}

// Stone with an edge bevel lit from the top left and a mortar joint around it.
// Each block's tone varies by up to `variation` around the stone's.
Rgb dressedStone(const BlockHit& b, Rgb stone, Rgb joint, float jointWidth, float grain, float variation) {
  float edge = std::min({b.left, b.right, b.top, b.bottom});
  if (edge < jointWidth) return joint;
  float toneVariation = 1.0f + variation * (2.0f * art::hashUnit(b.id) - 1.0f);
  Rgb c = stone * (toneVariation * (1.0f + 0.35f * grain));
  float lit = 0.0f;
  const float bevel = 1.6f;
  if (b.top - jointWidth < bevel) lit += 0.22f * (1.0f - (b.top - jointWidth) / bevel);
  if (b.left - jointWidth < bevel) lit += 0.12f * (1.0f - (b.left - jointWidth) / bevel);
  if (b.bottom - jointWidth < bevel) lit -= 0.30f * (1.0f - (b.bottom - jointWidth) / bevel);
  if (b.right - jointWidth < bevel) lit -= 0.16f * (1.0f - (b.right - jointWidth) / bevel);
  return c * (1.0f + lit);
}

}  // namespace

art::Pixels paintWalls(const Fonts&) {
  art::Canvas canvas(32, 32);
  art::shadeAll(canvas, [](float x, float y) {
    float u = x / 32.0f, v = y / 32.0f;
    BlockHit b = masonry(x, y, 16.0f, 8.0f, 8.0f + 3.0f, 32.0f);
    float grain = art::fbm(u, v, 4, 4, 11);
    float pits = art::fbm(u, v, 16, 2, 12);
    // Grey stones, some warmer, some darker, in a joint of dark mortar.
    Rgb warm = art::mix(art::rgb8(86, 80, 74), art::rgb8(106, 88, 68), art::hashUnit(b.id, 1));
    if (art::hashUnit(b.id, 4) < 0.2f) warm = warm * 0.72f;
    Rgb c = dressedStone(b, warm, art::rgb8(34, 29, 26) * (1.0f + 0.5f * grain), 0.8f, grain * 1.3f, 0.2f);
    if (pits > 0.42f) c = c * 0.7f;
    // Torchlight: the middle of the wall catches the most light, the top the least.
    float light = 0.78f + 0.3f * std::sin(3.14159f * std::clamp(v * 1.1f, 0.0f, 1.0f));
    return c * light;
  });
  return canvas.toPixels(false);
}

art::Pixels paintFloor(const Fonts&) {
  art::Canvas canvas(32, 32);
  art::shadeAll(canvas, [](float x, float y) {
    float u = x / 32.0f, v = y / 32.0f;
    // Four square flags, their joints wandering a little as hand-cut stone does.
    float wx = x + 0.9f * art::fbm(u, v, 2, 2, 24), wy = y + 0.9f * art::fbm(u, v, 2, 2, 25);
    BlockHit b = masonry(wx, wy, 16.0f, 16.0f, 0.0f, 32.0f);
    float grain = art::fbm(u, v, 4, 4, 21);
    Rgb tone = art::mix(art::rgb8(76, 68, 60), art::rgb8(86, 74, 62), art::hashUnit(b.id, 2));
    Rgb c = dressedStone(b, tone, art::rgb8(36, 31, 27), 0.6f, grain * 1.4f, 0.06f);
    // A hairline crack across some flags.
    float crack = std::fabs(art::fbm(u, v, 3, 3, 23 + b.id % 5));
    if (art::hashUnit(b.id, 3) < 0.5f && crack < 0.03f) c = c * 0.72f;
    // Wear: the middle of each flag is smoother and slightly lighter.
    float centre = std::min({b.left, b.right, b.top, b.bottom}) / 8.0f;
    return c * (0.92f + 0.12f * std::min(centre, 1.0f));
  });
  return canvas.toPixels(false);
}

art::Pixels paintUnderPlane(const Fonts&) {
  art::Canvas canvas(256, 256);
  art::shadeAll(
      canvas,
      [](float x, float y) {
        float u = x / 256.0f, v = y / 256.0f;
        float rock = art::fbm(u, v, 4, 6, 31);
        float ridge = 1.0f - std::fabs(art::fbm(u, v, 8, 4, 32));
        art::CellSample cell = art::cellular(u, v, 7, 33);
        float seam = cell.f2 - cell.f1;
        Rgb c = art::mix(art::rgb8(16, 13, 12), art::rgb8(58, 48, 40), art::clamp01(0.45f + 0.6f * rock));
        c = c * (0.75f + 0.35f * ridge * ridge);
        // Fissures between the rock plates; a few of them glow with heat far below.
        if (seam < 0.09f) {
          float depth = 1.0f - seam / 0.09f;
          float heat = art::hashUnit(cell.id) < 0.35f ? depth * depth : 0.0f;
          c = art::mix(c, art::rgb8(8, 6, 6), depth * 0.85f);
          c = c + art::rgb8(150, 52, 12) * (heat * (0.6f + 0.4f * rock));
        }
        return c;
      },
      2);
  return canvas.toPixels(false);
}

art::Pixels paintStairsMarker(const Fonts&) {
  art::Canvas canvas(32, 32);
  art::Sdf frame = art::subtract(art::box(16, 16, 15, 15, 2), art::box(16, 16, 11.5f, 11.5f, 1));
  art::fill(canvas, frame, art::bevelled(frame, art::flat(art::rgb8(168, 164, 156)), 1.6f, 0.45f));
  // Two chevrons pointing north, up the stairs.
  for (float tip : {9.0f, 15.0f}) {
    art::Sdf chevron = art::unite(art::segment({10.5f, tip + 5.5f}, {16, tip}, 1.2f),
                                  art::segment({16, tip}, {21.5f, tip + 5.5f}, 1.2f));
    art::fill(canvas, chevron, art::rgb8(196, 192, 184));
  }
  return canvas.toPixels(true);
}
