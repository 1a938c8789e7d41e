/*
 * Holds both prompt selections, starting on 1, the answer that declines.
 */
#include "app/prompt_state.h"

int32_t saveChoice = 1;
int32_t quitChoice = 1;
