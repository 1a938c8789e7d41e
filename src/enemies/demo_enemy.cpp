// The skeleton of the opening and the title: slot 0 set up, posed and drawn.
#include "core/grid.h"
#include "enemies/enemy_manager.h"
#include "models/model.h"
#include "models/placement.h"

namespace {

constexpr int DemoSlot = 0;
constexpr EnemyKind DemoKind = EnemyKind::Death;
constexpr float StandingTime = 1.1f;  // model time of the standing pose
constexpr int32_t DemoYaw = 90;       // facing west, toward the hero

}  // namespace

// Leaves facing alone, so this call does not itself make slot 0 occupied.
void EnemyManager::setUpDemo() {
  const EnemyKindRow& row = enemyKindTable[kindIndex(DemoKind)];
  kind[DemoSlot] = DemoKind;
  for (int c = 0; c < EnemyClipCount; ++c) {
    clipStart[DemoSlot][c] = row.clips[c].start;
    clipEnd[DemoSlot][c] = row.clips[c].end;
    clipStep[DemoSlot][c] = row.clips[c].step;
    clipTime[DemoSlot][c] = row.clips[c].start;
  }
  posX[DemoSlot] = 4000;
  posZ[DemoSlot] = 0;
  posY[DemoSlot] = 0;
  state[DemoSlot] = static_cast<EnemyState>(0);
  opacity[DemoSlot] = 1000;
  // Death's table scale is 1000, so this gives 1200, which drawDemo passes on as 1.2.
  scaleX[DemoSlot] = scaleY[DemoSlot] = scaleZ[DemoSlot] = row.scale + 200;
}

void EnemyManager::advanceDemo(Model* model) {
  const int pose = static_cast<int>(state[DemoSlot]);
  if (pose == 0) {
    if (model != nullptr) model->setTime(StandingTime);
    return;
  }
  // Pose numbers are not EnemyState values, although they share the field: 3 is Hurt here but
  // Fading there, and 4 is Die here but Hurt there.
  EnemyClip clip = EnemyClip::Walk;
  switch (pose) {
    case 1: clip = EnemyClip::Walk; break;
    case 2: clip = EnemyClip::Attack; break;
    case 3: clip = EnemyClip::Hurt; break;
    case 4: clip = EnemyClip::Die; break;
    default: return;
  }
  const int c = clipIndex(clip);
  int32_t& time = clipTime[DemoSlot][c];
  time += clipStep[DemoSlot][c];
  // The walk loops, going back to 12000 once past 18000. The other clips stop at their end: the
  // attack steps by 150 from 50000 to 59900, then 60050 is cut to 60000. A held clip is not
  // rewound here; setUpDemo does that.
  if (time > clipEnd[DemoSlot][c]) time = pose == 1 ? clipStart[DemoSlot][c] : clipEnd[DemoSlot][c];
  if (pose == 1) posX[DemoSlot] -= stepSpeed[DemoSlot];  // walks west, toward the hero
  if (model != nullptr) model->setTime(static_cast<float>(time) * 0.001f);
}

void EnemyManager::drawDemo(sys::Device& device, Model* model) const {
  if (model == nullptr) return;
  sys::Matrix world;
  // The offsets of 1 move the stored room corner to the room's middle, as roomCentre does: (4000,
  // 0) is drawn at (5, -1).
  worldMatrix(world, posX[DemoSlot] * RenderScale + 1.0f, posY[DemoSlot] * RenderScale,
              posZ[DemoSlot] * RenderScale - 1.0f, scaleX[DemoSlot] * 0.001f, scaleY[DemoSlot] * 0.001f,
              scaleZ[DemoSlot] * 0.001f, 0, DemoYaw);
  model->draw(device, world, opacity[DemoSlot] * 0.001f);
}
