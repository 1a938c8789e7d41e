#pragma once

// Helpers for the tests of the game's generated models: loading them from the game's
// data folder with our own reader, and posing them the way the game draws them.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "models/model.h"
#include "sys/gfx/recording_device.h"

namespace models_data {

// Every model file the game loads, by stem.
inline const std::vector<std::string>& stems() {
  static const std::vector<std::string> all = {"hero",   "hero2",  "door",   "mahoujin", "key",      "cristal",
                                               "coin",   "stoon",  "OpBack", "sasori",   "mushroom", "rabbit",
                                               "zombie", "death",  "mummy",  "skeleton", "golem",    "knight",
                                               "wizard", "golem2", "giant",  "satan",    "knight2",  "dog"};
  return all;
}

// The game's working directory, where "x/..." paths are taken from.
inline std::filesystem::path dataDir() { return std::filesystem::path(MORVANE2_BINARY_DIR) / "data"; }

struct LoadedModel {
  std::unique_ptr<Model> model;
  std::vector<std::string> messages;  // what the loader had to say about the file
};

// Loads x/<stem>.x from the data folder as the game does, collecting the loader's messages.
inline LoadedModel loadModel(const std::string& stem, sys::Device& device) {
  LoadedModel out;
  out.model = std::make_unique<Model>();
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(dataDir());
  setModelReport([&](const ModelMessage& m) { out.messages.push_back(m.text); });
  out.model->load("x/" + stem + ".x", device);
  setModelReport({});
  std::filesystem::current_path(previous);
  return out;
}

// The model's geometry as drawn at a time: every vertex of every frame's meshes moved
// by the world transform the model set for that frame, by frame name.
struct Posed {
  std::map<std::string, std::vector<sys::Vector3>> frames;
  std::vector<sys::Vector3> all() const {
    std::vector<sys::Vector3> out;
    for (const auto& [name, points] : frames) out.insert(out.end(), points.begin(), points.end());
    return out;
  }
};

inline sys::Vector3 moved(const sys::Vector3& p, const sys::Matrix& m) {
  return {p.x * m.m[0][0] + p.y * m.m[1][0] + p.z * m.m[2][0] + m.m[3][0],
          p.x * m.m[0][1] + p.y * m.m[1][1] + p.z * m.m[2][1] + m.m[3][1],
          p.x * m.m[0][2] + p.y * m.m[1][2] + p.z * m.m[2][2] + m.m[3][2]};
}

inline Posed pose(Model& model, sys::RecordingDevice& device, float time, const sys::Matrix& world = {}) {
  device.clearCalls();
  device.beginScene();
  model.setTime(time);
  model.draw(device, world, 1.0f);
  device.endScene();
  Posed out;
  auto transforms = device.callsOf(sys::CallKind::SetTransform);
  for (size_t f = 0; f < model.frames.size() && f < transforms.size(); ++f) {
    const ModelFrame& frame = *model.frames[f];
    std::vector<sys::Vector3>& points = out.frames[frame.name];
    for (const auto& mesh : frame.meshes) {
      const auto* recorded = dynamic_cast<const sys::RecordedMesh*>(mesh->mesh.get());
      if (!recorded) continue;
      for (const auto& v : recorded->data().vertices) points.push_back(moved({v.x, v.y, v.z}, transforms[f]->matrix));
    }
  }
  return out;
}

struct Box {
  sys::Vector3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  float height() const { return hi.y - lo.y; }
};

inline Box boxOf(const std::vector<sys::Vector3>& points) {
  Box b;
  for (const auto& p : points) {
    b.lo = {std::min(b.lo.x, p.x), std::min(b.lo.y, p.y), std::min(b.lo.z, p.z)};
    b.hi = {std::max(b.hi.x, p.x), std::max(b.hi.y, p.y), std::max(b.hi.z, p.z)};
  }
  return b;
}

}  // namespace models_data
