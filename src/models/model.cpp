// The model as loaded: its frames posed at the model's time and drawn.
#include "models/model.h"

#include "models/key_sampling.h"

int dummyCounter = 0;

// Textures are released last to first and before the mesh. One shared with another mesh lives on
// until its last holder lets go.
ModelMesh::~ModelMesh() {
  while (!textures.empty()) textures.pop_back();
  mesh.reset();
}

ModelFrame::~ModelFrame() {
  while (!meshes.empty()) meshes.pop_back();
}

// loadFrame adds a parent before its children, so removing from the back destroys each child
// before the parent it points to.
Model::~Model() {
  while (!frames.empty()) frames.pop_back();
}

void Model::setTime(float t) { time = t; }

void Model::poseFrames() {
  for (const auto& frame : frames) {
    sys::Matrix m;
    if (!frame->scaleKeys.empty()) {
      const sys::Vector3 s = sampleVectorKeys(frame->scaleKeys, time);
      // Scale, then rotation, then position: each new factor goes on the right and so acts after
      // those before it. Another order would scale or turn the offset as well.
      m = m * sys::scaling(s.x, s.y, s.z);
    }
    if (!frame->rotationKeys.empty()) m = m * sys::rotationQuaternion(sampleRotationKeys(frame->rotationKeys, time));
    if (!frame->positionKeys.empty()) {
      const sys::Vector3 p = sampleVectorKeys(frame->positionKeys, time);
      m = m * sys::translation(p.x, p.y, p.z);
    }
    frame->animMatrix = m;
  }
}

int Model::draw(sys::Device& device, sys::Matrix world, float opacity) {
  const bool animated = hasAnimation == 1;
  // Every frame is posed before any is drawn, because the walk below reads the parents' animMatrix
  // too.
  if (animated) poseFrames();
  for (const auto& frame : frames) {
    sys::Matrix m;
    // Climbs from the frame to its root, so a hand on an arm on a body gives hand * arm * body,
    // then world.
    for (const ModelFrame* g = frame.get(); g; g = g->parent) m = m * (animated ? g->animMatrix : g->localMatrix);
    device.setTransform(sys::TransformKind::World, m * world);
    for (const auto& mesh : frame->meshes) {
      for (uint32_t j = 0; j < mesh->materialCount; ++j) {
        // Written into the stored material, so it stays there until the next draw overwrites it.
        mesh->materials[j].diffuse.a = opacity;
        device.setMaterial(mesh->materials[j]);
        device.setTexture(0, mesh->textures[j].get());
        if (mesh->mesh) device.drawSubset(*mesh->mesh, j);
      }
    }
  }
  return static_cast<int>(frames.size());
}
