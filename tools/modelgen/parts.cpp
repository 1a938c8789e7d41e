/*
 * Builds the basic solids of a model from lathe, ellipsoid, box, sweep and extrude. Most are made
 * around the origin or along an axis first and then moved into the joint's frame, so turns happen
 * about the shape's own origin. They keep no state and return a new Shape.
 */
#include "parts.h"

#include <cmath>

#include "posing.h"

namespace modelgen {

// The profile runs from the bottom up and starts and ends on the axis, which closes both ends.
// With r0 0.1, r1 0.05 and length 1 it spans y -1.04 to 0.08, and the middle is 4% fuller than a
// straight taper.
Shape limb(float r0, float r1, float length, int segments, float sx, float sz) {
  // Round ends a little beyond the joint and the tip, like a capsule.
  std::vector<Vec2> profile = {{0.0f, -length - r1 * 0.8f},
                               {r1 * 0.7f, -length - r1 * 0.55f},
                               {r1, -length},
                               {(r0 + r1) * 0.5f * 1.04f, -length * 0.5f},
                               {r0, 0.0f},
                               {r0 * 0.7f, r0 * 0.55f},
                               {0.0f, r0 * 0.8f}};
  return lathe(profile, segments, sx, sz);
}

Shape blob(const Vec3& at, const Vec3& radii, int segments, int rings) {
  return transformed(ellipsoid(radii, segments, rings), sys::translation(at.x, at.y, at.z));
}

Shape block(const Vec3& at, const Vec3& size, const Euler& turn) {
  Vec3 h = size * 0.5f;
  return transformed(box(neg(h), h), place(at, turn));
}

Shape turned(const std::vector<Vec2>& profile, int segments, const Vec3& at, const Euler& turn, float sx, float sz) {
  return transformed(lathe(profile, segments, sx, sz), place(at, turn));
}

Shape spike(const Vec3& base, const Vec3& tip, float r, int segments) {
  float len = length(tip - base);
  Shape s = lathe({{0, 0}, {r, 0}, {0, len}}, segments);
  // The cone is lathed along +y, so it is turned onto the tip's direction before it is moved to
  // the base.
  Quat q = arc({0, 1, 0}, tip - base);
  return transformed(s, sys::rotationQuaternion(q) * sys::translation(base.x, base.y, base.z));
}

Shape horn(const std::vector<Vec3>& path, float r0, int segments) {
  std::vector<float> radii;
  // The path needs two points or more. Three points with r0 0.1 give radii 0.102, 0.052 and 0.002;
  // the small extra keeps the tip from collapsing to zero.
  for (size_t i = 0; i < path.size(); ++i)
    radii.push_back(r0 * (1.0f - static_cast<float>(i) / static_cast<float>(path.size() - 1)) + 0.002f);
  return sweep(path, radii, segments);
}

Shape slab(const std::vector<Vec2>& outline, float thickness, const Vec3& at, const Euler& turn) {
  return transformed(extrude(outline, -thickness * 0.5f, thickness * 0.5f), place(at, turn));
}

}  // namespace modelgen

#include "noise.h"

namespace modelgen {

Shape rock(const Vec3& at, const Vec3& radii, uint32_t seed, float roughness) {
  Shape s = ellipsoid(radii, 7, 5);
  for (auto& p : s[0].positions) {
    // Noise is read on the unit sphere, so the lumps do not depend on the rock's size. Points at
    // the same place move alike, which keeps seams closed.
    Vec3 unit{p.x / radii.x, p.y / radii.y, p.z / radii.z};
    float n = valueNoise(unit * 1.7f + Vec3{static_cast<float>(seed), 0, 0}, seed);
    // Scales about the centre before moving to `at`; roughness 0.18 gives factors from 0.82 to
    // 1.18.
    p = p * (1.0f + roughness * (n - 0.5f) * 2.0f) + at;
  }
  s[0].creaseDegrees = 25.0f;
  return s;
}

}  // namespace modelgen
