#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "sys/gfx/device.h"

class Model;

// Draws the dungeon from a few fixed pieces built once: the floor plane, the outer
// wall blocks and the two wall slabs stamped at every inner wall cell near the hero;
// also the planes far below the map and the title's backdrop.
class MapRenderer {
 public:
  virtual ~MapRenderer();

  // The pieces, each one vertex buffer of 4 (a quad) or 6 (two faces sharing an edge).
  enum Piece {
    FloorPlane,
    NorthOuter,
    NorthInner,
    NorthTop,
    NorthWestEnd,
    NorthEastEnd,
    WestOuter,
    WestInner,
    WestTop,
    WallZSouthWest,
    WallZNorthEast,
    WallZTop,
    WallXTop,
    WallXWestNorth,
    WallXEastSouth,
    PieceCount
  };

  // Builds every piece on the device; once at start-up, after the textures.
  void buildGeometry(sys::Device& device);
  // The current floor around the hero: outer walls, inner wall slabs, the floor plane.
  void drawMap(sys::Device& device, int32_t floor);
  void drawUnderPlane(sys::Device& device);
  void drawUnderPlaneLong(sys::Device& device);
  // The title's and the opening's backdrop model, at scale 25 turned to 290 degrees.
  void drawScenery(sys::Device& device, Model& model);

  // The buffer of a piece (nullptr before buildGeometry), for tests.
  const sys::VertexBuffer* piece(Piece which) const { return pieces_[which].get(); }

 private:
  void drawPiece(sys::Device& device, Piece piece);
  void drawOuterWalls(sys::Device& device);
  void drawWallXSlab(sys::Device& device, float x, float z);
  void drawWallZSlab(sys::Device& device, float x, float z);
  void drawFloorPlane(sys::Device& device);

  std::array<std::unique_ptr<sys::VertexBuffer>, PieceCount> pieces_;
  std::array<uint32_t, PieceCount> vertexCounts_{};
};

extern MapRenderer mapRenderer;
