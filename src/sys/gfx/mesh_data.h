#pragma once

#include <cstdint>
#include <vector>

#include "sys/gfx/render_types.h"

namespace sys {

// One vertex of a model mesh, 36 bytes.
struct MeshVertex {
  float x = 0.0f, y = 0.0f, z = 0.0f;
  float nx = 0.0f, ny = 0.0f, nz = 0.0f;
  uint32_t diffuse = 0xFFFFFFFF;  // ARGB; used only when the mesh has vertex colours
  float u = 0.0f, v = 0.0f;
};

// A run of triangles drawn with one material.
struct MeshSubset {
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

// A mesh as the model loader builds it, before the device takes it: a triangle list,
// one subset per material.
struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<MeshSubset> subsets;
  bool hasNormals = false;
  bool hasVertexColors = false;  // without them an unlit mesh draws white
};

}  // namespace sys
