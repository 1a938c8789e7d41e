/*
 * Holds the shared stairs and lift state, starting with no stairs and an idle lift.
 */
#include "dungeon/stairs_state.h"

int32_t downStairX = 0, downStairZ = 0, hasDownStair = 0;
int32_t upStairX = 0, upStairZ = 0, hasUpStair = 0;
int32_t descendState = 0;
int32_t liftDepth = 0;
int32_t ascending = 0;
int32_t climbDepth = 0;
