/*
 * Finds the two keys around a time and blends them, linearly for vectors and by slerp for
 * rotations. pickKeys returns pointers into the caller's list, so the list must stay unchanged
 * while a sample is computed.
 */
#include "models/key_sampling.h"

#include <cmath>

namespace {

template <class Key>
struct KeyPair {
  const Key* previous;
  const Key* next;
  float fraction;
};

template <class Key>
KeyPair<Key> pickKeys(const std::vector<Key>& keys, float time) {
  const size_t n = keys.size();
  // In 64 bits, so that a last key at the top of the range does not wrap the period to 0.
  const double period = static_cast<double>(keys.back().time) + 1.0;
  const double t = std::fmod(static_cast<double>(time), period);
  size_t i = 0;
  while (i < n && static_cast<double>(keys[i].time) < t) ++i;
  const Key& previous = keys[i == 0 ? 0 : i - 1];
  const Key& next = keys[i == n ? 0 : i];
  // With keys at 0 and 10 the period is 11; time 10.25 gives i = 2 and blends a quarter of the way
  // from the last key to the first.
  const double nextTime = i == n ? static_cast<double>(previous.time) + 1.0 : static_cast<double>(next.time);
  // previous.time < t holds whenever i > 0, so the divisor stays positive even with duplicate key
  // times.
  const double fraction = i > 0 ? (t - previous.time) / (nextTime - previous.time) : 0.0;
  return {&previous, &next, static_cast<float>(fraction)};
}

}  // namespace

sys::Vector3 sampleVectorKeys(const std::vector<VectorKey>& keys, float time) {
  const auto [a, b, f] = pickKeys(keys, time);
  return {a->x + f * (b->x - a->x), a->y + f * (b->y - a->y), a->z + f * (b->z - a->z)};
}

sys::Quaternion sampleRotationKeys(const std::vector<RotationKey>& keys, float time) {
  const auto [a, b, f] = pickKeys(keys, time);
  const sys::Quaternion q1{-a->x, -a->y, -a->z, a->w};
  const sys::Quaternion q2{-b->x, -b->y, -b->z, b->w};
  return sys::slerp(q1, q2, f);
}
