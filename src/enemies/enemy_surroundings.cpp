// What a monster has around it: the hero, other monsters, the floor's things, the
// lift, and whether the hero stands in reach of its blow or in its sight.
#include <cstdlib>

#include "dungeon/stairs_state.h"
#include "enemies/enemy_manager.h"
#include "pickups/coin.h"
#include "pickups/crystal_set.h"
#include "pickups/save_stone.h"
#include "player/player.h"

namespace {

// Within `d` of each other in x and in the magnitude of z.
bool within(int32_t ax, int32_t az, int32_t bx, int32_t bz, int32_t d) {
  return std::abs(ax - bx) <= d && std::abs(std::abs(az) - std::abs(bz)) <= d;
}

// The side a thing at (ex, ez) stands on as seen along a lane toward the hero at
// (hx, hz), all z as magnitudes: a thing west of the hero looks Right at him, and so on.
// `facing` None accepts any lane; otherwise only the lane of that facing counts.
Facing laneToward(int32_t ex, int32_t ez, int32_t hx, int32_t hz, Facing only) {
  auto allowed = [&](Facing f) { return only == Facing::None || only == f; };
  if (hx - 2000 < ex && ex < hx && allowed(Facing::Right) && std::abs(ez - hz) < 500) return Facing::Right;
  if (hx < ex && ex < hx + 2000 && allowed(Facing::Left) && std::abs(ez - hz) < 500) return Facing::Left;
  if (hz - 2000 < ez && ez < hz && allowed(Facing::Down) && std::abs(ex - hx) < 500) return Facing::Down;
  if (hz < ez && ez < hz + 2000 && allowed(Facing::Up) && std::abs(ex - hx) < 500) return Facing::Up;
  return Facing::None;
}

}  // namespace

bool EnemyManager::live(int i) const {
  return occupied(i) && state[i] != EnemyState::Dying && state[i] != EnemyState::Fading;
}

bool EnemyManager::touchesHero(int i) const { return within(posX[i], posZ[i], player.posX, player.posZ, 1000); }

bool EnemyManager::touchesEnemy(int i) const {
  for (int j = 0; j < EnemySlots; ++j)
    if (j != i && live(j) && within(posX[i], posZ[i], posX[j], posZ[j], 1000)) return true;
  return false;
}

bool EnemyManager::touchesDoor(int i) const { return doorInTheWay(posX[i], posZ[i]); }

bool EnemyManager::touchesCrystal(int i) const {
  for (int k = 0; k < CrystalSlots; ++k)
    if (crystalSet.present[k] != 0 && within(posX[i], posZ[i], crystalSet.x[k], crystalSet.z[k], 1000)) return true;
  return false;
}

bool EnemyManager::touchesCoin(int i) const {
  return coin.present != 0 && within(posX[i], posZ[i], coin.x, coin.z, 1000);
}

bool EnemyManager::touchesStone(int i) const {
  return saveStone.facing != 0 && within(posX[i], posZ[i], saveStone.x, saveStone.z, 1000);
}

bool EnemyManager::onLift(int i) const { return within(posX[i], posZ[i], downStairX, downStairZ, 1000); }

Facing EnemyManager::heroInReach(int i) const {
  const int32_t ex = posX[i], ez = std::abs(posZ[i]);
  const int32_t hx = player.posX, hz = std::abs(player.posZ);
  const int32_t r = reach[i];
  if (std::abs(hx - ex) > r || std::abs(hz - ez) > r || player.posY > 350 || ascending != 0) return Facing::None;
  return laneToward(ex, ez, hx, hz, facing[i]);
}

Facing EnemyManager::heroInSight(int i) const {
  const int32_t ex = posX[i], ez = std::abs(posZ[i]);
  const int32_t hx = player.posX, hz = std::abs(player.posZ);
  if (std::abs(hx - ex) > 2900 || std::abs(hz - ez) > 2900 || player.action == PlayerAction::Attack)
    return Facing::None;
  return laneToward(ex, ez, hx, hz, Facing::None);
}
