// The collected coin drawn rising and fading over the place it lay.
#include "models/model.h"
#include "models/placement.h"
#include "pickups/coin.h"

void Coin::draw(sys::Device& device, Model* coinModel) const {
  if (animActive != 1 || coinModel == nullptr) return;
  sys::Matrix world;
  worldMatrix(world, animX / 1000.0f + 1.0f, animHeight / 1000.0f, animZ / 1000.0f - 1.2f, 1.0f, 0.5f, 2.0f, 0,
              animAngle);
  coinModel->setTime(0.0f);
  coinModel->draw(device, world, static_cast<float>(animFade) * 0.001f);
}
