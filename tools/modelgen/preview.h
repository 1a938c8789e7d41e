#pragma once

#include <filesystem>
#include <vector>

#include "built_model.h"
#include "model_design.h"

namespace modelgen {

// Frame matrices of a built model at a time, sampled the way the game samples keys
// (period = last key + 1, wrapping back to the first key), parents applied.
std::vector<sys::Matrix> poseFrames(const BuiltModel& model, float time);

// The box around a built model's geometry at a time, placed by `world`.
struct Bounds {
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
};
Bounds boundsOf(const BuiltModel& model, float time, const sys::Matrix& world = {});

// A quick software-rendered look at a model without the game's device: its standing
// views from the game's camera and every clip at five times. For working on shapes.
void writePreview(const BuiltModel& model, const ModelSpec& spec, const std::filesystem::path& file);
// Larger views of chosen times, each from the front, the side, above and behind.
void writeCloseUps(const BuiltModel& model, const ModelSpec& spec, const std::vector<float>& times,
                   const std::filesystem::path& file);

}  // namespace modelgen
