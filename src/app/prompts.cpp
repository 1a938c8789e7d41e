/*
 * Draws the quit and save prompts as flat quads placed in the world, not on the screen. Each
 * public function picks an anchor point, the current choice and a picture, and drawPrompt does the
 * rest through drawFlatQuad. The choices are only read here.
 */
#include "app/prompts.h"

#include "app/prompt_state.h"
#include "core/game_state.h"
#include "dungeon/floor_layout.h"
#include "dungeon/room_coordinates.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "player/player.h"

namespace {

constexpr int SavePicture = 151;
constexpr int QuitPicture = 157;

// Corners are x, z pairs in order around the quad, since the fan builds triangles 0-1-2 and 0-2-3.
// The first two corners get the top of the texture (v = 0).
void drawFlatQuad(sys::Device& device, const float (&corners)[4][2], float u0, float u1, uint32_t colour,
                  const sys::Texture* texture, bool textured) {
  QuadVertex quad[4];
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i)
    makeVertex(quad[i], corners[i][0], 0, corners[i][1], colour, textured ? us[i] : 0, textured ? vs[i] : 0);
  device.setTexture(0, texture);
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, quad, sizeof(QuadVertex));
}

// Both prompts: the picture of the current choice (left half for 0, right half for 1),
// 2 x 1 render units, floating 1.0 above the floor, over everything.
void drawPrompt(sys::Device& device, float x0, float z0, int32_t choice, int picture, bool backing) {
  device.setRenderState(sys::RenderState::ZEnable, 0u);
  device.setVertexFormat(sys::QuadVertexFormat);
  sys::Matrix world;
  device.setTransform(sys::TransformKind::World, worldMatrix(world, -0.1f, 1.0f, 1.0f, 1, 1, 1, 0, 0));
  if (backing) {
    // Reaches 0.3 past the picture at the sides and 0.5 at the other two edges, 2.6 x 2 in all.
    // With depth off the drawing order decides, so it must come before the picture.
    const float panel[4][2] = {
        {x0 - 0.3f, z0 + 0.5f}, {x0 + 2.3f, z0 + 0.5f}, {x0 + 2.3f, z0 - 1.5f}, {x0 - 0.3f, z0 - 1.5f}};
    drawFlatQuad(device, panel, 0, 0, sys::argb(150, 0, 0, 0), nullptr, false);
  }
  const float face[4][2] = {{x0, z0}, {x0 + 2, z0}, {x0 + 2, z0 - 1}, {x0, z0 - 1}};
  const float u0 = choice == 0 ? 0.0f : 0.5f;
  drawFlatQuad(device, face, u0, u0 + 0.5f, 0xFFFFFFFF, bitmapTextures.texture(picture), true);
  // playDraw's opaque models expect to find depth on, so it must not stay off.
  device.setRenderState(sys::RenderState::ZEnable, 1u);
}

}  // namespace

void drawQuitPrompt(sys::Device& device) {
  drawPrompt(device, player.posX * 0.001f, player.posZ * 0.001f, quitChoice, QuitPicture, false);
}

void drawSavePrompt(sys::Device& device) {
  // A floor outside the tables falls back to entry 0, which keeps the index valid.
  const int f = currentFloor >= 0 && currentFloor < FloorCount ? currentFloor : 0;
  drawPrompt(device, roomCornerX(floorLayout.stoneX[f]) * RenderScale, roomCornerZ(floorLayout.stoneZ[f]) * RenderScale,
             saveChoice, SavePicture, true);
}
