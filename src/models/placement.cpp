/*
 * Builds world matrices and fills vertices for drawing code. Both functions write into the
 * caller's object and return it, so a call can serve directly as an argument.
 */
#include "models/placement.h"

#include "core/angle_tables.h"

namespace {

int wrapDegrees(int degrees) {
  // The remainder keeps the dividend's sign: -90 gives -90, then 270, a valid table index.
  const int d = degrees % 360;
  return d < 0 ? d + 360 : d;
}

}  // namespace

sys::Matrix& worldMatrix(sys::Matrix& out, float x, float y, float z, float sx, float sy, float sz, int angleXDeg,
                         int angleYDeg) {
  out = sys::scaling(sx, sy, sz) * sys::rotationX(angleTables.radDeg[wrapDegrees(angleXDeg)]) *
        sys::rotationY(angleTables.radDeg[wrapDegrees(angleYDeg)]) * sys::translation(x, y, z);
  return out;
}

QuadVertex& makeVertex(QuadVertex& out, float x, float y, float z, uint32_t diffuse, float u, float v) {
  out.x = x;
  out.y = y;
  out.z = z;
  out.diffuse = diffuse;
  out.u = u;
  out.v = v;
  return out;
}
