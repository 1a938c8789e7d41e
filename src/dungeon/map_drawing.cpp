// Drawing the current floor around the hero, the planes below it and the backdrop.
#include "core/game_state.h"
#include "dungeon/cell_code.h"
#include "dungeon/floor_map.h"
#include "dungeon/map_renderer.h"
#include "dungeon/stairs_state.h"
#include "models/model.h"
#include "models/placement.h"
#include "platform/bitmap_textures.h"
#include "player/player.h"

namespace {

constexpr int WallTexture = 129;
constexpr int FloorTexture = 130;
constexpr int UnderPlaneTexture = 143;

// Sets the device's world matrix, which stays in force for every later draw until it is set again.
void setWorld(sys::Device& device, const sys::Matrix& world) { device.setTransform(sys::TransformKind::World, world); }

sys::Matrix placed(float x, float y, float z) {
  sys::Matrix world;
  return worldMatrix(world, x, y, z, 1, 1, 1, 0, 0);
}

// Width of a grid column in tenths of a render unit, by what stands in it: the narrow
// wall-line columns are 0.5, the room columns 2.0.
int columnWidth(CellCode code) {
  switch (code) {
    case CellCode::GapX:
    case CellCode::OuterWallX:
    case CellCode::WallX:
    case CellCode::Post:
    case CellCode::OuterPost: return 5;
    default: return 20;
  }
}

// The plane runs from z 60 to farZ, and farV grows with it so the pattern keeps nearly one size:
// 87 units over 5 repeats is 17.4 each, 120 over 7 is about 17.1.
void drawPlaneBelow(sys::Device& device, float farZ, float farV) {
  device.setVertexFormat(sys::QuadVertexFormat);
  setWorld(device, placed(1, 1, 1));
  device.setTexture(0, bitmapTextures.texture(UnderPlaneTexture));
  device.setTextureStageState(0, sys::TextureStageState::AddressU, sys::TextureAddress::Mirror);
  device.setTextureStageState(0, sys::TextureStageState::AddressV, sys::TextureAddress::Mirror);
  QuadVertex plane[4];
  makeVertex(plane[0], -30, -12, 60, 0xFFA0A0A0, 0, 0);
  makeVertex(plane[1], 72, -12, 60, 0xFFA0A0A0, 5, 0);
  makeVertex(plane[2], 72, -12, farZ, 0xFFA0A0A0, 5, farV);
  makeVertex(plane[3], -30, -12, farZ, 0xFFA0A0A0, 0, farV);
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, plane, sizeof(QuadVertex));
  // Wrap has to come back here: the floor and wall pieces repeat their textures up to 18 times and
  // set no address mode themselves.
  device.setTextureStageState(0, sys::TextureStageState::AddressU, sys::TextureAddress::Wrap);
  device.setTextureStageState(0, sys::TextureStageState::AddressV, sys::TextureAddress::Wrap);
}

}  // namespace

void MapRenderer::drawPiece(sys::Device& device, Piece piece) {
  const sys::VertexBuffer* buffer = pieces_[piece].get();
  if (buffer == nullptr) return;  // never built, or the device could not make it
  device.setStreamSource(0, buffer, sizeof(QuadVertex));
  // A fan of n vertices makes n - 2 triangles: 2 for a quad, 4 for a six-vertex piece. The counts
  // are unsigned and 0 before buildGeometry, so the null test above also keeps this from wrapping.
  device.drawPrimitive(sys::PrimitiveType::TriangleFan, 0, vertexCounts_[piece] - 2);
}

// Each side has its own hero threshold: between z -15000 and -14000 both the north and south
// blocks are drawn, while from x 16000 to 24000 neither the west nor the east one is.
void MapRenderer::drawOuterWalls(sys::Device& device) {
  device.setTexture(0, bitmapTextures.texture(WallTexture));
  setWorld(device, sys::Matrix::identity());
  auto drawNorthBlock = [&] {
    for (Piece piece : {NorthOuter, NorthInner, NorthTop, NorthWestEnd, NorthEastEnd}) drawPiece(device, piece);
  };
  auto drawWestBlock = [&] {
    for (Piece piece : {WestOuter, WestInner, WestTop}) drawPiece(device, piece);
  };
  if (player.posZ > -15000 || descendState != 0) drawNorthBlock();
  if (player.posX < 16000) drawWestBlock();
  if (player.posZ < -14000) {
    setWorld(device, sys::translation(0, 0, -24.5f));  // the north block again, as the south wall
    drawNorthBlock();
  }
  if (player.posX > 24000) {
    setWorld(device, sys::translation(39.5f, 0, 0));  // the west block again, as the east wall
    drawWestBlock();
  }
}

void MapRenderer::drawWallXSlab(sys::Device& device, float x, float z) {
  // The slab is 3 long, so starting it 0.5 north of the cell makes it cover the 2.0 cell and the
  // 0.5 wall line at either end.
  setWorld(device, placed(x, 0, z + 0.5f));
  drawPiece(device, WallXWestNorth);
  drawPiece(device, WallXEastSouth);
  drawPiece(device, WallXTop);
}

void MapRenderer::drawWallZSlab(sys::Device& device, float x, float z) {
  setWorld(device, placed(x - 0.5f, 0, z));
  drawPiece(device, WallZSouthWest);
  drawPiece(device, WallZNorthEast);
  drawPiece(device, WallZTop);
}

void MapRenderer::drawFloorPlane(sys::Device& device) {
  setWorld(device, sys::Matrix::identity());
  device.setTexture(0, bitmapTextures.texture(FloorTexture));
  drawPiece(device, FloorPlane);
}

void MapRenderer::drawMap(sys::Device& device, int32_t floor) {
  device.setVertexFormat(sys::QuadVertexFormat);
  // The wall texture set in here is still bound when the slabs below are drawn, so nothing in
  // between may change it.
  drawOuterWalls(device);

  // Inner walls in a band of columns around the hero; x and z run in tenths of a unit.
  const int heroColumn = 2 * (player.posX / CellSize);
  int z = 0;
  for (int row = 0; row < 21; ++row) {
    int x = 0;
    for (int column = 0; column < 33; ++column) {
      const CellCode code = cellAt(floor, row, column);
      // With the hero in room column 8, heroColumn is 16 and the bands are columns 6 .. 27 here
      // and 7 .. 26 for WallZ.
      if (code == CellCode::WallX && column >= heroColumn - 10 && column <= heroColumn + 11)
        drawWallXSlab(device, x * 0.1f, z * 0.1f);
      else if (code == CellCode::WallZ && column >= heroColumn - 9 && column <= heroColumn + 10)
        drawWallZSlab(device, x * 0.1f, z * 0.1f);
      // Added for skipped cells too, since the next cell's place depends on every width before it.
      x += columnWidth(code);
    }
    // Even rows are 2.0 deep and odd rows 0.5, so row 2 starts at -25 tenths, the -2.5 where the
    // floor plane begins.
    z -= row % 2 == 0 ? 20 : 5;
  }

  // Comes after the slabs because it replaces the wall texture they are drawn with.
  if (floor != LastFloor) drawFloorPlane(device);
}

void MapRenderer::drawUnderPlane(sys::Device& device) { drawPlaneBelow(device, -27, 5); }

void MapRenderer::drawUnderPlaneLong(sys::Device& device) { drawPlaneBelow(device, -60, 7); }

void MapRenderer::drawScenery(sys::Device& device, Model& model) {
  sys::Matrix world;
  model.draw(device, worldMatrix(world, 2.5f, 0, 0, 25, 25, 25, 0, 290), 1.0f);
}
