#pragma once

#include <string>

#include "built_model.h"

namespace modelgen {

// The model as a text X file (format 0303, 32-bit floats): the templates it uses, the
// frame hierarchy with FrameTransformMatrix, Mesh, MeshNormals, MeshTextureCoords,
// MeshVertexColors where there are vertex colours, MeshMaterialList with white
// materials naming their textures, and one AnimationSet with an Animation per frame
// (frame reference first, then rotation keys, scale keys where the frame changes size,
// then position keys).
std::string writeXFile(const BuiltModel& model);

}  // namespace modelgen
