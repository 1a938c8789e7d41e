// The effects drawn: each active slot a coloured, textured square, scaled and turned.
#include "core/grid.h"
#include "models/effect_system.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "sys/gfx/device.h"

namespace {

// Spark and Aura share bitmap 136.
int textureOf(EffectKind kind) {
  switch (kind) {
    case EffectKind::Spark: return 136;
    case EffectKind::Flash: return 137;
    case EffectKind::Ring: return 138;
    case EffectKind::SoulGlow: return 133;
    case EffectKind::Smoke: return 134;
    case EffectKind::BurstRing: return 139;
    case EffectKind::LevelUpBanner: return 142;
    case EffectKind::Aura: return 136;
  }
  // Reached only by a value that matches no enumerator, which the int32_t behind the enum allows.
  return 136;
}

// Wraps instead of clamping: 256 becomes 0 and -1 becomes 255, so colour values have to stay
// within 0 .. 255 by the time they are drawn.
uint32_t lowByte(int32_t value) { return static_cast<uint32_t>(value) & 0xFF; }

}  // namespace

void EffectSystem::draw(sys::Device& device) const {
  for (const Effect& e : slots) {
    if (e.active == 0) continue;
    const uint32_t colour = sys::argb(lowByte(e.alpha), lowByte(e.red), lowByte(e.green), lowByte(e.blue));
    QuadVertex quad[4];
    makeVertex(quad[0], -1, 0, 1, colour, 0, 0);
    makeVertex(quad[1], 1, 0, 1, colour, 1, 0);
    makeVertex(quad[2], 1, 0, -1, colour, 1, 1);
    makeVertex(quad[3], -1, 0, -1, colour, 0, 1);
    sys::Matrix world;
    // Scales are thousandths of a square that runs from -1 to 1, so a scale of 1000 draws it 2
    // render units wide.
    worldMatrix(world, e.x * RenderScale, e.y * RenderScale, e.z * RenderScale, e.scaleX * 0.001f, e.scaleY * 0.001f,
                e.scaleZ * 0.001f, e.angleX, e.angleY);
    device.setVertexFormat(sys::QuadVertexFormat);
    device.setTransform(sys::TransformKind::World, world);
    device.setTexture(0, bitmapTextures.texture(textureOf(e.kind)));
    // Smoke stays behind walls and models; everything else shows through.
    if (e.kind == EffectKind::Smoke) device.setRenderState(sys::RenderState::ZEnable, 1u);
    device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(QuadVertex));
    // Puts the depth test back off, or the slots after a smoke would be hidden by walls too.
    // Nothing here turns it off before the first slot, so the caller has to.
    if (e.kind == EffectKind::Smoke) device.setRenderState(sys::RenderState::ZEnable, 0u);
  }
}
