// The fireballs drawn: two flat pink flames over each, at 0.3 and 1.0 above the floor.
#include "core/grid.h"
#include "enemies/fireballs.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "sys/gfx/device.h"

namespace {
// Draws each occupied fireball slot as one textured quad placed twice, at two heights, with the
// slot's alpha as its opacity, so a spent fireball fades out on screen. Only the world matrix
// differs between the two draws.
constexpr int FlameTexture = 134;
}  // namespace

void Fireballs::draw(sys::Device& device) const {
  for (int i = 0; i < FireballSlots; ++i) {
    if (facing[i] == Facing::None) continue;
    const uint32_t colour = sys::argb(static_cast<uint32_t>(alpha[i]) & 0xFF, 255, 128, 255);
    QuadVertex quad[4];
    makeVertex(quad[0], -1, 0, 1, colour, 0, 0);
    makeVertex(quad[1], 1, 0, 1, colour, 1, 0);
    makeVertex(quad[2], 1, 0, -1, colour, 1, 1);
    makeVertex(quad[3], -1, 0, -1, colour, 0, 1);
    // The quad reaches 1 to either side of its centre, so this shift puts the fireball's position
    // at a corner of the quad.
    const float x = posX[i] * RenderScale + 1.0f, z = posZ[i] * RenderScale - 1.0f;
    for (float height : {0.3f, 1.0f}) {
      sys::Matrix world;
      device.setTransform(sys::TransformKind::World, worldMatrix(world, x, height, z, 1, 1, 1, 0, 0));
      device.setTexture(0, bitmapTextures.texture(FlameTexture));
      device.setVertexFormat(sys::QuadVertexFormat);
      device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(QuadVertex));
    }
  }
}
