#pragma once

#include <utility>
#include <vector>

#include "model_design.h"

namespace modelgen {

// Builds one pose joint by joint. Turns are local (about the joint's pivot, in its
// parent's frame) or aimed: the joint is turned so that a direction of its own (the
// way its bone runs when standing) points along a direction given in the model's
// standing frame, whatever its parents do.
class Poser {
 public:
  explicit Poser(const ModelSpec& spec) : spec_(&spec), pose_(spec.joints.size()) {}
  Poser(const ModelSpec& spec, const Poser& from) : spec_(&spec), pose_(from.pose_) {}
  Poser(const ModelSpec& spec, Pose start) : spec_(&spec), pose_(std::move(start)) {}

  Poser& turn(int joint, const Euler& e);
  Poser& turnBy(int joint, const Euler& e);  // applied after what the joint has
  Poser& shift(int joint, const Vec3& by);
  // Turns `joint` so its `bone` direction points along `direction` (model frame), then
  // twists it by `twistDegrees` about that direction.
  Poser& aim(int joint, const Vec3& bone, const Vec3& direction, float twistDegrees = 0.0f);
  Quat worldTurn(int joint) const;  // the joint's turn with all its parents'
  const ModelSpec* spec() const { return spec_; }
  const Pose& pose() const { return pose_; }
  Pose& pose() { return pose_; }
  operator Pose() const { return pose_; }

 private:
  const ModelSpec* spec_;
  Pose pose_;
};

Quat arc(const Vec3& from, const Vec3& to);  // the shortest turn taking one direction to the other
Quat inverse(const Quat& q);

// Blends two poses (turns along the shorter arc, shifts straight).
Pose blend(const Pose& a, const Pose& b, float t);

// A short animation described by poses at times; `at` gives the pose at any time,
// easing in and out between neighbouring poses. Times before the first or after the
// last pose hold it.
struct Keyed {
  std::vector<std::pair<float, Pose>> keys;
  Pose at(float time) const;
};

// A value that goes smoothly up and down once over a phase 0..1.
inline float wave(float phase) { return std::sin(2.0f * Pi * phase); }
inline float ease(float t) { return smoothstep(0.0f, 1.0f, t); }

}  // namespace modelgen

namespace modelgen {

// Joint matrices of a pose in the model's frame (turn, then pivot plus shift, then the
// parents'), and the lowest point of all the model's geometry in that pose.
std::vector<sys::Matrix> jointMatrices(const ModelSpec& spec, const Pose& pose);
float lowestPoint(const ModelSpec& spec, const Pose& pose);
// The pose raised or lowered through the first joint so that its lowest point is at y.
Pose settled(const ModelSpec& spec, Pose pose, float y);

}  // namespace modelgen
