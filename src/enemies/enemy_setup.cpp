// The floor set-up of the monster slots: the floor's kinds loaded, every slot reset.
#include "core/random.h"
#include "dungeon/floor_layout.h"
#include "enemies/enemy_manager.h"
#include "models/model.h"

EnemyManager enemyManager;

void EnemyManager::setUpFloor(sys::Device* device, EnemyModels& models, int32_t floor) {
  bool needed[EnemyKindCount] = {};
  for (int i = 0; i < EnemySlots; ++i) needed[floorLayout.enemyKind[floor][i]] = true;
  // Every model goes, also those the floor needs again: each floor loads its own.
  for (auto& model : models) model.reset();
  for (int k = 0; k < EnemyKindCount; ++k) {
    if (!needed[k] || device == nullptr) continue;
    models[k] = std::make_unique<Model>();
    models[k]->load(enemyKindTable[k].modelFile, *device);
  }

  for (int i = 0; i < EnemySlots; ++i) {
    const int k = floorLayout.enemyKind[floor][i];
    const EnemyKindRow& row = enemyKindTable[k];
    kind[i] = static_cast<EnemyKind>(k);
    hp[i] = floor * 3;
    attack[i] = floor + 10;
    posX[i] = posZ[i] = posY[i] = 0;
    facing[i] = Facing::None;
    state[i] = EnemyState::Walk;
    yawDeg[i] = 0;
    yawRising[i] = 0;
    hitDone[i] = 0;
    hpBarTimer[i] = 0;
    opacity[i] = 1000;
    stepSpeed[i] = row.stepSpeed;
    reach[i] = row.reach;
    turnStep[i] = row.turnStep;
    scaleX[i] = scaleY[i] = scaleZ[i] = row.scale;
    for (int c = 0; c < EnemyClipCount; ++c) {
      clipStart[i][c] = row.clips[c].start;
      clipEnd[i][c] = row.clips[c].end;
      clipStep[i][c] = row.clips[c].step;
      clipTime[i][c] = row.clips[c].start;
    }
    // Monsters of one kind do not walk in step.
    clipTime[i][clipIndex(EnemyClip::Walk)] += randomBelow(4000);
  }
}
