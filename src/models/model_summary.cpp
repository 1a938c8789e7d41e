/*
 * Counts what a loaded model holds in one pass over its frames, using the totals each mesh stored
 * when it was loaded.
 */
#include "models/model_summary.h"

ModelSummary summarize(const Model& model) {
  ModelSummary s;
  s.frames = static_cast<uint32_t>(model.frames.size());
  for (const auto& frame : model.frames) {
    const auto keys = frame->rotationKeys.size() + frame->scaleKeys.size() + frame->positionKeys.size();
    s.keys += static_cast<uint32_t>(keys);
    if (keys > 0) ++s.animated;
    for (const auto& mesh : frame->meshes) {
      ++s.meshes;
      s.vertices += mesh->vertexCount;
      s.faces += mesh->triangleCount;
      s.materials += mesh->materialCount;
      // Counted per material slot: a texture shared by two materials counts twice.
      for (const auto& t : mesh->textures)
        if (t) ++s.textures;
    }
  }
  return s;
}
