// The drawn yaw follows the facing 10 degrees a frame, with the turning senses and the
// odd wrap values the hero has always had (349 and 10).
#include "player/player.h"

// Picks a turning sense from the present yaw, takes one step and stops at the target if the step
// would pass it; with facing None the yaw stays as it is.
void Player::turnTowardFacing() {
  const int32_t yaw = yawDeg;
  int32_t target = 0;
  switch (facing) {
    case Facing::Up:
      target = 180;
      // At 359 neither branch applies, so the sense of the last turn carries on.
      if (yaw >= 0 && yaw <= 180)
        yawRising = 1;
      else if (yaw > 180 && yaw < 359)
        yawRising = 0;
      break;
    case Facing::Right:
      target = 270;
      yawRising = yaw > 90 && yaw < 270 ? 1 : 0;
      break;
    case Facing::Down:
      target = 0;
      if (yaw > 0 && yaw < 180)
        yawRising = 0;
      else if (yaw >= 180 && yaw <= 359)
        yawRising = 1;
      break;
    case Facing::Left:
      target = 90;
      if (yaw <= 90 || yaw >= 270)
        yawRising = 1;
      else
        yawRising = 0;
      break;
    default: return;
  }
  if (yaw == target) return;

  int32_t next = yawRising != 0 ? yaw + 10 : yaw - 10;
  switch (facing) {
    case Facing::Up:
      if (yawRising != 0 ? next > 180 : next < 180) next = 180;
      break;
    case Facing::Right:
      if (yawRising != 0) {
        if (next > 270) next = 270;
      } else if (next <= 0) {
        // A falling turn from 90 to 270 goes by way of zero: 20, 10, then 349 down to 279, where
        // the next step gives 269 and is set to 270.
        next = 349;
      } else if (next > 180 && next < 270) {
        next = 270;
      }
      break;
    case Facing::Down:
      if (yawRising != 0 ? next > 359 : next < 0) next = 0;
      break;
    case Facing::Left:
      if (yawRising != 0) {
        // From 270 the rise goes up to 350, then 10, 20 and on to 90.
        if (next > 359)
          next = 10;
        else if (next > 90 && next < 180)
          next = 90;
      } else if (next < 90) {
        next = 90;
      }
      break;
    default: break;
  }
  yawDeg = next;
}
