// The ground shadows of the keys and the crystals.
#include "pickups/pickup_shadows.h"

#include "models/placement.h"
#include "pickups/crystal_set.h"
#include "pickups/key_set.h"
#include "pickups/view_window.h"
#include "sys/gfx/device.h"
#include "sys/gfx/render_types.h"

namespace {

// One flat blob from (x0, z0) to (x1, z1) at height y, in render units, world identity.
void drawBlob(sys::Device& device, float x0, float x1, float z0, float z1, float y, uint32_t colour) {
  QuadVertex blob[4];
  makeVertex(blob[0], x0, y, z0, colour, 0, 0);
  makeVertex(blob[1], x1, y, z0, colour, 1, 0);
  makeVertex(blob[2], x1, y, z1, colour, 1, 1);
  makeVertex(blob[3], x0, y, z1, colour, 0, 1);
  device.setVertexFormat(sys::QuadVertexFormat);
  // The corners are already in render units, so a world matrix left from an earlier draw would
  // move the blob away from its thing.
  device.setTransform(sys::TransformKind::World, sys::Matrix::identity());
  // The fan is cut into corners 0-1-2 and 0-2-3, so the four must run round the edge; in zigzag
  // order the square would not be filled.
  device.drawPrimitiveUp(sys::PrimitiveType::TriangleFan, 2, blob, sizeof(QuadVertex));
}

}  // namespace

void drawKeyShadows(sys::Device& device) {
  for (int slot = 0; slot < KeySlots; ++slot) {
    if (keySet.present[slot] != 1 || !inViewWindow(keySet.x[slot], keySet.z[slot], ThingWindow)) continue;
    const float x = keySet.x[slot] * 0.001f, z = keySet.z[slot] * 0.001f;
    // The stored position is a corner and the blob lies inward from it, towards rising x and
    // falling z. A key at (5000, -7000) gets x 5.3 to 6.5 and z -7.3 to -8.5.
    drawBlob(device, x + 0.3f, x + 1.5f, z - 0.3f, z - 1.5f, 0.01f, 0xFF505050);
  }
}

void drawCrystalShadows(sys::Device& device) {
  for (int slot = 0; slot < CrystalSlots; ++slot) {
    if (crystalSet.present[slot] != 1 || !inViewWindow(crystalSet.x[slot], crystalSet.z[slot], ThingWindow)) continue;
    const float x = crystalSet.x[slot] * 0.001f, z = crystalSet.z[slot] * 0.001f;
    drawBlob(device, x + 0.5f, x + 1.7f, z - 0.2f, z - 1.4f, 0.01f, 0xFF333719);
  }
}
