// The monsters drawn: each kind's model in the clip its state plays, at its place,
// height, yaw, scale and opacity; and the health bars of monsters hit lately.
#include <algorithm>
#include <cstdlib>

#include "core/grid.h"
#include "enemies/enemy_manager.h"
#include "models/model.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "player/player.h"
#include "sys/gfx/device.h"

namespace {

constexpr int PanelTexture = 131;  // the status panel: its soul-bar frame

// Monsters are drawn up to 10000 to either side, 9500 north and 7000 south of the hero.
bool inViewWindow(int32_t x, int32_t z) {
  const int32_t hz = std::abs(player.posZ), az = std::abs(z);
  return player.posX - 10000 < x && x < player.posX + 10000 && hz - 9500 < az && az < hz + 7000;
}

// The clip a state shows. An appearing monster was just placed with its walk at the
// start and stands still: it shows that first walking pose while it materialises.
EnemyClip shownClip(EnemyState state) {
  switch (state) {
    case EnemyState::Attack: return EnemyClip::Attack;
    case EnemyState::Dying:
    case EnemyState::Fading: return EnemyClip::Die;
    case EnemyState::Hurt: return EnemyClip::Hurt;
    default: return EnemyClip::Walk;
  }
}

void drawFlatQuad(sys::Device& device, float length, float depth, uint32_t colour, const sys::Texture* texture,
                  float u0, float u1, float v0, float v1) {
  QuadVertex quad[4];
  makeVertex(quad[0], 0, 0, 0, colour, u0, v0);
  makeVertex(quad[1], length, 0, 0, colour, u1, v0);
  makeVertex(quad[2], length, 0, -depth, colour, u1, v1);
  makeVertex(quad[3], 0, 0, -depth, colour, u0, v1);
  device.setTexture(0, texture);
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(QuadVertex));
}

}  // namespace

void EnemyManager::drawMonster(sys::Device& device, Model& model, int i) const {
  model.setTime(static_cast<float>(clipTime[i][clipIndex(shownClip(state[i]))]) * 0.001f);
  sys::Matrix world;
  worldMatrix(world, posX[i] * RenderScale + 1.0f, posY[i] * RenderScale, posZ[i] * RenderScale - 1.0f,
              scaleX[i] * 0.001f, scaleY[i] * 0.001f, scaleZ[i] * 0.001f, 0, yawDeg[i]);
  model.draw(device, world, opacity[i] * 0.001f);
}

void EnemyManager::drawOpaque(sys::Device& device, EnemyModels& models) const {
  for (int i = 0; i < EnemySlots; ++i) {
    Model* model = models[kindIndex(kind[i])].get();
    if (occupied(i) && opacity[i] == 1000 && model != nullptr && inViewWindow(posX[i], posZ[i]))
      drawMonster(device, *model, i);
  }
}

void EnemyManager::drawTranslucent(sys::Device& device, EnemyModels& models) const {
  for (int i = 0; i < EnemySlots; ++i) {
    Model* model = models[kindIndex(kind[i])].get();
    if (occupied(i) && opacity[i] != 1000 && model != nullptr && inViewWindow(posX[i], posZ[i]))
      drawMonster(device, *model, i);
  }
}

void EnemyManager::drawHealthBars(sys::Device& device, int32_t floor) const {
  for (int i = 0; i < EnemySlots; ++i) {
    if (!occupied(i) || hpBarTimer[i] == 0) continue;
    sys::Matrix world;
    device.setTransform(sys::TransformKind::World, worldMatrix(world, (posX[i] + 500) * RenderScale, 0,
                                                               (posZ[i] - 1000) * RenderScale, 1, 1, 1, 0, 0));
    device.setVertexFormat(sys::QuadVertexFormat);
    // The frame, then the cyan fill: the part of the floor's starting hp left.
    drawFlatQuad(device, 1.0f, 0.1f, 0xFFFFFFFF, bitmapTextures.texture(PanelTexture), 0.26171875f, 0.84765625f,
                 0.515625f, 0.6875f);
    const float left = floor > 0 ? static_cast<float>(hp[i]) / static_cast<float>(3 * floor) : 0.0f;
    drawFlatQuad(device, left, 0.05f, sys::argb(255, 0, 255, 255), nullptr, 0, 0, 0, 0);
  }
}

int EnemyManager::shadows(ShadowCaster (&out)[EnemySlots]) const {
  int count = 0;
  for (int i = 0; i < EnemySlots; ++i) {
    if (!occupied(i)) continue;
    // The blob fades with a fading monster.
    const int32_t grey = state[i] == EnemyState::Fading ? std::max(opacity[i] / 10, 0) : 100;
    out[count++] = ShadowCaster{posX[i], posY[i], posZ[i], grey};
  }
  return count;
}
