#pragma once

#include <cstdint>

#include "models/model.h"

// What a loaded model holds, counted: for tools and benchmarks.
struct ModelSummary {
  uint32_t frames = 0;
  uint32_t meshes = 0;
  uint32_t vertices = 0;  // as built for the device (copies for extra normals included)
  uint32_t faces = 0;     // triangles
  uint32_t materials = 0;
  uint32_t textures = 0;  // textures that loaded
  uint32_t animated = 0;  // frames with keys
  uint32_t keys = 0;      // all keys of all frames
};

ModelSummary summarize(const Model& model);
