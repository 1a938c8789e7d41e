// The soft dark blobs under the hero, the monsters, the keys and the crystals.
#include <cstdlib>

#include "core/grid.h"
#include "models/effect_system.h"
#include "models/placement.h"
#include "sys/gfx/device.h"

namespace {

// One blob from (x0, z0) to (x1, z1) at height y, render units, world identity.
void drawBlob(sys::Device& device, float x0, float x1, float z0, float z1, float y, uint32_t colour) {
  QuadVertex quad[4];
  makeVertex(quad[0], x0, y, z0, colour, 0, 0);
  makeVertex(quad[1], x1, y, z0, colour, 1, 0);
  makeVertex(quad[2], x1, y, z1, colour, 1, 1);
  makeVertex(quad[3], x0, y, z1, colour, 0, 1);
  device.setVertexFormat(sys::QuadVertexFormat);
  // The corners are already in render units, so the world transform left by an earlier draw has to
  // be cleared or it would move the blob.
  device.setTransform(sys::TransformKind::World, sys::Matrix::identity());
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(QuadVertex));
}

// Shadows other than the hero's show 10000 to either side, 9500 north and 7000 south.
bool nearHero(int32_t heroX, int32_t heroZ, int32_t x, int32_t z) {
  // Depth is compared by magnitude, with both bounds exclusive. For a hero at z -20000, a caster
  // shows when its z lies between -10500 and -27000. The sign of z plays no part.
  const int32_t hz = std::abs(heroZ), az = std::abs(z);
  return heroX - 10000 < x && x < heroX + 10000 && hz - 9500 < az && az < hz + 7000;
}

float render(int32_t world) { return static_cast<float>(world) * RenderScale; }

}  // namespace

void EffectSystem::drawKeyShadows(sys::Device& device, int32_t heroX, int32_t heroZ,
                                  std::span<const ShadowCaster> keys) const {
  for (const ShadowCaster& k : keys) {
    if (!nearHero(heroX, heroZ, k.x, k.z)) continue;
    const float x = render(k.x), z = render(k.z);
    // The stored point is a room corner, so the blob is shifted inward: a square of side 1.2
    // centred 0.9 along x and -0.9 along z from it. Height and colour are fixed; the caster's own
    // y and grey are not used.
    drawBlob(device, x + 0.3f, x + 1.5f, z - 0.3f, z - 1.5f, 0.01f, 0xFF505050);
  }
}

void EffectSystem::drawHeroShadow(sys::Device& device, int32_t worldX, int32_t worldY, int32_t worldZ) const {
  const float x = render(worldX), z = render(worldZ);
  // A smaller square, side 1, centred 1 along x and -1 along z from the stored point. It follows
  // the hero's height, and its grey 0x64 is 100, the same as a ShadowCaster's default.
  drawBlob(device, x + 0.5f, x + 1.5f, z - 0.5f, z - 1.5f, render(worldY) - 0.05f, 0xFF646464);
}

void EffectSystem::drawEnemyShadows(sys::Device& device, int32_t heroX, int32_t heroZ,
                                    std::span<const ShadowCaster> enemies) const {
  for (const ShadowCaster& e : enemies) {
    if (!nearHero(heroX, heroZ, e.x, e.z)) continue;
    // Negative greys are raised to 0 before the mask, which would otherwise turn -5 into 251, a
    // light grey for a monster that has almost faded.
    const uint32_t grey = static_cast<uint32_t>(e.grey < 0 ? 0 : e.grey) & 0xFF;
    const float x = render(e.x), z = render(e.z);
    drawBlob(device, x + 0.3f, x + 1.5f, z - 0.3f, z - 1.5f, render(e.y) - 0.05f, sys::argb(255, grey, grey, grey));
  }
}

void EffectSystem::drawCrystalShadows(sys::Device& device, int32_t heroX, int32_t heroZ,
                                      std::span<const ShadowCaster> crystals) const {
  for (const ShadowCaster& c : crystals) {
    if (!nearHero(heroX, heroZ, c.x, c.z)) continue;
    const float x = render(c.x), z = render(c.z);
    // The same size as a key's blob but centred 1.1 along x and -0.8 along z, also at a fixed
    // height. The three channels differ (51, 55, 25), so the tint is not a pure grey.
    drawBlob(device, x + 0.5f, x + 1.7f, z - 0.2f, z - 1.4f, 0.01f, 0xFF333719);
  }
}
