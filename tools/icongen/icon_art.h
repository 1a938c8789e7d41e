#pragma once

#include "artlib/canvas.h"

// The game's icon painted on a square canvas of any size: a sword over a glowing magic
// circle on a dark stone tile. Coverage is the icon's opacity.
art::Canvas paintIcon(int size);
