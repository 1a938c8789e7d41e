/*
 * Copies one floor's stairs into the shared stairs state and zeroes the lift and climb values, so
 * ascendStep must set its own afterwards.
 */
#include "app/stairs_setup.h"

#include "dungeon/stairs_placement.h"
#include "dungeon/stairs_state.h"

void setUpStairs(int32_t floor) {
  const StairsPlacement stairs = stairsOf(floor);
  downStairX = stairs.downStairX;
  downStairZ = stairs.downStairZ;
  hasDownStair = stairs.hasDownStair;
  upStairX = stairs.upStairX;
  upStairZ = stairs.upStairZ;
  hasUpStair = stairs.hasUpStair;
  liftDepth = 0;
  descendState = 0;
  climbDepth = 0;
  ascending = 0;
}
