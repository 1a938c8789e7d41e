// New monsters on the floor: the trickle of floors 1 to 49 while a crystal stands, and
// floor 50's dog and boss.
#include "core/random.h"
#include "core/saved_progress.h"
#include "dungeon/stairs_state.h"
#include "enemies/enemy_manager.h"
#include "models/effect_system.h"
#include "pickups/crystal_set.h"
#include "pickups/door_set.h"
#include "platform/sound_system.h"
#include "player/player.h"

namespace {

constexpr int BossSlot = 0;
constexpr int DogSlot = 1;
constexpr int32_t BossX = 22500, BossZ = -22500;  // room (9, 9)
constexpr int32_t DogX = 37500, DogZ = -5000;     // room (15, 2)

bool crystalStillStanding() {
  for (int k = 0; k < CrystalSlots; ++k)
    if (crystalSet.present[k] != 0 && crystalSet.state[k] != static_cast<int32_t>(CrystalState::Fallen)) return true;
  return false;
}

// The smoke a monster comes into play with, and its sound.
void announce(int32_t x, int32_t z) {
  effectSystem.spawnIfFree(EffectKind::Smoke, x + 1000, 110, z - 500, 1200, 1000, 1200, 255, 255, 255, 255, 0, 0);
  soundSystem.playSound(SyutugenWav);
}

}  // namespace

bool EnemyManager::place(int i, int32_t x, int32_t z, int32_t attackPower, int32_t hitPoints) {
  posX[i] = x;
  posZ[i] = z;
  facing[i] = static_cast<Facing>(randomBelow(4) + 1);
  state[i] = EnemyState::Appearing;
  attack[i] = attackPower;
  hp[i] = hitPoints;
  hitDone[i] = 0;
  opacity[i] = 0;
  // Hurt keeps its time; the kind, speeds, scale and yaw stay as the slot had them.
  for (EnemyClip c : {EnemyClip::Walk, EnemyClip::Attack, EnemyClip::Die})
    clipTime[i][clipIndex(c)] = clipStart[i][clipIndex(c)];
  if (touchesHero(i) || touchesEnemy(i) || touchesCrystal(i) || touchesCoin(i) || touchesStone(i) ||
      descendState != 0) {
    facing[i] = Facing::None;
    return false;
  }
  return true;
}

void EnemyManager::spawn(int32_t floor) {
  if (!crystalStillStanding()) return;
  if (randomBelow(300) != 7 || player.level - floor >= 3) return;
  int i = 0;
  while (i < EnemySlots && occupied(i)) ++i;
  if (i == EnemySlots) return;
  // Any room but the last column and the last row.
  const int32_t x = (randomBelow(14) + 1) * CellSize;
  const int32_t z = -(randomBelow(8) + 1) * CellSize;
  if (place(i, x, z, floor + 10, floor * 3)) announce(x, z);
}

void EnemyManager::spawnFloor50(int32_t floor) {
  if (randomBelow(300) == 7 && doorSet.state[0] == static_cast<int32_t>(DoorState::Open) && !occupied(BossSlot) &&
      bossDefeated == 0) {
    if (place(BossSlot, BossX, BossZ, floor + 30, 2600)) {
      announce(BossX, BossZ);
      soundSystem.setLooping(BossMid);
      soundSystem.playMusic(BossMid);
    }
  }
  if (!occupied(DogSlot)) place(DogSlot, DogX, DogZ, floor + 10, floor * 3);
}
