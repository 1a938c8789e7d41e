#pragma once

#include "built_model.h"
#include "model_design.h"

namespace modelgen {

// Turns a model's description into frames, meshes, keys and textures: finishes every
// surface, paints the texture and the tiles, keys every joint at every key time.
BuiltModel buildModel(const ModelSpec& spec);

// Where each joint's origin lies in the model when standing (pivots added up).
std::vector<Vec3> restOrigins(const ModelSpec& spec);

}  // namespace modelgen
