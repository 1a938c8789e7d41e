// The fixed pieces the dungeon is drawn from, in render units, built once.
#include <cstring>

#include "dungeon/map_renderer.h"
#include "models/placement.h"

namespace {

// One corner of a piece; it has no colour because buildGeometry gives every corner opaque white.
struct PieceVertex {
  float x, y, z, u, v;
};

// Vertices are in triangle-fan order, every triangle sharing entry 0. A six-vertex shape is two
// upright faces, 0-1-2-3 and 0-3-4-5, so entries 0 and 3 must be the edge they share, or a
// triangle would cut across the corner. Four-vertex shapes leave the last two entries zero and
// unused.
struct PieceShape {
  MapRenderer::Piece piece;
  int count;
  PieceVertex vertices[6];
};

// In the order they are built: the floor plane, the north and west outer walls, the
// slab of a wall between north-south neighbours, the slab between west-east neighbours.
constexpr PieceShape shapes[] = {
    {MapRenderer::FloorPlane,
     4,
     {{2.5f, 0, -2.5f, 0, 0}, {39.5f, 0, -2.5f, 18, 0}, {39.5f, 0, -24.5f, 18, 11}, {2.5f, 0, -24.5f, 0, 11}}},
    {MapRenderer::NorthOuter, 4, {{42, 2, 0, 0, 0}, {0, 2, 0, 18, 0}, {0, 0, 0, 18, 1}, {42, 0, 0, 0, 1}}},
    {MapRenderer::NorthInner,
     4,
     {{0, 2, -2.5f, 0, 0}, {42, 2, -2.5f, 18, 0}, {42, 0, -2.5f, 18, 1}, {0, 0, -2.5f, 0, 1}}},
    {MapRenderer::NorthTop, 4, {{0, 2, 0, 0, 0}, {42, 2, 0, 18, 0}, {42, 2, -2.5f, 18, 1}, {0, 2, -2.5f, 0, 1}}},
    {MapRenderer::NorthWestEnd, 4, {{0, 2, 0, 0, 0}, {0, 2, -2.5f, 1, 0}, {0, 0, -2.5f, 1, 1}, {0, 0, 0, 0, 1}}},
    {MapRenderer::NorthEastEnd, 4, {{42, 2, -2.5f, 0, 0}, {42, 2, 0, 1, 0}, {42, 0, 0, 1, 1}, {42, 0, -2.5f, 0, 1}}},
    {MapRenderer::WestOuter, 4, {{0, 2, -2.5f, 0, 0}, {0, 2, -24.5f, 9, 0}, {0, 0, -24.5f, 9, 1}, {0, 0, -2.5f, 0, 1}}},
    {MapRenderer::WestInner,
     4,
     {{2.5f, 2, -24.5f, 0, 0}, {2.5f, 2, -2.5f, 9, 0}, {2.5f, 0, -2.5f, 9, 1}, {2.5f, 0, -24.5f, 0, 1}}},
    {MapRenderer::WestTop,
     4,
     {{0, 2, -24.5f, 0, 0}, {0, 2, -2.5f, 9, 0}, {2.5f, 2, -2.5f, 9, 1}, {2.5f, 2, -24.5f, 0, 1}}},
    {MapRenderer::WallZSouthWest,
     6,
     {{0, 2, -0.5f, 0, 0},
      {3, 2, -0.5f, 1, 0},
      {3, 0, -0.5f, 1, 1},
      {0, 0, -0.5f, 0, 1},
      {0, 0, 0, 0.25f, 1},
      {0, 2, 0, 0.25f, 0}}},
    {MapRenderer::WallZNorthEast,
     6,
     {{3, 2, 0, 0, 0},
      {0, 2, 0, 1, 0},
      {0, 0, 0, 1, 1},
      {3, 0, 0, 0, 1},
      {3, 0, -0.5f, 0.25f, 1},
      {3, 2, -0.5f, 0.25f, 0}}},
    {MapRenderer::WallZTop, 4, {{0, 2, 0, 0, 0}, {3, 2, 0, 1, 0}, {3, 2, -0.5f, 1, 0.25f}, {0, 2, -0.5f, 0, 0.25f}}},
    {MapRenderer::WallXTop, 4, {{0, 2, -3, 0, 0}, {0, 2, 0, 1, 0}, {0.5f, 2, 0, 1, 0.25f}, {0.5f, 2, -3, 0, 0.25f}}},
    {MapRenderer::WallXWestNorth,
     6,
     {{0, 2, 0, 0, 0},
      {0, 2, -3, 1, 0},
      {0, 0, -3, 1, 1},
      {0, 0, 0, 0, 1},
      {0.5f, 0, 0, 0.25f, 1},
      {0.5f, 2, 0, 0.25f, 0}}},
    {MapRenderer::WallXEastSouth,
     6,
     {{0.5f, 2, -3, 0, 0},
      {0.5f, 2, 0, 1, 0},
      {0.5f, 0, 0, 1, 1},
      {0.5f, 0, -3, 0, 1},
      {0, 0, -3, 0.25f, 1},
      {0, 2, -3, 0.25f, 0}}},
};

}  // namespace

// Its buffers stay null until buildGeometry runs, and drawPiece skips null ones.
MapRenderer mapRenderer;

MapRenderer::~MapRenderer() = default;

// Fills pieces_ and vertexCounts_ from the table, indexed by each shape's own piece value, so the
// table's order does not matter here. A new Piece needs a shape in the table, or its buffer stays
// null and it is never drawn. Running this again replaces each buffer.
void MapRenderer::buildGeometry(sys::Device& device) {
  for (const PieceShape& shape : shapes) {
    // Six is the largest count a shape may have; just the first count entries are filled and
    // copied.
    QuadVertex vertices[6];
    for (int i = 0; i < shape.count; ++i) {
      const PieceVertex& p = shape.vertices[i];
      makeVertex(vertices[i], p.x, p.y, p.z, 0xFFFFFFFF, p.u, p.v);
    }
    const uint32_t bytes = static_cast<uint32_t>(shape.count * sizeof(QuadVertex));
    std::unique_ptr<sys::VertexBuffer> buffer = device.createVertexBuffer(bytes, sys::QuadVertexFormat);
    if (buffer != nullptr) {
      if (void* target = buffer->lock(); target != nullptr && buffer->size() >= bytes)
        std::memcpy(target, vertices, bytes);
      buffer->unlock();
    }
    // A buffer the device could not create is stored as null too, which drawPiece takes as nothing
    // to draw.
    pieces_[shape.piece] = std::move(buffer);
    vertexCounts_[shape.piece] = static_cast<uint32_t>(shape.count);
  }
}
