#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "rotation.h"
#include "sys/gfx/image.h"
#include "vec.h"

namespace modelgen {

struct BuiltMesh {
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Rgb> colors;  // empty, or one per vertex
  std::vector<std::array<uint32_t, 3>> faces;
  std::vector<uint32_t> faceMaterials;        // one per face
  std::vector<std::string> materialTextures;  // texture file of each material, as named in the file
  bool empty() const { return faces.empty(); }
};

struct RotationKey {
  int time;
  Quat rotation;  // as drawn (the file stores its conjugate)
};
struct PositionKey {
  int time;
  Vec3 position;
};

struct BuiltFrame {
  std::string name;
  int parent = -1;
  Vec3 pivot;
  BuiltMesh mesh;
  std::vector<RotationKey> rotationKeys;
  std::vector<PositionKey> scaleKeys;  // none when the frame never changes size
  std::vector<PositionKey> positionKeys;
};

struct BuiltTexture {
  std::string fileName;  // as named in the model file, e.g. "x/hero.png"
  sys::Image image;
};

// A model ready to be written: its frames in file order (parents first), with meshes,
// keys and the textures they name.
struct BuiltModel {
  std::string name;
  std::vector<BuiltFrame> frames;
  std::vector<BuiltTexture> textures;
  bool animated = false;
  int triangles() const;
};

}  // namespace modelgen
