#pragma once

#include <vector>

#include "models/model.h"
#include "sys/math/quaternion.h"
#include "sys/math/vector3.h"

// The pose of one key list at a time (keys in file order, at least one). The list
// repeats with a period of the last key's time + 1; between the last key and the end
// of the period the pose blends back toward the first key; before the first key's
// time the first key holds.
sys::Vector3 sampleVectorKeys(const std::vector<VectorKey>& keys, float time);
// Rotation keys are blended as the conjugates of the file's quaternions.
sys::Quaternion sampleRotationKeys(const std::vector<RotationKey>& keys, float time);
