#pragma once

#include <cstdint>

// What one grid cell of a floor holds. The parity of its row and column says which
// codes may stand there: rooms at even/even, wall lines between side-by-side rooms at
// even row / odd column, wall lines between rooms one above the other at odd row /
// even column, corner posts at odd/odd.
enum class CellCode : int32_t {
  Room = 0,           // a room square, floor only
  GapX = 1,           // opening between west-east neighbours; a door may stand in it
  GapZ = 2,           // opening between north-south neighbours; a door may stand in it
  OuterRoom = 3,      // square of the outer ring, never entered
  OuterWallX = 4,     // outer wall, blocks movement along x
  OuterWallZ = 5,     // outer wall, blocks movement along z
  OuterRoomMark = 6,  // a marked outer square in row 0; read exactly as OuterRoom
  WallX = 7,          // wall between west-east neighbours, blocks movement along x
  WallZ = 8,          // wall between north-south neighbours, blocks movement along z
  Post = 9,           // inner corner post, never drawn or tested
  OuterPost = 10,     // outer corner post, never drawn or tested
};

inline constexpr int32_t CellCodeCount = 11;

// A move along x is stopped by a wall line holding one of these.
constexpr bool blocksX(CellCode code) { return code == CellCode::WallX || code == CellCode::OuterWallX; }
// A move along z is stopped by a wall line holding one of these.
constexpr bool blocksZ(CellCode code) { return code == CellCode::WallZ || code == CellCode::OuterWallZ; }
// An opening between two rooms, passable unless a closed door stands in it.
constexpr bool isGap(CellCode code) { return code == CellCode::GapX || code == CellCode::GapZ; }
