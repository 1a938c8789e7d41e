/*
 * Works out where the eye stands and what it looks at from the hero's position, once per update,
 * and hands the device a look-at matrix. Play and opening have separate updates, both ending in
 * setView. setUpOpening has to come before the first updateOpening, as it places the eye, the
 * target and the orbit. Both circling shots advance the same orbitIndex, an index into the
 * tenth-degree tables.
 */
#include "app/camera.h"

#include <algorithm>
#include <cstdlib>

#include "app/title_state.h"
#include "core/angle_tables.h"
#include "dungeon/stairs_state.h"
#include "enemies/enemy_manager.h"
#include "platform/render_device.h"
#include "player/player.h"
#include "sys/math/matrix.h"

Camera camera;

namespace {
float render(int32_t world) { return static_cast<float>(world) * 0.001f; }
}  // namespace

bool enemyNearHero() {
  const int32_t hz = std::abs(player.posZ);
  for (int i = 0; i < EnemySlots; ++i) {
    if (!enemyManager.occupied(i)) continue;
    // Only magnitudes of z are compared: a hero at z -3000 and a monster at 4000 count as 1000
    // apart.
    const int32_t ez = std::abs(enemyManager.posZ[i]);
    if (std::abs(player.posX - enemyManager.posX[i]) <= 5000 && ez - 5000 <= hz && hz <= ez + 5000) return true;
  }
  return false;
}

void Camera::setUpOpening() {
  openingEyeX = player.posX + 1300;
  openingEyeY = player.posY + 1500;
  openingEyeZ = -10000;
  openingTargetX = player.posX + 2000;
  openingTargetY = player.posY + 1000;
  openingTargetZ = player.posZ;
  // Entry 2700 is about 270 degrees, so the circling shot begins on the low-z side of its centre.
  orbitIndex = 2700;
  openingShot = 0;
}

void Camera::updatePlay() {
  // Height and distance move together: 11000 to 8000 by 100 and 7000 to 5500 by 50 both take 30
  // calls. The larger starting values drop to the upper limits at once when no monster is near.
  if (enemyNearHero()) {
    eyeHeight = std::max(eyeHeight - 100, 8000);
    backDistance = std::max(backDistance - 50, 5500);
  } else {
    eyeHeight = std::min(eyeHeight + 100, 11000);
    backDistance = std::min(backDistance + 50, 7000);
  }
  eye_ = {render(player.posX + 1000), render(eyeHeight), render(player.posZ - backDistance)};
  target_ = {render(player.posX + 1000), descendState == 1 ? render(player.posY) : 0.0f, render(player.posZ)};
  if (player.action == PlayerAction::Dead) {
    eye_ = {(static_cast<float>(player.posX) + 5000 * angleTables.cosTenth[orbitIndex]) * 0.001f, 11.0f,
            (static_cast<float>(player.posZ) + 5000 * angleTables.sinTenth[orbitIndex]) * 0.001f};
    orbitIndex = orbitIndex + 5;
    // The last entry used is 3590; the next, 3595, becomes 0, which keeps the index inside the
    // 3600 entries.
    if (orbitIndex > 3590) orbitIndex = 0;
  }
  setView();
}

void Camera::updateOpening() {
  if (openingShot == 1) openingEyeZ = openingEyeZ + 50;
  eye_ = {render(openingEyeX), render(openingEyeY), render(openingEyeZ)};
  target_ = {render(openingTargetX), render(openingTargetY), render(openingTargetZ)};
  if (openingShot == 2) {
    eye_.x = (static_cast<float>(player.posX + 1800) + 4700 * angleTables.cosTenth[orbitIndex]) * 0.001f;
    eye_.z = (static_cast<float>(player.posZ) + 4700 * angleTables.sinTenth[orbitIndex]) * 0.001f;
    orbitIndex = orbitIndex + 10;
    if (orbitIndex > 3590) orbitIndex = 0;
  }
  setView();
}

void Camera::setView() {
  // Without a device only the matrix is skipped; eye_ and target_ are already updated.
  if (sys::Device* device = renderDevice.device())
    device->setTransform(sys::TransformKind::View, sys::lookAtLH(eye_, target_, {0.0f, 1.0f, 0.0f}));
}
