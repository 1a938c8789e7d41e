#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sys/gfx/mesh_data.h"
#include "sys/gfx/render_types.h"
#include "sys/xfile/data_object.h"

namespace sys::xfile {

// A material of a mesh as the file gives it, with its texture file name as written
// (empty when it names none).
struct MeshMaterial {
  Material material;
  std::string textureFile;
};

// A mesh ready for the device: a triangle list with one subset per material.
struct BuiltMesh {
  MeshData data;
  std::vector<MeshMaterial> materials;
  uint32_t faceCount = 0;  // the faces of the file, before they were cut into triangles
};

// Builds the mesh of a Mesh data object: positions; faces of three or more corners
// cut into fans (v0, vi, vi+1); MeshNormals with their own face indices, a vertex
// copied only where it meets a second, different normal; texture coordinates and
// vertex colours per vertex; MeshMaterialList giving one subset per material (inline
// or referenced materials, one index for every face when the list holds only one).
// A mesh without a material list gets one plain white material. Every count and
// index is checked: a damaged mesh gives nothing and `error` says why.
std::optional<BuiltMesh> buildMesh(const DataObject& mesh, std::string& error);

}  // namespace sys::xfile
