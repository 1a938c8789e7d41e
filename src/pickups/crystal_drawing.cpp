// The crystals drawn half see-through: hovering and spinning, or tipped over as they fall.
#include "models/model.h"
#include "models/placement.h"
#include "pickups/crystal_set.h"
#include "pickups/view_window.h"

void CrystalSet::draw(sys::Device& device, Model* crystalModel) const {
  if (crystalModel == nullptr) return;
  for (int slot = 0; slot < CrystalSlots; ++slot) {
    if (present[slot] != 1 || !inViewWindow(x[slot], z[slot], ThingWindow)) continue;
    // A crystal entered already struck down lies as the fall left it: 45 and 25.
    int pitch = tilt[slot], yaw = roll[slot];
    if (state[slot] == static_cast<int32_t>(CrystalState::Standing)) {
      pitch = 0;
      yaw = bob[slot];
    } else if (state[slot] == static_cast<int32_t>(CrystalState::Fallen)) {
      pitch = 45;
      yaw = 25;
    }
    sys::Matrix world;
    worldMatrix(world, x[slot] / 1000.0f + 1.0f, height[slot] / 1000.0f, z[slot] / 1000.0f - 1.0f, 1, 1, 1, pitch, yaw);
    crystalModel->setTime(0.0f);
    crystalModel->draw(device, world, static_cast<float>(opacity[slot]) * 0.001f);
  }
}
