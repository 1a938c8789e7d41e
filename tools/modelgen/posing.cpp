/*
 * Builds, blends and measures poses, which hold one entry per joint in the order of the model's
 * joints. The Poser writes local turns and shifts, and blending mixes finished poses joint by
 * joint. For measuring, a pose becomes joint matrices, these carry the geometry to find its lowest
 * point, and the root is shifted by the difference.
 */
#include "posing.h"

#include <cmath>

namespace modelgen {

// Negating the vector part inverts a quaternion of length 1 only, so callers normalize first.
Quat inverse(const Quat& q) { return {-q.x, -q.y, -q.z, q.w}; }

Quat arc(const Vec3& from, const Vec3& to) {
  Vec3 a = sys::normalize(from), b = sys::normalize(to);
  // Rounding can push the dot product just past 1, where acos would return NaN.
  float d = std::clamp(sys::dot(a, b), -1.0f, 1.0f);
  Vec3 axis = sys::cross(a, b);
  if (length(axis) < 1e-6f) {
    if (d > 0) return {};
    // Opposite: any axis at right angles will do.
    axis = std::fabs(a.x) < 0.9f ? sys::cross(a, {1, 0, 0}) : sys::cross(a, {0, 1, 0});
  }
  return axisAngle(axis, std::acos(d));
}

Poser& Poser::turn(int joint, const Euler& e) {
  pose_[static_cast<size_t>(joint)].turn = fromEuler(e);
  return *this;
}

Poser& Poser::turnBy(int joint, const Euler& e) {
  JointPose& jp = pose_[static_cast<size_t>(joint)];
  jp.turn = normalized(then(jp.turn, fromEuler(e)));
  return *this;
}

Poser& Poser::shift(int joint, const Vec3& by) {
  JointPose& jp = pose_[static_cast<size_t>(joint)];
  jp.shift = jp.shift + by;
  return *this;
}

// Climbs from the joint to the root, applying each parent's turn after those below it.
Quat Poser::worldTurn(int joint) const {
  Quat q = pose_[static_cast<size_t>(joint)].turn;
  for (int p = spec_->joints[static_cast<size_t>(joint)].parent; p >= 0;
       p = spec_->joints[static_cast<size_t>(p)].parent)
    q = then(q, pose_[static_cast<size_t>(p)].turn);
  return normalized(q);
}

// The result depends on the parents' turns at the time of the call, so pose the parents first:
// turning one later carries this joint away from its aim.
Poser& Poser::aim(int joint, const Vec3& bone, const Vec3& direction, float twistDegrees) {
  // The twist comes first, about the bone itself. It leaves the bone's direction alone, so the arc
  // still brings it onto the target.
  Quat world = then(axisAngle(bone, radians(twistDegrees)), arc(bone, direction));
  int parent = spec_->joints[static_cast<size_t>(joint)].parent;
  Quat parentWorld = parent >= 0 ? worldTurn(parent) : Quat{};
  // The world turn is the local turn followed by the parent's, so undoing the parent's leaves the
  // local one to store.
  pose_[static_cast<size_t>(joint)].turn = normalized(then(world, inverse(parentWorld)));
  return *this;
}

Pose blend(const Pose& a, const Pose& b, float t) {
  Pose out(a.size());
  for (size_t i = 0; i < a.size(); ++i) {
    out[i].turn = normalized(sys::slerp(a[i].turn, b[i].turn, t));
    out[i].shift = lerp(a[i].shift, b[i].shift, t);
    out[i].scale = lerp(a[i].scale, b[i].scale, t);
  }
  return out;
}

// Needs at least one key, in rising time order. With keys at 0 and 4, time 1 gives t = 0.25, eased
// to about 0.16. Two keys at the same time make a jump and never a division by zero, since no time
// falls between them.
Pose Keyed::at(float time) const {
  if (time <= keys.front().first) return keys.front().second;
  for (size_t i = 1; i < keys.size(); ++i)
    if (time <= keys[i].first) {
      float t = (time - keys[i - 1].first) / (keys[i].first - keys[i - 1].first);
      return blend(keys[i - 1].second, keys[i].second, ease(t));
    }
  return keys.back().second;
}

}  // namespace modelgen

namespace modelgen {

std::vector<sys::Matrix> jointMatrices(const ModelSpec& spec, const Pose& pose) {
  std::vector<sys::Matrix> m(spec.joints.size());
  for (size_t j = 0; j < spec.joints.size(); ++j) {
    const Joint& joint = spec.joints[j];
    Vec3 at = joint.pivot + pose[j].shift;
    const Vec3& k = pose[j].scale;
    sys::Matrix local = sys::scaling(k.x, k.y, k.z) * sys::rotationQuaternion(normalized(pose[j].turn)) *
                        sys::translation(at.x, at.y, at.z);
    // Reads the parent's finished matrix, so parents must stand before their children in the joint
    // list.
    m[j] = joint.parent < 0 ? local : local * m[static_cast<size_t>(joint.parent)];
  }
  return m;
}

float lowestPoint(const ModelSpec& spec, const Pose& pose) {
  std::vector<sys::Matrix> m = jointMatrices(spec, pose);
  float lowest = 1e9f;
  for (const auto& part : spec.parts)
    for (const auto& s : part.shape)
      for (const auto& p : s.positions)
        lowest = std::min(lowest, transformPoint(p, m[static_cast<size_t>(part.joint)]).y);
  return lowest;
}

Pose settled(const ModelSpec& spec, Pose pose, float y) {
  float lowest = lowestPoint(spec, pose);
  // A model without geometry keeps the starting value of 1e9 and is left where it is. Otherwise a
  // lowest point of -0.3 with y = 0.1 raises joint 0 by 0.4, which moves whatever hangs from it.
  if (lowest < 1e8f) pose[0].shift.y += y - lowest;
  return pose;
}

}  // namespace modelgen
