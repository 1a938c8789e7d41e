// The magic circle drawn: its glowing square on the floor and the circle model above it.
#include "models/model.h"
#include "models/placement.h"
#include "pickups/magic_circle.h"
#include "pickups/view_window.h"
#include "platform/bitmap_textures.h"
#include "sys/gfx/render_types.h"

namespace {

constexpr int GlowTexture = 141;  // the circle picture on its right quarter

}  // namespace

void MagicCircle::drawGlow(sys::Device& device) const {
  if (present != 1) return;
  device.setVertexFormat(sys::QuadVertexFormat);
  // A 2 x 2 square tinted toward cyan and yellow at two corners, alpha 120.
  QuadVertex square[4];
  makeVertex(square[0], 0, 0, 0, sys::argb(120, 255, 255, 255), 0.75f, 0);
  makeVertex(square[1], 2, 0, 0, sys::argb(120, 0, 255, 255), 1, 0);
  makeVertex(square[2], 2, 0, -2, sys::argb(120, 255, 255, 0), 1, 1);
  makeVertex(square[3], 0, 0, -2, sys::argb(120, 255, 255, 255), 0.75f, 1);
  sys::Matrix world;
  device.setTransform(sys::TransformKind::World,
                      worldMatrix(world, x / 1000.0f + 0.15f, 0, z / 1000.0f - 0.15f, 0.8f, 1.0f, 0.8f, 0, 0));
  device.setTexture(0, bitmapTextures.texture(GlowTexture));
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, square, sizeof(QuadVertex));
}

void MagicCircle::draw(sys::Device& device, Model* circleModel) const {
  device.setRenderState(sys::RenderState::SrcBlend, sys::Blend::SrcAlpha);
  device.setRenderState(sys::RenderState::DestBlend, sys::Blend::One);
  if (present != 1 || circleModel == nullptr || !inViewWindow(x, z, ThingWindow)) return;
  sys::Matrix world;
  worldMatrix(world, x / 1000.0f + 1.0f, riseHeight / 1000.0f, z / 1000.0f - 1.0f, 0.8f, 1.0f, 0.8f, 0, spinDeg);
  circleModel->draw(device, world, 1.0f);
}
