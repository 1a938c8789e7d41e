#pragma once

#include <cstdint>

#include "sys/math/matrix.h"

// The vertex of the game's own geometry (quads, the map): world position, colour,
// one texture coordinate pair. 24 bytes, vertex format QuadVertexFormat (0x142).
struct QuadVertex {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  uint32_t diffuse = 0xFFFFFFFF;  // ARGB
  float u = 0.0f;
  float v = 0.0f;
};
static_assert(sizeof(QuadVertex) == 24);

// Scale, then pitch about x, then turn about y, then move: the world matrix of an
// object placed in render units. Angles are whole degrees, looked up in the angle
// tables; an angle outside 0 to 359 is taken modulo 360.
sys::Matrix& worldMatrix(sys::Matrix& out, float x, float y, float z, float sx, float sy, float sz, int angleXDeg,
                         int angleYDeg);

// Stores the six values of a vertex in order.
QuadVertex& makeVertex(QuadVertex& out, float x, float y, float z, uint32_t diffuse, float u, float v);
