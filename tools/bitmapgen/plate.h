#pragma once

#include "artlib/canvas.h"

// A dark stone plate with a bronze border and rounded corners, filling the box
// [x0, x1) x [y0, y1): the backing of the prompts and menus that float over the
// scene.
void paintPlate(art::Canvas& canvas, float x0, float y0, float x1, float y1);
