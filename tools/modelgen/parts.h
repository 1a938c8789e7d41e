#pragma once

#include "surface.h"

namespace modelgen {

// Shapes the models are put together from, in the frame of the joint that carries them.

// A limb hanging from its joint: rounded, tapering from radius r0 at the joint to r1
// at `length` below it; sx and sz flatten it.
Shape limb(float r0, float r1, float length, int segments = 8, float sx = 1.0f, float sz = 1.0f);
// An ellipsoid centred at `at`.
Shape blob(const Vec3& at, const Vec3& radii, int segments = 10, int rings = 7);
// A box centred at `at` of the given size, turned.
Shape block(const Vec3& at, const Vec3& size, const Euler& turn = {});
// A lathed shape placed at `at` and turned.
Shape turned(const std::vector<Vec2>& profile, int segments, const Vec3& at = {}, const Euler& turn = {},
             float sx = 1.0f, float sz = 1.0f);
// A cone (or a horn) from `base` toward `tip`, radius r at the base.
Shape spike(const Vec3& base, const Vec3& tip, float r, int segments = 6);
// A curved horn or tail: a tube along a path, thinning from r0 to a point.
Shape horn(const std::vector<Vec3>& path, float r0, int segments = 6);
// A flat blade: a polygon (x, y) extruded to `thickness` about z = 0, then placed.
Shape slab(const std::vector<Vec2>& outline, float thickness, const Vec3& at = {}, const Euler& turn = {});

}  // namespace modelgen

namespace modelgen {

// A rough lump of rock: a low ellipsoid with its points pushed in and out, hard-edged.
Shape rock(const Vec3& at, const Vec3& radii, uint32_t seed, float roughness = 0.18f);

}  // namespace modelgen
