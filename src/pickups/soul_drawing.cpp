// The souls drawn as small glowing squares, with a trail behind those that home on the hero.
#include "core/angle_tables.h"
#include "models/placement.h"
#include "pickups/soul_set.h"
#include "pickups/view_window.h"
#include "platform/bitmap_textures.h"
#include "sys/gfx/render_types.h"

namespace {

// Draws each soul in use as one flat square, tinted with its own colour and with its life as
// alpha. The slots are only read here: SoulSet::update moves the souls and keeps the heading and
// homing count that the trail is built from. The texture and vertex format are set once before the
// loop and shared by the squares, while each square gets its own world matrix.
constexpr int SoulTexture = 136;

void drawSquare(sys::Device& device, const QuadVertex* square, float x, float y, float z, float sx, float sy,
                float sz) {
  sys::Matrix world;
  device.setTransform(sys::TransformKind::World, worldMatrix(world, x, y, z, sx, sy, sz, 0, 0));
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, square, sizeof(QuadVertex));
}

}  // namespace

void SoulSet::draw(sys::Device& device) const {
  device.setVertexFormat(sys::QuadVertexFormat);
  device.setTexture(0, bitmapTextures.texture(SoulTexture));
  for (int i = 0; i < SoulCount; ++i) {
    if (state[i] == static_cast<int32_t>(SoulState::Free) || !inViewWindow(x[i], z[i], ThingWindow)) continue;
    const uint32_t colour = sys::argb(static_cast<uint32_t>(life[i]) & 0xFF, static_cast<uint32_t>(red[i]) & 0xFF,
                                      static_cast<uint32_t>(green[i]) & 0xFF, static_cast<uint32_t>(blue[i]) & 0xFF);
    QuadVertex square[4];
    // The corners run from -1 to 1, so the size is half the width: a sizeX of 300 gives a square
    // 0.6 render units across.
    makeVertex(square[0], -1, 0, 1, colour, 0, 0);
    makeVertex(square[1], 1, 0, 1, colour, 1, 0);
    makeVertex(square[2], 1, 0, -1, colour, 1, 1);
    makeVertex(square[3], -1, 0, -1, colour, 0, 1);
    const float sx = sizeX[i] / 1000.0f, sy = sizeY[i] / 1000.0f, sz = sizeZ[i] / 1000.0f;
    float px = x[i] / 1000.0f, pz = z[i] / 1000.0f;
    const float py = y[i] / 1000.0f;
    drawSquare(device, square, px, py, pz, sx, sy, sz);
    if (homeSteps[i] == 0) continue;
    // The trail: five copies 0, 2, 6, 12 and 20 speed steps back along the heading.
    for (int w = 0; w <= 8; w += 2) {
      // The steps add up, because px and pz keep their moved values. With speed 20 and heading 0
      // the copies lie 0, 0.04, 0.12, 0.24 and 0.4 behind the soul.
      px -= w * speed[i] * angleTables.cosDeg[heading[i]] * 0.001f;
      pz -= w * speed[i] * angleTables.sinDeg[heading[i]] * 0.001f;
      drawSquare(device, square, px, py, pz, sx, sy, sz);
    }
  }
}
