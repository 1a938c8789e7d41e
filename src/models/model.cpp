// The model as loaded: its frames posed at the model's time and drawn.
#include "models/model.h"

#include "models/key_sampling.h"

int dummyCounter = 0;

ModelMesh::~ModelMesh() {
  while (!textures.empty()) textures.pop_back();
  mesh.reset();
}

ModelFrame::~ModelFrame() {
  while (!meshes.empty()) meshes.pop_back();
}

Model::~Model() {
  while (!frames.empty()) frames.pop_back();
}

void Model::setTime(float t) { time = t; }

void Model::poseFrames() {
  // Scale, then turn, then move, each only where the frame has keys for it. The pose is
  // written out directly: the values are those of the product of the three matrices.
  for (const auto& frame : frames) {
    sys::Matrix m;
    if (!frame->rotationKeys.empty()) m = sys::rotationQuaternion(sampleRotationKeys(frame->rotationKeys, time));
    if (!frame->scaleKeys.empty()) {
      const sys::Vector3 s = sampleVectorKeys(frame->scaleKeys, time);
      const float scale[3] = {s.x, s.y, s.z};
      for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) m.m[row][col] *= scale[row];
    }
    if (!frame->positionKeys.empty()) {
      const sys::Vector3 p = sampleVectorKeys(frame->positionKeys, time);
      m.m[3][0] = p.x;
      m.m[3][1] = p.y;
      m.m[3][2] = p.z;
    }
    frame->animMatrix = m;
  }
}

int Model::draw(sys::Device& device, sys::Matrix world, float opacity) {
  const bool animated = hasAnimation == 1;
  if (animated) poseFrames();
  // Parents come before their children in the list, so each frame composes its own
  // matrix with its parent's finished one (a frame without a parent with the world).
  for (const auto& frame : frames) {
    const sys::Matrix& own = animated ? frame->animMatrix : frame->localMatrix;
    frame->combinedMatrix = own * (frame->parent != nullptr ? frame->parent->combinedMatrix : world);
    device.setTransform(sys::TransformKind::World, frame->combinedMatrix);
    for (const auto& mesh : frame->meshes) {
      for (uint32_t j = 0; j < mesh->materialCount; ++j) {
        mesh->materials[j].diffuse.a = opacity;
        device.setMaterial(mesh->materials[j]);
        device.setTexture(0, mesh->textures[j].get());
        if (mesh->mesh) device.drawSubset(*mesh->mesh, j);
      }
    }
  }
  return static_cast<int>(frames.size());
}
