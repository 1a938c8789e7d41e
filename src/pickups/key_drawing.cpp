// The keys drawn lying flat on the floor, and their animations standing in the air.
#include "models/model.h"
#include "models/placement.h"
#include "pickups/key_set.h"
#include "pickups/view_window.h"

void KeySet::draw(sys::Device& device, Model* keyModel) const {
  if (keyModel == nullptr) return;
  for (int slot = 0; slot < KeySlots; ++slot) {
    if (present[slot] != 1 || !inViewWindow(x[slot], z[slot], ThingWindow)) continue;
    sys::Matrix world;
    // The pitch of 90 lays the key flat; the height of 0.05 lifts it just off the floor plane.
    // Scaling comes first, so it follows the model's own axes.
    worldMatrix(world, x[slot] / 1000.0f + 0.8f, 0.05f, z[slot] / 1000.0f - 1.1f, 1.0f, 0.5f, 5.0f, 90, 45);
    keyModel->setTime(0.0f);
    keyModel->draw(device, world, 1.0f);
  }
}

void KeySet::drawAnimations(sys::Device& device, Model* keyModel) const {
  if (keyModel == nullptr) return;
  // Unlike lying keys, animations are drawn without a view window test.
  for (const KeyAnimation& a : animations) {
    if (a.active != 1) continue;
    sys::Matrix world;
    worldMatrix(world, a.x / 1000.0f + 1.0f, 2.0f, a.z / 1000.0f - 1.2f, 1.0f, 0.5f, 3.0f, 0, a.angle);
    keyModel->setTime(0.0f);
    // Fade 1000 gives 1.0 and 500 gives 0.5; updateAnimations clears active once fade drops below
    // zero.
    keyModel->draw(device, world, static_cast<float>(a.fade) * 0.001f);
  }
}
