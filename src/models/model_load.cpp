// Reading a model from its X file: frames, meshes with their materials and textures,
// and the animation keys merged into the frames they name.
#include <bit>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "models/model.h"
#include "sys/gfx/image.h"
#include "sys/log/debug_output.h"
#include "sys/xfile/document.h"
#include "sys/xfile/mesh_builder.h"
#include "sys/xfile/standard_guids.h"

namespace tid = sys::xfile::tid;
using sys::xfile::DataObject;

namespace {

ModelMessageBox& messageBoxHook() {
  // A function-local static is built on first use, so the hook can be set or called even while
  // other globals are still being initialised.
  static ModelMessageBox box;
  return box;
}

ModelReport& reportHook() {
  static ModelReport report;
  return report;
}

void report(ModelMessage::Kind kind, std::string text) {
  if (reportHook()) {
    reportHook()(ModelMessage{kind, std::move(text)});
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

void showMessageBox(const std::string& caption, const std::string& text) {
  if (messageBoxHook()) {
    messageBoxHook()(caption, text);
  } else {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

// One line of the load log, written piece by piece.
void log(std::initializer_list<std::string_view> pieces) {
  for (std::string_view piece : pieces) sys::debugOutput(piece);
}

// A texture named in a file, by its name as written; a Windows path that does not
// open as it stands is tried once more with forward slashes.
std::unique_ptr<sys::Texture> loadTexture(sys::Device& device, const std::string& name) {
  // The name is used as written, so a relative one is looked up from the working directory and not
  // from the model's folder.
  auto image = sys::loadImageFile(name);
  if (!image && name.find('\\') != std::string::npos) {
    std::string slashed = name;
    for (char& c : slashed)
      if (c == '\\') c = '/';
    image = sys::loadImageFile(slashed);
  }
  if (!image) return nullptr;
  return device.createTexture(*image, std::nullopt);
}

}  // namespace

void setModelMessageBox(ModelMessageBox box) { messageBoxHook() = std::move(box); }
void setModelReport(ModelReport hook) { reportHook() = std::move(hook); }

struct Model::LoadContext {
  sys::Device& device;
  const std::string& path;
  // The textures of this file by name: each file is read once, however many materials
  // name it (a name that could not be read maps to null and is reported once).
  std::unordered_map<std::string, std::shared_ptr<sys::Texture>> textures;
  // The frames the animations name, in file order, each with the keys that follow its
  // reference; merged into the model's frames of the same name once the file is read.
  std::vector<std::unique_ptr<ModelFrame>> animNodes;
};

void Model::load(const std::string& path, sys::Device& device) {
  LoadContext ctx{device, path, {}, {}};
  const sys::xfile::Document doc = sys::xfile::readDocumentFile(path);
  if (!doc.ok()) {
    report(ModelMessage::Kind::File,
           path + ": " + doc.error +
               (doc.objects.empty() ? " (model left empty)" : " (model kept as far as it was read)"));
  }
  for (const DataObject* object : doc.objects) dispatch(ctx, *object, nullptr);
  mergeAnimation(ctx);
}

// Types not listed here are skipped together with their children. enclosing is null for top-level
// objects.
void Model::dispatch(LoadContext& ctx, const DataObject& object, ModelFrame* enclosing) {
  if (object.is(tid::Mesh)) {
    loadMesh(ctx, object, enclosing);
  } else if (object.is(tid::FrameTransformMatrix)) {
    loadTransformMatrix(object, enclosing);
  } else if (object.is(tid::AnimationSet)) {
    loadAnimationSet(ctx, object);
  } else if (object.is(tid::Animation)) {
    loadAnimation(ctx, object);
  } else if (object.is(tid::Frame)) {
    loadFrame(ctx, object, enclosing);
  }
}

void Model::loadFrame(LoadContext& ctx, const DataObject& object, ModelFrame* enclosing) {
  auto frame = std::make_unique<ModelFrame>();
  ModelFrame* self = frame.get();
  self->parent = enclosing;
  self->name = object.name;
  // self stays valid after the move and when the list grows, since only the owning pointers move
  // and not the frame itself. The frame is stored before its children, so parents precede them in
  // the list.
  frames.push_back(std::move(frame));
  log({"LoadFrame[", self->name, "]\n"});
  for (const sys::xfile::Child& child : object.children)
    if (!child.isReference && child.object) dispatch(ctx, *child.object, self);
}

void Model::loadTransformMatrix(const DataObject& object, ModelFrame* enclosing) {
  log({"LoadTransformMatrix\n"});
  sys::xfile::ValueReader r(object);
  // The values are raw 32-bit words in row order, reinterpreted as floats: word 13 lands in
  // m[3][1].
  auto values = r.take(16);
  if (!enclosing || r.failed()) return;  // a matrix outside any frame has nothing to move
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) enclosing->localMatrix.m[row][col] = std::bit_cast<float>(values[row * 4 + col]);
}

void Model::loadMesh(LoadContext& ctx, const DataObject& object, ModelFrame* enclosing) {
  auto modelMesh = std::make_unique<ModelMesh>();
  ModelFrame* owner = enclosing;
  if (!owner) {
    auto dummy = std::make_unique<ModelFrame>();
    dummy->name = "Dummy_" + std::to_string(dummyCounter++);
    owner = dummy.get();
    frames.push_back(std::move(dummy));
    log({"LoadMesh[(Create DummyFrame)", owner->name, "]\n"});
  }
  modelMesh->name = object.name;
  log({"LoadMesh[", modelMesh->name, "]\n"});

  std::string error;
  if (!object.complete) return;  // the file ended inside it: already reported with the file
  auto built = sys::xfile::buildMesh(object, error);
  std::unique_ptr<sys::Mesh> mesh;
  if (built) mesh = ctx.device.createMesh(built->data);
  if (!built || !mesh) {
    if (built) error = "the device could not take it";
    report(ModelMessage::Kind::Mesh, ctx.path + ": mesh " + (object.name.empty() ? "(unnamed)" : object.name) + ": " +
                                         error + " (mesh left out)");
    showMessageBox("zzz", "zzz");
    return;
  }
  modelMesh->mesh = std::move(mesh);
  modelMesh->materialCount = static_cast<uint32_t>(built->materials.size());
  modelMesh->vertexCount = static_cast<uint32_t>(built->data.vertices.size());
  modelMesh->triangleCount = static_cast<uint32_t>(built->data.indices.size() / 3);
  for (const sys::xfile::MeshMaterial& m : built->materials) {
    sys::Material material = m.material;
    material.ambient = material.diffuse;
    modelMesh->materials.push_back(material);
    std::shared_ptr<sys::Texture> texture;
    if (!m.textureFile.empty()) {
      auto [known, isNew] = ctx.textures.try_emplace(m.textureFile);
      if (isNew) {
        known->second = loadTexture(ctx.device, m.textureFile);
        if (!known->second)
          report(ModelMessage::Kind::Texture,
                 ctx.path + ": texture " + m.textureFile + " cannot be read (drawn without it)");
      }
      texture = known->second;
    }
    modelMesh->textures.push_back(std::move(texture));
  }
  owner->meshes.push_back(std::move(modelMesh));
}

void Model::loadAnimationSet(LoadContext& ctx, const DataObject& object) {
  // Switches Model::draw from the local matrices to the posed ones. It is set before the children
  // are looked at, so a set without keys counts as well.
  hasAnimation = 1;
  log({"LoadAnimationSet[", object.name.empty() ? std::string_view("No Name") : std::string_view(object.name), "]\n"});
  for (const sys::xfile::Child& child : object.children)
    if (!child.isReference && child.object && child.object->is(tid::Animation)) loadAnimation(ctx, *child.object);
}

void Model::loadAnimation(LoadContext& ctx, const DataObject& object) {
  if (ctx.animNodes.empty()) ctx.animNodes.push_back(std::make_unique<ModelFrame>());
  for (const sys::xfile::Child& child : object.children) {
    if (child.isReference) {
      // The frame the keys that follow belong to. A reference that names no frame of
      // the file still starts its node, so that its keys are dropped with it rather
      // than given to the frame before.
      const DataObject* target = child.object;
      if (target && !target->is(tid::Frame)) continue;
      std::string name = target ? target->name : child.referenceName;
      if (name.empty() && child.referenceGuid) name = "{" + child.referenceGuid->toString() + "}";
      if (!ctx.animNodes.back()->name.empty()) ctx.animNodes.push_back(std::make_unique<ModelFrame>());
      ctx.animNodes.back()->name = name;
      log({"LoadAnimation[", name, "]\n"});
    } else if (child.object && child.object->is(tid::AnimationKey)) {
      loadAnimationKey(ctx, *child.object);
    }
  }
}

void Model::loadAnimationKey(LoadContext& ctx, const DataObject& object) {
  sys::xfile::ValueReader r(object);
  const uint32_t keyType = r.dword();
  const uint32_t keyCount = r.dword();
  if (keyType > 2) return;  // matrix keys and the like: not used
  static constexpr const char* Lines[] = {"LoadAnimation[RotateKeys]\n", "LoadAnimation[ScaleKeys]\n",
                                          "LoadAnimation[PositionKeys]\n"};
  log({Lines[keyType]});
  const uint32_t needed = keyType == 0 ? 4 : 3;
  std::vector<RotationKey> rotations;
  std::vector<VectorKey> vectors;
  for (uint32_t k = 0; k < keyCount && !r.failed(); ++k) {
    const uint32_t time = r.dword();
    const uint32_t valueCount = r.dword();
    auto values = r.take(valueCount);
    if (r.failed()) break;
    if (valueCount < needed) {
      report(ModelMessage::Kind::Keys, ctx.path + ": animation key " + std::to_string(k) + " of " +
                                           ctx.animNodes.back()->name + " has " + std::to_string(valueCount) +
                                           " values where " + std::to_string(needed) + " belong (keys left out)");
      return;
    }
    auto f = [&](int i) { return std::bit_cast<float>(values[i]); };
    if (keyType == 0) {
      rotations.push_back(RotationKey{time, f(1), f(2), f(3), f(0)});
    } else {
      vectors.push_back(VectorKey{time, f(0), f(1), f(2)});
    }
  }
  if (r.failed()) return;  // a key list the reader has already reported cut short
  ModelFrame& node = *ctx.animNodes.back();
  if (keyType == 0) {
    node.rotationKeys.insert(node.rotationKeys.end(), rotations.begin(), rotations.end());
    node.rotationKeyCount = static_cast<uint32_t>(node.rotationKeys.size());
  } else if (keyType == 1) {
    node.scaleKeys.insert(node.scaleKeys.end(), vectors.begin(), vectors.end());
    node.scaleKeyCount = static_cast<uint32_t>(node.scaleKeys.size());
  } else {
    node.positionKeys.insert(node.positionKeys.end(), vectors.begin(), vectors.end());
    node.positionKeyCount = static_cast<uint32_t>(node.positionKeys.size());
  }
}

void Model::mergeAnimation(const LoadContext& ctx) {
  for (const auto& node : ctx.animNodes) {
    for (const auto& frame : frames) {
      if (frame->name != node->name) continue;
      auto append = [](auto& to, auto& from) { to.insert(to.end(), from.begin(), from.end()); };
      append(frame->rotationKeys, node->rotationKeys);
      append(frame->scaleKeys, node->scaleKeys);
      append(frame->positionKeys, node->positionKeys);
      // The counts follow the keys the frame holds, so that two Animation blocks for one
      // frame (one for its rotation, one for its position, as some exporters write them)
      // both keep their keys.
      frame->rotationKeyCount = static_cast<uint32_t>(frame->rotationKeys.size());
      frame->scaleKeyCount = static_cast<uint32_t>(frame->scaleKeys.size());
      frame->positionKeyCount = static_cast<uint32_t>(frame->positionKeys.size());
      break;
    }
  }
}
