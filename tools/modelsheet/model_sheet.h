#pragma once

#include <string>

#include "model_design.h"
#include "sys/gfx/image.h"

class RenderDevice;

// One picture of one model: how it stands in the game's passes (unlit as the opaque
// pass draws it, lit by the ambient light at full and half opacity, added on for the
// magic circle), then each of its clips at six times; the opening's backdrop through
// the opening's and the title's cameras instead. Drawn with the game's device; the
// model is loaded from x/<stem>.x under the working directory.
sys::Image renderModelSheet(RenderDevice& renderer, const modelgen::ModelSpec& spec);
