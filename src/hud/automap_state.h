#pragma once

#include <cstdint>

extern int32_t automapHidden;  // 0 the automap is shown, 1 hidden (the A key)
