// The doors drawn in their openings, each posed at how far it has swung.
#include "models/model.h"
#include "models/placement.h"
#include "pickups/door_set.h"
#include "pickups/view_window.h"

namespace {

// The model time of a door: shut at 0, swinging with its progress, open at 2.8.
float doorTime(DoorState state, int32_t progress) {
  switch (state) {
    case DoorState::Opening: return static_cast<float>(progress) * 0.001f;
    case DoorState::Open: return 2.8f;
    default: return 0.0f;
  }
}

}  // namespace

void DoorSet::draw(sys::Device& device, Model* doorModel) const {
  if (doorModel == nullptr) return;
  for (int slot = 0; slot < DoorSlots; ++slot) {
    if (facing[slot] == 0 || !inViewWindow(x[slot], z[slot], DoorWindow)) continue;
    // Doors across a z gap (facing 1, 3) stand 1.0 east of their corner, doors across
    // an x gap (2, 4) 1.0 south of it; the facing turns the door by 90 degrees a step.
    const bool acrossZ = facing[slot] == 1 || facing[slot] == 3;
    const float dx = acrossZ ? 1.0f : 0.25f;
    const float dz = acrossZ ? 0.25f : 1.0f;
    const int yaw = 90 * (facing[slot] - 1);
    sys::Matrix world;
    worldMatrix(world, x[slot] / 1000.0f + dx, 0, z[slot] / 1000.0f - dz, 1, 1, 1, 0, yaw);
    doorModel->setTime(doorTime(static_cast<DoorState>(state[slot]), progress[slot]));
    doorModel->draw(device, world, 1.0f);
  }
}
