#include "app/stairs_setup.h"

#include "dungeon/stairs_state.h"

void setUpStairs(int32_t floor) {
  (void)floor;  // the floor table's stairs join here
  liftDepth = 0;
  descendState = 0;
  climbDepth = 0;
  ascending = 0;
}
