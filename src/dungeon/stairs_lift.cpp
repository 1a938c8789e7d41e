#include "dungeon/stairs_lift.h"

#include "app/game_state.h"
#include "dungeon/stairs_state.h"

StairsLift stairsLift;

void StairsLift::update() {
  if (descendState == 1) {
    liftDepth += 20;
    if (liftDepth > 2400) gameState = Descend;
  } else if (descendState == 3) {
    liftDepth -= 20;
    if (liftDepth <= 0) descendState = 0;
  }
  if (ascending == 1) {
    climbDepth += 20;
    if (climbDepth > 2400) gameState = Ascend;
  }
}

void StairsLift::draw() {}
