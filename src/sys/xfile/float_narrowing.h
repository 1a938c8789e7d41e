#pragma once

#include <limits>

namespace sys::xfile {

// A double narrowed to a float; beyond the float range it becomes an infinity.
inline float toFloat(double v) {
  if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(v);
}

}  // namespace sys::xfile
