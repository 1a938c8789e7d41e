// The hero drawn in the middle of his room, turned to his drawn yaw.
#include "core/game_state.h"
#include "core/saved_progress.h"
#include "models/model.h"
#include "models/placement.h"
#include "player/hero_clips.h"
#include "player/player.h"

namespace {

sys::Matrix heroPlacement(const Player& hero) {
  sys::Matrix world;
  return worldMatrix(world, hero.posX / 1000.0f + 1.0f, hero.posY / 1000.0f, hero.posZ / 1000.0f - 1.0f, 1, 1, 1, 0,
                     hero.yawDeg);
}

}  // namespace

void Player::drawOpaque(sys::Device& device, Model* hero, Model* hero2) const {
  if (opacity != 1000) return;
  const bool titleScreens = gameState == Opening || gameState == Title;
  Model* model = !titleScreens && coinsCollected >= 10 ? hero2 : hero;
  if (model != nullptr) model->draw(device, heroPlacement(*this), 1.0f);
}

void Player::drawTranslucent(sys::Device& device, Model* hero) const {
  if (opacity == 1000 || hero == nullptr) return;
  hero->draw(device, heroPlacement(*this), static_cast<float>(opacity) * 0.001f);
}

void Player::poseOpening(Model* hero) {
  const int pose = static_cast<int>(action);
  if (pose == 0) {
    if (hero != nullptr) hero->setTime(StandingPoseTime);
    return;
  }
  if (pose < 1 || pose > 4) return;
  // Poses 1 .. 4 play Guard, Slash, RunSlash and WalkSlash once and hold at the end.
  const int k = clipIndex(HeroClip::Guard) + pose - 1;
  clipTime[k] += clipStep[k];
  if (clipTime[k] > clipEnd[k]) clipTime[k] = clipEnd[k];
  if (hero != nullptr) hero->setTime(static_cast<float>(clipTime[k]) * 0.001f);
}
