/*
 * Holds the automap's hidden flag, which starts at 0, so shown.
 */
#include "hud/automap_state.h"

int32_t automapHidden = 0;
