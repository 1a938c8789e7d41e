#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sys/gfx/device.h"
#include "sys/math/matrix.h"

namespace sys::xfile {
struct DataObject;
}

// A rotation key as the file gives it (w, x, y, z), stored x, y, z, w.
struct RotationKey {
  uint32_t time = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f, w = 1.0f;
};

// A scale or position key.
struct VectorKey {
  uint32_t time = 0;
  float x = 0.0f, y = 0.0f, z = 0.0f;
};

// One mesh of a frame: its geometry with one subset per material, the materials
// (Ambient equal to Diffuse) and a texture per material (null where there is none).
// Materials of one file that name the same texture file share one texture.
struct ModelMesh {
  virtual ~ModelMesh();
  std::unique_ptr<sys::Mesh> mesh;
  std::vector<sys::Material> materials;
  std::vector<std::shared_ptr<sys::Texture>> textures;
  std::string name;
  uint32_t materialCount = 0;
  uint32_t vertexCount = 0;  // as built for the device, for tools
  uint32_t triangleCount = 0;
};

// One frame of the file (or a dummy frame around a mesh that stands alone). The
// hierarchy is kept as parent links; the model's flat list owns every frame.
struct ModelFrame {
  virtual ~ModelFrame();
  std::string name;
  ModelFrame* parent = nullptr;
  sys::Matrix localMatrix;     // the frame's FrameTransformMatrix
  sys::Matrix animMatrix;      // the pose at the model's time, set by draw
  sys::Matrix combinedMatrix;  // the pose (or local matrix), every parent's and the world matrix, set by draw
  uint32_t positionKeyCount = 0;
  uint32_t rotationKeyCount = 0;
  uint32_t scaleKeyCount = 0;
  std::vector<std::unique_ptr<ModelMesh>> meshes;
  std::vector<RotationKey> rotationKeys;
  std::vector<VectorKey> scaleKeys;
  std::vector<VectorKey> positionKeys;
};

// A 3D object read from an X file: frames with meshes, materials, textures, local
// transforms and animation keys, posed at a time and drawn in one call.
class Model {
 public:
  virtual ~Model();

  // Reads the file at `path` (relative to the working directory) and creates its
  // meshes and textures on `device`. A missing or damaged file, or a mesh that cannot
  // be built, leaves the model with what could be read, and says so on standard error.
  void load(const std::string& path, sys::Device& device);
  // The animation time in the file's key time units, used by the next draw.
  void setTime(float t);
  // Poses every frame, composes the hierarchy, applies `world` and draws every subset
  // with the opacity stored into its material's diffuse alpha. Returns the frame count.
  int draw(sys::Device& device, sys::Matrix world, float opacity);

  int hasAnimation = 0;
  std::vector<std::unique_ptr<ModelFrame>> frames;
  float time = 0.0f;

 private:
  struct LoadContext;
  void dispatch(LoadContext& ctx, const sys::xfile::DataObject& object, ModelFrame* enclosing);
  void loadFrame(LoadContext& ctx, const sys::xfile::DataObject& object, ModelFrame* enclosing);
  void loadTransformMatrix(const sys::xfile::DataObject& object, ModelFrame* enclosing);
  void loadMesh(LoadContext& ctx, const sys::xfile::DataObject& object, ModelFrame* enclosing);
  void loadAnimationSet(LoadContext& ctx, const sys::xfile::DataObject& object);
  void loadAnimation(LoadContext& ctx, const sys::xfile::DataObject& object);
  void loadAnimationKey(LoadContext& ctx, const sys::xfile::DataObject& object);
  void mergeAnimation(const LoadContext& ctx);
  void poseFrames();
};

// Numbers the dummy frames of all models together: "Dummy_0", "Dummy_1", ...
extern int dummyCounter;

// What the loader tells about a file it could not take as it stands: one line each.
struct ModelMessage {
  enum class Kind { File, Mesh, Keys, Texture };
  Kind kind;
  std::string text;  // "x/hero.x: ...", without a newline
};
// Where the messages go: standard error unless redirected (tools and tests count them).
using ModelReport = std::function<void(const ModelMessage& message)>;
void setModelReport(ModelReport report);

// The loader's one message box ("zzz" when a mesh cannot be built). The game points
// it at its window system; until then the box goes to standard error.
using ModelMessageBox = std::function<void(const std::string& caption, const std::string& text)>;
void setModelMessageBox(ModelMessageBox box);
