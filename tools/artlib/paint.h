#pragma once

#include "artlib/canvas.h"
#include "artlib/shapes.h"

namespace art {

// Paints every pixel of the canvas, fully covered, with the average of
// samples x samples evaluations of the shader inside the pixel (the shader takes
// pixel coordinates, 0 to width across).
void shadeAll(Canvas& canvas, const Shader& shader, int samples = 4);

// Adds a soft radial light: intensity falls off as a Gaussian of the given radius.
void addGlow(Canvas& canvas, float cx, float cy, float radius, Rgb colour, float strength);

}  // namespace art
