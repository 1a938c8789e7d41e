#pragma once

#include "artlib/lettering.h"

// Lettering styles shared by the pictures.
namespace styles {

// Polished gold from top to bottom of a band of lettering: a bright top, a dark
// horizon line just below the middle, warm reflections beneath.
art::Shader gold(float top, float bottom);
// Pale parchment letters lit from above.
art::Shader parchment(float top, float bottom);
// Dull stone-grey letters, for a choice that is not selected.
art::Shader dim(float top, float bottom);

// Letters with a solid dark rim, for pictures drawn over the scene on the red key:
// the rim keeps them legible and gives the key a clean edge.
art::Lettering rimmed(art::Shader fill, float rim);
// Glowing letters for pictures drawn with added light on black.
art::Lettering glowing(art::Shader fill, art::Rgb glow, float radius, float strength);

}  // namespace styles
