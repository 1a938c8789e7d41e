// The save stone drawn in its room, turned toward the room it is used from.
#include "models/model.h"
#include "models/placement.h"
#include "pickups/save_stone.h"
#include "pickups/view_window.h"

void SaveStone::draw(sys::Device& device, Model* stoneModel) const {
  if (facing == 0 || stoneModel == nullptr || !inViewWindow(x, z, StoneWindow)) return;
  constexpr int yawByFacing[5] = {0, 180, 270, 0, 90};
  const int yaw = facing >= 1 && facing <= 4 ? yawByFacing[facing] : 0;
  sys::Matrix world;
  worldMatrix(world, x / 1000.0f + 1.0f, 1.0f, z / 1000.0f - 1.0f, 0.5f, 0.5f, 0.5f, 0, yaw);
  stoneModel->setTime(0.0f);
  stoneModel->draw(device, world, 1.0f);
}
