// The game's version, as the build names it.
#include "app/version.h"

const char* const GameVersion = MORVANE2_VERSION;
