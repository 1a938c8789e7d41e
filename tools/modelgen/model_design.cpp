/*
 * Gathers a model's joints, paints and parts in vectors and hands back indices, by which later
 * calls refer to joints and paints.
 */
#include "model_design.h"

#include <mutex>

#include "core/angle_tables.h"
#include "models/placement.h"

namespace modelgen {

sys::Matrix gamePlacement(const Vec3& at, const Vec3& scale, int pitchDegrees, int yawDegrees) {
  static std::once_flag tables;
  // Models are built on several threads, so the tables are built exactly once, before worldMatrix
  // runs.
  std::call_once(tables, [] { angleTables.build(); });
  sys::Matrix m;
  return worldMatrix(m, at.x, at.y, at.z, scale.x, scale.y, scale.z, pitchDegrees, yawDegrees);
}

int ModelSpec::joint(const std::string& name, int parent, const Vec3& pivot) {
  joints.push_back({name, parent, pivot});
  return static_cast<int>(joints.size()) - 1;
}

int ModelSpec::find(const std::string& name) const {
  // The first match wins when names repeat.
  for (size_t i = 0; i < joints.size(); ++i)
    if (joints[i].name == name) return static_cast<int>(i);
  return -1;
}

int ModelSpec::addPaint(const Paint& p) {
  paints.push_back(p);
  return static_cast<int>(paints.size()) - 1;
}

// A part has either a paint or a tile; -1 marks the unused one.
void ModelSpec::add(int j, const Shape& shape, int paint) { parts.push_back({j, shape, paint, -1}); }

void ModelSpec::addTiled(int j, const Shape& shape, int tile) { parts.push_back({j, shape, -1, tile}); }

int ModelSpec::triangles() const {
  int n = 0;
  for (const auto& p : parts) n += triangleCount(p.shape);
  return n;
}

}  // namespace modelgen
