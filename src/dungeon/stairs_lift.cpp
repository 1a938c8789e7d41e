/*
 * Moves the stair rides on by one step per update and draws the glass lift and the floor marker
 * when their stairs are near the hero. The object holds no data of its own: the rides live in the
 * globals of stairs_state.h, and one begins when descendState or ascending is set there. update
 * changes liftDepth, draw turns it into the lift's height, and a finished ride writes gameState to
 * ask for the floor change.
 */
#include "dungeon/stairs_lift.h"

#include <cstdlib>

#include "core/game_state.h"
#include "dungeon/stairs_state.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "player/player.h"

StairsLift stairsLift;

namespace {

constexpr int UpStairsMarkerTexture = 148;

// Stairs are drawn only in the window around the hero that doors and stones use too.
bool nearHero(int32_t x, int32_t z) {
  // z is 0 or negative, so magnitudes grow southward: with the hero at z -20000, stairs with a
  // magnitude between 9500 and 27000 pass.
  const int32_t hz = std::abs(player.posZ);
  return std::abs(x - player.posX) < 10000 && hz - 10500 < std::abs(z) && std::abs(z) < hz + 7000;
}

void drawFan(sys::Device& device, const QuadVertex* vertices, uint32_t count) {
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, count - 2, vertices, sizeof(QuadVertex));
}

void drawLift(sys::Device& device) {
  constexpr uint32_t Glass = 0x37FFFFFF;  // white at alpha 55
  struct Corner {
    float x, y, z;
  };
  // The south and west faces, the north and east faces, then the top.
  constexpr Corner southWest[6] = {{0, 0.25f, -2}, {2, 0.25f, -2}, {2, 0, -2}, {0, 0, -2}, {0, 0, 0}, {0, 0.25f, 0}};
  constexpr Corner northEast[6] = {{2, 0.25f, 0}, {0, 0.25f, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, -2}, {2, 0.25f, -2}};
  constexpr Corner top[4] = {{0, 0.25f, 0}, {2, 0.25f, 0}, {2, 0.25f, -2}, {0, 0.25f, -2}};
  sys::Matrix world;
  device.setTransform(sys::TransformKind::World,
                      worldMatrix(world, downStairX * 0.001f, liftDepth * 0.001f, downStairZ * 0.001f, 1, 1, 1, 0, 0));
  device.setTexture(0, nullptr);
  auto fan = [&](const Corner* corners, uint32_t count) {
    QuadVertex vertices[6];
    for (uint32_t i = 0; i < count; ++i) makeVertex(vertices[i], corners[i].x, corners[i].y, corners[i].z, Glass, 0, 0);
    drawFan(device, vertices, count);
  };
  fan(southWest, 6);
  fan(northEast, 6);
  fan(top, 4);
}

void drawUpStairsMarker(sys::Device& device) {
  constexpr uint32_t Faint = 0xC8FFFFFF;  // white at alpha 200
  QuadVertex vertices[4];
  // Raised 0.01 above the floor plane at y 0, so the two do not fight over the same depth.
  makeVertex(vertices[0], 0, 0.01f, 0, Faint, 0, 0);
  makeVertex(vertices[1], 2, 0.01f, 0, Faint, 1, 0);
  makeVertex(vertices[2], 2, 0.01f, -2, Faint, 1, 1);
  makeVertex(vertices[3], 0, 0.01f, -2, Faint, 0, 1);
  sys::Matrix world;
  device.setTransform(sys::TransformKind::World,
                      worldMatrix(world, upStairX * 0.001f, 0, upStairZ * 0.001f, 1, 1, 1, 0, 0));
  device.setTexture(0, bitmapTextures.texture(UpStairsMarkerTexture));
  drawFan(device, vertices, 4);
}

}  // namespace

void StairsLift::update() {
  if (descendState == 1) {
    liftDepth += 20;
    // Starting from 0, 120 steps reach exactly 2400 and the 121st, at 2420, ends the ride.
    if (liftDepth > 2400) gameState = Descend;
  } else if (descendState == 3) {
    liftDepth -= 20;
    if (liftDepth <= 0) descendState = 0;
  }
  // Tested apart from the lift, so if both rides ended in one frame Ascend would be the state
  // kept.
  if (ascending == 1) {
    climbDepth += 20;
    if (climbDepth > 2400) gameState = Ascend;
  }
}

void StairsLift::draw(sys::Device& device) {
  device.setVertexFormat(sys::QuadVertexFormat);
  if (hasDownStair != 0 && nearHero(downStairX, downStairZ)) drawLift(device);
  if (hasUpStair != 0 && nearHero(upStairX, upStairZ)) drawUpStairsMarker(device);
}
