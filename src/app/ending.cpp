// The ending: the fifteen monsters one after another, the sliding picture, the closing picture.
#include "app/ending.h"

#include <algorithm>

#include "app/ending_state.h"
#include "app/model_slots.h"
#include "core/grid.h"
#include "dungeon/map_renderer.h"
#include "models/model.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "platform/render_device.h"
#include "sys/math/matrix.h"

namespace {

constexpr int SlidingPicture = 155;
constexpr int ClosingPicture = 156;
constexpr int32_t ParadeHeight = 8000;
constexpr int32_t FadeStep = 5;            // parade opacity, thousandths a step
constexpr int32_t ClosingHeight = 7000;    // where the closing picture stops rising
constexpr int32_t ClosingFadeFull = 2550;  // alpha 255

// When each kind comes on and where it stands, in EnemyKind order.
struct ParadeEntry {
  int32_t frame;
  int32_t x, z;
};
// clang-format off
constexpr ParadeEntry parade[EnemyKindCount] = {
    { 600, 10000, -5000},  // Sasori
    { 900,  8000, -3000},  // Mushroom
    {1200, 10000, -3000},  // Rabbit
    {1500,  8000, -5000},  // Zombie
    {1800,  9000, -4000},  // Death
    {2100, 10000, -4500},  // Mummy
    {2400,  8000, -5000},  // Skeleton
    {2700,  9000, -4200},  // Golem
    {3000, 10000, -4000},  // Knight
    {3300,  9000, -3500},  // Wizard
    {3600, 10000, -4700},  // Golem2
    {3900,  8000, -4500},  // Giant
    {4200,  9500, -3500},  // Satan
    {4500,  9700, -4500},  // Knight2
    {4700,  9000, -4000},  // Dog
};
// clang-format on
static_assert(parade[EnemyKindCount - 1].frame == ClosingFrom);

// A 2 x 2 picture lying flat, in white of the given alpha, at `world`.
void drawFlatPicture(sys::Device& device, const sys::Matrix& world, uint32_t alpha, int bitmap) {
  const uint32_t colour = sys::argb(alpha, 255, 255, 255);
  QuadVertex quad[4];
  makeVertex(quad[0], -1, 0, 1, colour, 0, 0);
  makeVertex(quad[1], 1, 0, 1, colour, 1, 0);
  makeVertex(quad[2], 1, 0, -1, colour, 1, 1);
  makeVertex(quad[3], -1, 0, -1, colour, 0, 1);
  device.setTransform(sys::TransformKind::World, world);
  device.setTexture(0, bitmapTextures.texture(bitmap));
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(QuadVertex));
}

// One step of the closing picture: it rises, its alpha creeping up a tenth a step,
// and once at its height fades in quickly the rest of the way.
void advanceClosing() {
  closingRise += 20;
  if (closingRise >= ClosingHeight) {
    closingRise = ClosingHeight;
    closingFade += 80;
  } else {
    closingFade += 1;
  }
  closingFade = std::min(closingFade, ClosingFadeFull);
}

}  // namespace

void endingUpdate() {
  if (sys::Device* device = renderDevice.device())
    device->setTransform(sys::TransformKind::View,
                         sys::lookAtLH({10.0f, 11.0f, -7.0f}, {10.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}));
  endingFrame = endingFrame + 1;
  const int32_t n = endingFrame;
  creditsZ = creditsZ + 1;
  for (int k = 0; k < EnemyKindCount; ++k) {
    if (parade[k].frame != n) continue;
    paradeX[k] = parade[k].x;
    paradeY[k] = ParadeHeight;
    paradeZ[k] = parade[k].z;
    paradeState[k] = ParadeFadingIn;
    paradeAlpha[k] = 0;
  }
  // Each monster fades in to full and, in the same step it gets there, starts back out.
  for (int k = 0; k < EnemyKindCount; ++k) {
    if (paradeState[k] == ParadeFadingIn) {
      paradeAlpha[k] += FadeStep;
      if (paradeAlpha[k] > 1000) paradeState[k] = ParadeFadingOut;
    }
    if (paradeState[k] == ParadeFadingOut) {
      paradeAlpha[k] -= FadeStep;
      if (paradeAlpha[k] < 0) paradeState[k] = ParadeHidden;
    }
  }
}

void endingDraw() {
  sys::Device* device = renderDevice.device();
  using sys::RenderState;
  if (device != nullptr) {
    mapRenderer.drawUnderPlane(*device);
    device->setRenderState(RenderState::Lighting, 1u);
    for (int k = 0; k < EnemyKindCount; ++k) {
      Model* model = enemyModels[k].get();
      if (paradeState[k] == ParadeHidden || model == nullptr) continue;
      // The models keep the pose they were loaded with.
      sys::Matrix world;
      worldMatrix(world, paradeX[k] * RenderScale + 1.0f, paradeY[k] * RenderScale, paradeZ[k] * RenderScale - 1.0f, 1,
                  1, 1, 0, 0);
      model->draw(*device, world, paradeAlpha[k] * 0.001f);
    }
    device->setRenderState(RenderState::Lighting, 0u);
    device->setRenderState(RenderState::ZEnable, 0u);
    device->setVertexFormat(sys::QuadVertexFormat);
    sys::Matrix world;
    drawFlatPicture(
        *device,
        worldMatrix(world, creditsX * RenderScale, creditsY * RenderScale, creditsZ * RenderScale, 1, 1, 1, 0, 0), 255,
        SlidingPicture);
    device->setRenderState(RenderState::ZEnable, 1u);
  }
  if (endingFrame <= ClosingFrom) return;
  // The closing picture shows with the alpha it had before this step moves it on.
  const uint32_t alpha = static_cast<uint32_t>(closingFade / 10);
  advanceClosing();
  if (device == nullptr) return;
  device->setRenderState(RenderState::ZEnable, 0u);
  sys::Matrix world;
  drawFlatPicture(*device, worldMatrix(world, 10.0f, closingRise * RenderScale, -4.0f, 1, 1, 1, 0, 0), alpha,
                  ClosingPicture);
  device->setRenderState(RenderState::ZEnable, 1u);
}
