// A monster's drawn yaw turns toward its facing by its kind's step, with the wrap
// values 349 and 10 the monsters share with the hero.
#include "enemies/enemy_manager.h"

// Moves the drawn yaw by one turnStep per call toward the angle of the facing: Up 180, Right 270,
// Down 0, Left 90. The first switch picks the way round and keeps it in yawRising; the second
// stops the step at the target, so a yaw that has arrived stays put.
void EnemyManager::turnTowardFacing(int i) {
  const int32_t y = yawDeg[i];
  const int32_t t = turnStep[i];
  int32_t target = 0;
  switch (facing[i]) {
    case Facing::Up:
      target = 180;
      if (y >= 0 && y <= 180)
        yawRising[i] = 1;
      else if (y > 180 && y < 359)
        yawRising[i] = 0;
      break;
    case Facing::Right:
      target = 270;
      yawRising[i] = y > 90 && y < 270 ? 1 : 0;
      break;
    case Facing::Down:
      target = 0;
      if (y >= 180 && y <= 359)
        yawRising[i] = 1;
      else if (y > 0 && y < 180)
        yawRising[i] = 0;
      break;
    case Facing::Left:
      target = 90;
      yawRising[i] = y <= 90 || y >= 270 ? 1 : 0;
      break;
    default: return;  // only the four facings turn
  }
  if (y == target) return;

  const bool rising = yawRising[i] != 0;
  int32_t next = rising ? y + t : y - t;
  switch (facing[i]) {
    case Facing::Up:
      if (rising ? next > 180 : next < 180) next = 180;
      break;
    case Facing::Right:
      if (rising) {
        if (next > 270) next = 270;
      } else {
        // From yaw 5 with a step of 10, next is -5 and becomes 349, then 339 and on down to 270.
        if (next <= 0) next = 349;
        if (next > 180 && next < 270) next = 270;
      }
      break;
    case Facing::Down:
      if (rising ? next > 359 : next < 0) next = 0;
      break;
    case Facing::Left:
      if (rising) {
        // Rising from 355 by 10 gives 365, which becomes 10 and climbs on to 90.
        if (next > 359) next = 10;
        if (next > 90 && next < 180) next = 90;
      } else if (next < 90) {
        next = 90;
      }
      break;
    default: break;
  }
  yawDeg[i] = next;
}
